/*
 * Plots a partial sum beside its target, by evaluating both at each sample or by reading the
 * target and harmonics from a table. For the table, curveSamples must be asked with the same frame
 * that is later drawn.
 */
#include "plot/series_curves.h"

#include "analysis/series_choice.h"
#include "plot/curve_points.h"
#include "plot/curves.h"

void plotSeriesCurves(const PlotFrame& frame, const SeriesChoice& choice,
                      const ComputedSeries& series, int n, bool periodic, Weights weights,
                      int dotSize) {
    curve_points::plotBoth(
        frame, [&](double x) { return weightedPartialSum(series, n, weights, x); },
        [&](double x) {
            return periodic ? extensionValue(choice, x) : functionValue(choice.function, x);
        },
        dotSize);
}

void plotTabledCurves(const PlotFrame& frame, const ComputedSeries& series, const CurveTable& table,
                      int n, int dotSize) {
    // Index i ties t, the harmonics and targets together, so targets needs an entry for each t.
    for (std::size_t i = 0; i < table.t.size(); ++i) {
        curve_points::plotSample(frame, table.t[i], tabledPartialSum(series, n, table, i),
                                 table.targets[i], dotSize);
    }
}

std::vector<double> curveSamples(const PlotFrame& frame) {
    return curve_points::sampleXs(frame);
}
