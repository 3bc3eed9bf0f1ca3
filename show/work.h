// What is worked out from a record (shown.h), kept while the record's parts
// it comes from stay, in one cache with one rule:
//   - the series (its record, coefficients up to kMaxHarmonics and the
//     jumps of its extension) is of the function, the interval, the kind and
//     the panels: a change of any of them works it out afresh, and drops the
//     tables below;
//   - the plot fitted to it is of the series and the window's frame;
//   - the reference values are of the function, the interval and the kind,
//     not the panels: one is kept for each target, so that going back to a
//     target finds its values without working them out again;
//   - what every sum's measures share (convergence.h's basis: f's
//     projections on the harmonics; and the sums at the places they
//     sample) is of the series, worked out only where a view or the
//     measures' line needs it, and the line's measures of the series, the
//     terms and the weights;
//   - the convergence table (the measures of S_1 ... S_99) is of the series
//     and the weights, worked out only for a view that needs it (views.h);
//   - the curve table (the harmonics at the frame's samples) is of the
//     series and the frame, for the curves unweighted, extended as the terms
//     grow, its targets of the periodic switch;
//   - the epicycles (the shape's chain of circles and its errors) are of the
//     shape, worked out only for a view that needs them; their trail over a
//     turn is of the shape and the circles.
// The explorer, the export and lessons all work out through workOut.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/convergence.h"
#include "analysis/curve_table.h"
#include "analysis/reference.h"
#include "analysis/series_choice.h"
#include "plot/plot_frame.h"
#include "show/function_library.h"
#include "show/shown.h"

// What the reference values are of.
struct FunctionKey {
    std::uint32_t target = 0;
    std::string formula;  // the user's, for kOwnTarget
    std::string digest;   // the samples', for kSampledTarget
    Interval interval;
    SeriesKind kind = SeriesKind::full;
    bool operator==(const FunctionKey&) const = default;
};

// What the series is of.
struct SeriesKey {
    FunctionKey function;
    int halvings = 0;
    bool exact = false;
    bool operator==(const SeriesKey&) const = default;
};

SeriesKey seriesKeyOf(const Shown& shown);

inline constexpr int kTrailSteps = 512;  // the epicycles' trail: points a turn

// One curve's chain of circles (analysis/closed_curve.h): its centre and
// kMostCircles turning circles by radius, the error at every count, and
// the tip's trail over a whole turn with the circles shown.
struct CurveChain {
    std::vector<Complex> shape;  // its corners, as drawn behind the circles
    std::vector<Complex> coefficients;
    std::vector<Epicycle> chain;
    std::vector<double> errors;  // at index c, with c turning circles
    std::vector<Complex> trail;  // kTrailSteps + 1 points, s = 0 ... 1
};

// What a shape is: a built-in one, or the user's by its digest.
struct ShapeKey {
    Shape shape = Shape::heart;
    std::string ownDigest;
    bool byFrequency = false;
    bool operator==(const ShapeKey&) const = default;
};

// A shape's chains, a curve each, drawn at the same time.
struct EpicycleWork {
    std::vector<CurveChain> curves;
    std::optional<ShapeKey> of;
    std::optional<int> trailOf;  // the circles the trails are of
};

struct ShownWork {
    SeriesChoice choice;
    ComputedSeries series;
    ReferenceCoefficients reference;
    PlotFrame frame{};                         // the plot fitted to the series (series_frame.h)
    std::vector<Jump> jumps;                   // of its extension (convergence.h)
    std::optional<MeasureBasis> measureBasis;  // where the measures are needed
    MeasureSamples measureSamples;             // with it
    Measures lineMeasures;                     // of the terms and weights below
    std::vector<Measures> convergence;         // S_1 ... S_99, where a view needs them
    CurveTable curves;                         // empty where the curves are summed afresh
    EpicycleWork epicycles;                    // where a view needs them
    // What each part above is of; empty, not yet worked out.
    std::optional<SeriesKey> seriesOf;
    std::optional<PlotFrame> frameOf;  // the window's
    std::optional<Weights> convergenceOf;
    std::optional<std::pair<int, Weights>> lineMeasuresOf;
    std::array<std::optional<std::pair<FunctionKey, ReferenceCoefficients>>, kAllTargets>
        references;
    NodeHarmonics harmonics;  // kept for the last interval and h
};

// Brings work up to date with the record and the window's frame, as the
// rule above says; the library must hold the record's function.
void workOut(const Shown& shown, const FunctionLibrary& library, const PlotFrame& window,
             ShownWork& work);

// The curves of the record's shape: the user's, from the library, or a built-in one's.
std::vector<ClosedCurve> shownShapeCurves(const Shown& shown, const FunctionLibrary& library);

// The measures of the sum the record shows, with its weights: from the
// work's cache where workOut made them (the measures' line is on), else
// worked out afresh.
Measures shownMeasures(const Shown& shown, const ShownWork& work);
// The same, made into the work's cache where they are not there yet, with
// what every sum of the series shares: for the page's live line, which
// follows every key whether or not the picture shows the measures.
const Measures& keptMeasures(const Shown& shown, ShownWork& work);
