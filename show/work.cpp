#include "show/work.h"

#include <utility>

#include "analysis/fourier_series.h"
#include "plot/series_curves.h"
#include "plot/series_frame.h"
#include "show/views.h"

namespace {

// The curve table for the record's frame, where its curves can come from
// one: rebuilt only where the samples or the series' omega and origin moved,
// its targets where the extension was switched.
void prepareCurves(const Shown& shown, ShownWork& work) {
    if (!viewRow(shown.view).needsCurveTable || shown.weights != Weights::none) {
        return;
    }
    CurveTable& table = work.curves;
    std::vector<double> samples = curveSamples(work.frame);
    if (table.t.empty() || !curveTableFits(table, samples, work.series)) {
        startCurveTable(table, std::move(samples), work.series);
        table.periodic = !shown.periodic;  // the targets are still to fill
    }
    if (table.periodic != shown.periodic || table.targets.size() != table.t.size()) {
        table.targets.clear();
        for (const double x : table.t) {
            table.targets.push_back(shown.periodic ? extensionValue(work.choice, x)
                                                   : functionValue(work.choice.function, x));
        }
        table.periodic = shown.periodic;
    }
    extendCurveTable(table, shown.terms);
}

}  // namespace

SeriesKey seriesKeyOf(const Shown& shown) {
    SeriesKey key;
    key.function.target = shown.target;
    key.function.formula = shown.target == kOwnTarget ? shown.ownFormula : "";
    key.function.digest = shown.target == kSampledTarget ? shown.samplesDigest : "";
    key.function.interval = shown.interval;
    key.function.kind = shown.kind;
    key.halvings = shown.halvings;
    key.exact = shown.exact;
    return key;
}

namespace {

void prepareEpicycles(const Shown& shown, EpicycleWork& work) {
    if (work.of != shown.shape) {
        const ClosedCurve curve = shapeRow(shown.shape).curve();
        work.shape = curve.points;
        work.coefficients = curveCoefficients(arcLengthSamples(curve, kCurveSamples));
        work.chain = epicyclesOf(work.coefficients, kMostCircles / 2, CircleOrder::radius);
        work.errors = chainErrors(work.coefficients, work.chain);
        work.of = shown.shape;
        work.trailOf.reset();
    }
    const std::pair<Shape, int> trailOf{shown.shape, shown.circles};
    if (work.trailOf != trailOf) {
        work.trail.clear();
        for (int j = 0; j <= kTrailSteps; ++j) {
            work.trail.push_back(
                chainTip(work.chain, shown.circles, static_cast<double>(j) / kTrailSteps));
        }
        work.trailOf = trailOf;
    }
}

}  // namespace

void workOut(const Shown& shown, const FunctionLibrary& library, const PlotFrame& window,
             ShownWork& work) {
    const SeriesKey key = seriesKeyOf(shown);
    const bool newSeries = work.seriesOf != key;
    if (newSeries) {
        work.choice = choiceOf(shown, library);
        computeSeries(work.choice, kMaxHarmonics, work.harmonics, work.series);
        work.jumps = jumpsOf(work.choice);
        work.convergence.clear();
        work.convergenceOf.reset();
        work.curves = CurveTable{};  // its targets are the function's
        work.frameOf.reset();
        work.seriesOf = key;
    }
    if (work.frameOf != window) {
        work.frame = seriesFrame(window, work.choice);
        work.frameOf = window;
    }
    auto& reference = work.references[shown.target];
    if (!reference || reference->first != key.function) {
        reference.emplace(key.function, referenceOf(work.choice));
    }
    work.reference = reference->second;
    if (newSeries && shown.exact) {
        work.series = exactSeriesOf(work.series, work.reference);
    }
    const ViewRow& view = viewRow(shown.view);
    if (view.needsConvergence && work.convergenceOf != shown.weights) {
        work.convergence =
            measuresUpTo(work.choice, work.series, work.jumps, kMaxHarmonics, shown.weights);
        work.convergenceOf = shown.weights;
    }
    prepareCurves(shown, work);
    if (view.needsEpicycles) {
        prepareEpicycles(shown, work.epicycles);
    }
}

Measures shownMeasures(const Shown& shown, const ShownWork& work) {
    return measuresOf(work.choice, work.series, work.jumps, shown.terms, shown.weights);
}
