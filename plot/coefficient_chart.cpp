#include "plot/coefficient_chart.h"

#include <algorithm>
#include <cmath>

#include "plot/chart_axes.h"
#include "window/window.h"

namespace {

constexpr int kLowestDecade = -8;
constexpr int kHighestDecade = 1;
constexpr int kLastK = kMaxHarmonics;
constexpr int kKLabelEvery = 10;
constexpr int kColumnOffset = 2;  // pixels from k to a_k's column, and to b_k's
constexpr int kDotRadius = 2;     // pixels
constexpr int kDashHalf = 3;      // pixels either side of a reference's column
constexpr int kLabelColour = 15;
constexpr int kShownColour = 10;
constexpr int kBeyondColour = 2;
constexpr int kReferenceColour = 12;
constexpr int kMarkColour = 7;
constexpr int kWeightedColour = 11;

using Chart = ChartBox;

int columnOf(const Chart& chart, double k) {
    return chart.left + static_cast<int>(k * (chart.right - chart.left) / kLastK);
}

// The row of a value's magnitude on the log scale, held within the chart.
int rowOf(const Chart& chart, double value) {
    const double lowest = std::pow(10.0, kLowestDecade);
    const double decades = std::log10(std::max(std::abs(value), lowest)) - kLowestDecade;
    const double span = kHighestDecade - kLowestDecade;
    const double fraction = std::min(decades / span, 1.0);
    return chart.bottom - static_cast<int>(fraction * (chart.bottom - chart.top));
}

void drawAxesOf(const Chart& chart) {
    drawChartAxes(chart);
    for (int k = 0; k <= kLastK; k += kKLabelEvery) {
        drawColumnLabel(chart, columnOf(chart, k), k);
    }
    for (int decade = kLowestDecade; decade <= kHighestDecade; ++decade) {
        drawDecadeLabel(chart, rowOf(chart, std::pow(10.0, decade)), decade);
    }
    drawChartNames(chart, "k", "|a_k| left, |b_k| right of each k");
}

void drawValue(const Chart& chart, int column, double computed, double reference, int colour) {
    setDrawColor(kReferenceColour);
    const int referenceRow = rowOf(chart, reference);
    drawLine(column - kDashHalf, referenceRow, column + kDashHalf, referenceRow);
    setDrawColor(colour);
    drawFilledEllipse(column, rowOf(chart, computed), kDotRadius, kDotRadius);
}

}  // namespace

void drawCoefficientChart(const PlotFrame& frame, const FourierSeries& series,
                          const ReferenceCoefficients& reference, int n,
                          const std::vector<double>& weights) {
    const Chart chart = chartBoxIn(frame);
    drawAxesOf(chart);
    setDrawColor(kMarkColour);
    const int mark = columnOf(chart, n);
    drawLine(mark, chart.top, mark, chart.bottom - 1);
    for (int k = 0; k <= kLastK; ++k) {
        const int colour = k <= n ? kShownColour : kBeyondColour;
        const int column = columnOf(chart, k);
        drawValue(chart, column - kColumnOffset, series.a[k], reference.a[k], colour);
        if (k > 0) {
            drawValue(chart, column + kColumnOffset, series.b[k], reference.b[k], colour);
        }
    }
    // The weighted values of the terms shown, beside the computed ones.
    setDrawColor(kWeightedColour);
    for (int k = 1; k <= n && static_cast<std::size_t>(k) < weights.size(); ++k) {
        const int column = columnOf(chart, k);
        const double w = weights[static_cast<std::size_t>(k)];
        drawFilledEllipse(column - 2 * kColumnOffset, rowOf(chart, w * series.a[k]), 1, 1);
        drawFilledEllipse(column + 2 * kColumnOffset, rowOf(chart, w * series.b[k]), 1, 1);
    }
    setDrawColor(kLabelColour);
}
