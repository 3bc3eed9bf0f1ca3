// The functions that a record (shown.h) can show, compiled, and the one place
// where a record becomes the record of a series (series_choice.h): the
// explorer, the export and lessons all call choiceOf.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "analysis/samples.h"
#include "analysis/series_choice.h"
#include "i18n/words.h"
#include "show/shown.h"

struct FunctionLibrary {
    std::array<Expression, kPresets.size()> presets;  // compiled, in kPresets' order
    Expression own;                  // the user's function, compiled; empty while there is none
    Samples samples;                 // of kSampledTarget: read from a file, or drawn
    std::vector<ClosedCurve> shape;  // the user's shape, an SVG file's, while the record names one
};

// The presets compiled, and nothing else yet.
FunctionLibrary presetLibrary();

// The series that the record shows: its target, from the library, and its
// interval, kind and panels.
SeriesChoice choiceOf(const Shown& shown, const FunctionLibrary& library);

// Six hex digits of the 32-bit FNV-1a hash of bytes: short, and the same on
// every machine and in every run.
std::string shortDigest(const std::string& bytes);

// The digest of the samples' values, bit for bit.
std::string samplesDigest(const Samples& samples);

// What a drawn shape is called in its captions.
inline constexpr const char* kDrawnShapeName = toSay("your drawing");

// The user's shape taken into the library and shown: an SVG file's by its
// name (code ""), or a drawing's with its link code (drawn_shape.h).
void takeOwnShape(Shown& shown, FunctionLibrary& library, std::vector<ClosedCurve> curves,
                  const std::string& name, const std::string& code);
