/*
 * Brings the stored results that the views draw from up to date with a record, redoing just what
 * the change touches. Results are kept beside the key they were made from, and a differing key has
 * them made again. workOut goes from series to frame, reference, measures, curve table and
 * epicycles, in that order because later steps read earlier ones.
 */
#include "show/work.h"

#include <utility>

#include "analysis/curve_sampling.h"
#include "analysis/fourier_series.h"
#include "plot/series_curves.h"
#include "plot/series_frame.h"
#include "show/views.h"

namespace {

// The curve table for the record's frame, where its curves can come from
// one: rebuilt only where the samples or the series' omega and origin moved,
// its targets where the extension was switched.
void prepareCurves(const Shown& shown, ShownWork& work) {
    // Leaves an older table as it stands, so whoever reads it must first check that it fits the
    // record.
    if (!viewRow(shown.view).needsCurveTable || shown.weights != Weights::none) {
        return;
    }
    CurveTable& table = work.curves;
    std::vector<double> samples = curveSamples(work.frame);
    if (table.t.empty() || !curveTableFits(table, samples, work.series)) {
        startCurveTable(table, std::move(samples), work.series);
        // Set to the opposite of what is wanted, so that the test below is sure to fill the
        // targets.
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
    // Called for a kept table too, since the number of terms can grow while the samples stay the
    // same.
    extendCurveTable(table, shown.terms);
}

}  // namespace

// The formula and the digest count only for the target that uses them, so a change to an unused
// formula does not recompute the series. Terms, weights and the extension are left out: the series
// is computed up to kMaxHarmonics in any case.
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

void prepareEpicycles(const Shown& shown, const FunctionLibrary& library, EpicycleWork& work) {
    // For the user's shape the built-in field is held at one fixed value, so a change of
    // shown.shape beneath it rebuilds nothing and the digest tells one shape from the next.
    const ShapeKey key{shown.ownShapeShown ? Shape::heart : shown.shape,
                       shown.ownShapeShown ? shown.shapeDigest : "", shown.byFrequency};
    if (work.of != key) {
        const std::vector<ClosedCurve> curves = shownShapeCurves(shown, library);
        work.curves.clear();
        for (const ClosedCurve& curve : curves) {
            CurveChain chain;
            chain.shape = curveOutline(curve);
            chain.coefficients = curveCoefficients(arcLengthSamples(curve, kCurveSamples));
            // Does not depend on the number of circles shown, so a change of that number touches
            // the trails alone.
            chain.chain =
                epicyclesOf(chain.coefficients, kMostCircles / 2,
                            shown.byFrequency ? CircleOrder::frequency : CircleOrder::radius);
            chain.errors = chainErrors(chain.coefficients, chain.chain);
            work.curves.push_back(std::move(chain));
        }
        work.of = key;
        // The new curves have no trails yet; with no count stored, the step below makes them from
        // the start instead of adding to them.
        work.trailOf.reset();
    }
    if (work.trailOf != shown.circles) {
        // More circles add their terms to the trail; fewer make it afresh.
        for (CurveChain& curve : work.curves) {
            if (work.trailOf && *work.trailOf < shown.circles) {
                addToTrail(curve.trail, curve.chain, *work.trailOf, shown.circles, kTrailSteps);
            } else {
                curve.trail = chainTrail(curve.chain, shown.circles, kTrailSteps);
            }
        }
        work.trailOf = shown.circles;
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
        // These were measured from the old series and go with it. Any further stored result that
        // depends on the function or its coefficients must be reset here as well.
        work.measureBasis.reset();
        work.measureSamples = MeasureSamples{};
        work.lineMeasuresOf.reset();
        work.convergence.clear();
        work.convergenceOf.reset();
        work.curves = CurveTable{};  // its targets are the function's
        // The frame is made from the choice as well as the window, so it is redone even if the
        // window is the same.
        work.frameOf.reset();
        work.seriesOf = key;
    }
    if (work.frameOf != window) {
        work.frame = seriesFrame(window, work.choice);
        work.frameOf = window;
    }
    auto& reference = work.references[shown.target];
    // One reference is kept for each target, so going back to an earlier one can reuse it. The key
    // is the function alone, without halvings or exact, which change the computed series but not
    // what it is compared with.
    if (!reference || reference->first != key.function) {
        reference.emplace(key.function, referenceOf(work.choice));
    }
    work.reference = reference->second;
    // Has to wait for the reference, hence its place outside the block above. It runs once for
    // each new series; exact is part of the key, so switching it off computes the series again.
    if (newSeries && shown.exact) {
        work.series = exactSeriesOf(work.series, work.reference);
    }
    const ViewRow& view = viewRow(shown.view);
    // Must follow the exact replacement, because the basis is made from the final coefficients.
    if ((view.needsConvergence || shown.measuresShown) && !work.measureBasis) {
        work.measureBasis = measureBasisOf(work.choice, work.series, work.jumps);
    }
    // Other weights need new measures but share the same basis and samples.
    if (view.needsConvergence && work.convergenceOf != shown.weights) {
        work.convergence = measuresUpTo(*work.measureBasis, work.choice, work.series, work.jumps,
                                        kMaxHarmonics, shown.weights, &work.measureSamples);
        work.convergenceOf = shown.weights;
    }
    if (shown.measuresShown) {
        // Called for what it stores in work; the result is not needed here.
        keptMeasures(shown, work);
    }
    prepareCurves(shown, work);
    if (view.needsEpicycles) {
        prepareEpicycles(shown, library, work.epicycles);
    }
}

std::vector<ClosedCurve> shownShapeCurves(const Shown& shown, const FunctionLibrary& library) {
    return shown.ownShapeShown ? library.shape : std::vector{shapeRow(shown.shape).curve()};
}

const Measures& keptMeasures(const Shown& shown, ShownWork& work) {
    // Repeated from workOut, where the basis is made only if the view or the measures shown ask
    // for it. The choice, series and jumps must already be up to date.
    if (!work.measureBasis) {
        work.measureBasis = measureBasisOf(work.choice, work.series, work.jumps);
    }
    // Terms and weights are enough as a key, because workOut clears lineMeasuresOf whenever the
    // series changes.
    const std::pair line{shown.terms, shown.weights};
    if (work.lineMeasuresOf != line) {
        work.lineMeasures = measuresOf(*work.measureBasis, work.choice, work.series, work.jumps,
                                       shown.terms, shown.weights, &work.measureSamples);
        work.lineMeasuresOf = line;
    }
    return work.lineMeasures;
}

Measures shownMeasures(const Shown& shown, const ShownWork& work) {
    // Here work is const, so nothing new is stored: the kept measures are used if they match, then
    // the basis if there is one, and otherwise all is measured afresh.
    if (work.lineMeasuresOf == std::pair{shown.terms, shown.weights}) {
        return work.lineMeasures;
    }
    if (work.measureBasis) {
        return measuresOf(*work.measureBasis, work.choice, work.series, work.jumps, shown.terms,
                          shown.weights);
    }
    return measuresOf(work.choice, work.series, work.jumps, shown.terms, shown.weights);
}
