/*
 * Samples the partial sum and the target at the same xs, choosing plain or periodic target for
 * each.
 */
#include "plot/curves.h"

#include "analysis/targets.h"
#include "plot/curve_points.h"

void plotCurves(const PlotFrame& frame, const FourierSeries& series, int n, bool periodic) {
    curve_points::plotBoth(
        frame, [&](double x) { return evaluatePartialSum(series, n, x); },
        [&](double x) { return periodic ? evaluatePeriodicTarget(series, x) : evaluateTarget(x); });
}
