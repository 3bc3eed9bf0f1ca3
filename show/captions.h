// The words of a frame, worked out from the record (shown.h) as strings
// before anything is drawn: the function's name and formula, the caption
// lines of each view, the measures and the sum written out. Pure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/convergence.h"
#include "analysis/reference.h"
#include "show/shown.h"

// The target's formula as text: a preset's, the user's, or the built-ins'
// written in the language, in their own order of operations.
std::string formulaOf(const Shown& shown, std::uint32_t target);

// A name the record holds as the caption gives it in English, "your
// drawing" or "samples of a.csv", in the words' language; a file's own name
// as it is.
std::string nameSaid(const Words& words, const std::string& name);

// The name in the caption's first line, after "f(t) = ".
std::string captionName(const Shown& shown);

// The sum written out (written_sum.h) as caption lines of at most cells
// characters, broken before a + or - between terms: at most kSumLines of
// them, the last ending in "..." where the sum goes on.
inline constexpr int kSumLines = 4;
std::vector<std::string> sumLines(const std::string& written, int cells, int most = kSumLines);

// The phasor view's caption line: where the phasors are, "t = 0.25".
std::string phasorCaption(const Words& words, double t);

// The caption line of the weights: "Lanczos sigma factors", "Fejer means",
// or "" for none.
std::string weightsCaption(const Words& words, Weights weights);

// The measures' caption line (M):
// "overshoot 9.01% at t = 0.94   L2 error 0.159   energy 97.5%", or with
// "no jump" for a continuous extension.
std::string measuresLine(const Words& words, const Measures& measures);

// The convergence view's caption line: "L2 error ~ n^-0.49".
std::string slopeCaption(const Words& words, double slope);

// The caption line that gives h, or "" at the demo's own panel width, 0.05.
std::string panelWidthCaption(const Shown& shown);

// The coefficient view's caption line: the largest error over k <= n.
std::string errorCaption(const Words& words, const CoefficientError& error, int n);

// The coefficient view's line where the reference values fell short of
// kReferenceTolerance within their budget, with the bound they reached; ""
// where they did not.
std::string referenceCaption(const Words& words, const ReferenceCoefficients& reference);

// Where the quadrature is too coarse for the terms shown to be right (an
// error over 5 % of the largest coefficient): "h = 0.05 is too coarse for 40
// terms", for the tables and their warnings; "" where it is not. The curves
// view's warning says that and, short of the finest h, what to do.
std::string coarseNote(const Shown& shown, const CoefficientError& error);
std::string coarseWarning(const Shown& shown, const CoefficientError& error);

// The notice as it fits in cells characters: a saved file's path loses the
// start of its folders, "saved .../pictures/fourier-step-02.png", so that the
// name stays in view; any other text, or a path with no room, its end.
std::string noticeShown(const std::string& notice, int cells);

// The caption line of the sound: "" while it is off, else its pitch, or that
// there is no sound device to play it on.
std::string soundCaption(const Shown& shown, bool noDevice);
