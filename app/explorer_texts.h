// The explorer's words, worked out from its state (explorer_view.h): the
// captions, the names of the files it saves, the help's table and what the
// page's buttons show. Pure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/reference.h"
#include "analysis/samples.h"
#include "app/explorer_view.h"
#include "window/page.h"

// The target's formula as text: a preset's, the user's, or the built-ins'
// written in the language, in their own order of operations.
std::string formulaOf(const ExplorerState& state, std::uint32_t target);

// The name in the caption's first line, after "f(t) = ".
std::string captionName(const ExplorerState& state);

// The slug of a target in file names and links: step, ..., triangle, ...,
// own, samples.
const char* targetSlug(std::uint32_t target);

// The target that a slug names, or kAllTargets.
std::uint32_t targetOfSlug(const std::string& slug);

// "fourier-<function>-<nn>.png", nn the terms in two digits or more, and the
// function its slug, or for the user's own the slug and a digest of what it
// is, so that two functions' pictures never share a name:
// "fourier-own-3fa2c1-05.png", "fourier-drawing-0b41d9-05.png".
std::string snapshotName(const ExplorerState& state);

// The file W writes the samples to: "fourier-drawing-<digest>.csv", or for
// samples from a file "fourier-samples-<digest>.csv".
std::string samplesFileName(const ExplorerState& state);

// "full", "sine" or "cosine": in links, on the command line and on the page's
// button; and back, false for a name that is none.
const char* kindName(SeriesKind kind);
bool kindOfName(const std::string& name, SeriesKind& kind);

// "none", "lanczos" or "fejer": in links and on the command line; and back,
// false for a name that is none.
const char* weightsName(Weights weights);
bool weightsOfName(const std::string& name, Weights& weights);

// "trig", "amplitude-phase" or "complex": on the command line and the page's
// button; and back, false for a name that is none.
const char* formName(SeriesForm form);

// The views' names, as lessons and command lines give them: "curves",
// "coefficients", "convergence", "phasors".
bool viewOfName(const std::string& name, ExplorerView& view);
const char* viewName(ExplorerView view);
bool formOfName(const std::string& name, SeriesForm& form);

// The sum written out (written_sum.h) as caption lines of at most cells
// characters, broken before a + or - between terms: at most kSumLines of
// them, the last ending in "..." where the sum goes on.
inline constexpr int kSumLines = 4;
std::vector<std::string> sumLines(const std::string& written, int cells);

// The phasor view's caption line: where the phasors are, "t = 0.25".
std::string phasorCaption(double t);

// The caption line of the weights: "Lanczos sigma factors", "Fejer means",
// or "" for none.
std::string weightsCaption(Weights weights);

// The measures' caption line (M):
// "overshoot 9.01% at t = 0.94   L2 error 0.159   energy 97.5%", or with
// "no jump" for a continuous extension.
std::string measuresLine(const Measures& measures);

// The same for the page's live line, as a screen reader says it:
// "15 terms, overshoot 9.0 %, energy 97.5 %".
std::string measuresWords(int terms, const Measures& measures);

// The convergence view's caption line: "L2 error ~ n^-0.49".
std::string slopeCaption(double slope);

// Six hex digits of the 32-bit FNV-1a hash of bytes: short, and the same on
// every machine and in every run.
std::string shortDigest(const std::string& bytes);

// The digest of the samples' values, bit for bit.
std::string samplesDigest(const Samples& samples);

// What the series is of where it is not the demo's interval as a full series,
// for the coefficients' table: "f(t) = t on [0,pi], sine series"; else "".
std::string seriesHeading(const ExplorerState& state);

// The same name for the coefficients' table, "fourier-<target>-<nn>.csv".
std::string tableName(const ExplorerState& state);

// The caption line that gives h, or "" at the demo's own panel width, 0.05.
std::string panelWidthCaption(const ExplorerState& state);

// The coefficient view's caption line: the largest error over k <= n.
std::string errorCaption(const CoefficientError& error, int n);

// The coefficient view's line where the reference values fell short of
// kReferenceTolerance within their budget, with the bound they reached; ""
// where they did not.
std::string referenceCaption(const ReferenceCoefficients& reference);

// The curves view's warning, where the quadrature is too coarse for the terms
// shown to be right (an error over 5 % of the largest coefficient), and what
// to do; "" where it is not.
std::string coarseWarning(const ExplorerState& state, const CoefficientError& error);

// The notice as it fits in cells characters: a saved file's path loses the
// start of its folders, "saved .../pictures/fourier-step-02.png", so that the
// name stays in view; any other text, or a path with no room, its end.
std::string noticeShown(const std::string& notice, int cells);

// The caption line of the sound: "" while it is off, else its pitch, or that
// there is no sound device to play it on.
std::string soundCaption(const ExplorerState& state, bool noDevice);

// The help overlay's lines: the keys and what they do, and on a page the
// buttons that do the same.
std::vector<std::string> helpLines(bool onPage);

// The keys that the page's buttons press, in the buttons' order.
const std::vector<int>& controlKeys();

// What the page's buttons show for the state: see PageControls.
PageControls pageControls(const ExplorerState& state);
