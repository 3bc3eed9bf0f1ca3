// Where a program starts: a record of what is shown (shown.h) as a command
// line, a link or a lesson gives it, with the values of samples that came
// with it. One function makes the record and its library from a start, for
// the explorer, the export and lessons alike.
#pragma once

#include <string>
#include <vector>

#include "analysis/samples.h"
#include "show/function_library.h"
#include "show/shown.h"

struct ExplorerStart {
    // With target kOwnTarget, ownFormula is the function to compile; with
    // kSampledTarget, samples below (shown.sampledName their caption name).
    Shown shown;
    Samples samples;
    // The user's shape's curves, named by shown.ownShapeName; where there are
    // none, shown.drawnShapeCode's, a drawing from a link.
    std::vector<ClosedCurve> shape;
};

// The start's formula as the user's function: shown's target kOwnTarget with
// the formula, or, where it is no target on the start's interval, the step.
inline void startWithFormula(ExplorerStart& start, const std::string& formula) {
    start.shown.target = kOwnTarget;
    start.shown.ownFormula = formula;
}

// The record and the library that a start gives: the presets compiled; the
// start's formula compiled on its interval as the user's function, or where
// it is none there, the step, with why in problem; the start's samples as the
// function, with their digest. A sampled target without samples is the step
// (problem stays "": the caller knows why there are none).
Shown shownOfStart(const ExplorerStart& start, FunctionLibrary& library, std::string& problem);
Shown shownOfStart(const ExplorerStart& start, FunctionLibrary& library);
