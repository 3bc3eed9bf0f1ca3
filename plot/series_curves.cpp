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
