// The functions that the explorer offers, compiled, and the one place where
// its state becomes the record of a series (series_choice.h): the explorer
// and the export alike call choiceOf.
#pragma once

#include <array>

#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "analysis/samples.h"
#include "analysis/series_choice.h"
#include "app/explorer_view.h"
#include "app/state_link.h"

struct FunctionLibrary {
    std::array<Expression, kPresets.size()> presets;  // compiled, in kPresets' order
    Expression own;   // the user's function, compiled; empty while there is none
    Samples samples;  // of kSampledTarget: read from a file, or drawn
};

// The presets compiled, and nothing else yet.
FunctionLibrary presetLibrary();

// The series that the state shows: its target, from the library, and its
// panels.
SeriesChoice choiceOf(const ExplorerState& state, const FunctionLibrary& library);

// The state and the library that a start gives, as the explorer starts on it
// without a page: the step where its formula is no target (the caller has
// checked it), samples as the function where it has them.
ExplorerState stateOfStart(const ExplorerStart& start, FunctionLibrary& library);
