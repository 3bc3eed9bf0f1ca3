#include "plot/coefficient_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "window/window.h"

namespace {

constexpr int kChartLeft = 100;        // pixels from the frame's left: room for the decades' labels
constexpr int kChartRightMargin = 30;  // pixels
constexpr int kChartTop = 170;         // pixels from the frame's top: under six caption lines
constexpr int kChartBottomMargin = 60;  // pixels: room for the k labels
constexpr int kLowestDecade = -8;
constexpr int kHighestDecade = 1;
constexpr int kLastK = kMaxHarmonics;
constexpr int kKLabelEvery = 10;
constexpr int kColumnOffset = 2;  // pixels from k to a_k's column, and to b_k's
constexpr int kDotRadius = 2;     // pixels
constexpr int kDashHalf = 3;      // pixels either side of a reference's column
constexpr int kTickLength = 5;    // pixels
constexpr int kGlyph = 8;         // pixels, the font's cells
constexpr int kAxisColour = 14;
constexpr int kLabelColour = 15;
constexpr int kShownColour = 10;
constexpr int kBeyondColour = 2;
constexpr int kReferenceColour = 12;
constexpr int kMarkColour = 7;
constexpr int kWeightedColour = 11;

struct Chart {
    int left;
    int right;
    int top;
    int bottom;
};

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
    setDrawColor(kAxisColour);
    drawLine(chart.left, chart.bottom, chart.right, chart.bottom);
    drawLine(chart.left, chart.top, chart.left, chart.bottom);
    setDrawColor(kLabelColour);
    char label[16];
    for (int k = 0; k <= kLastK; k += kKLabelEvery) {
        const int column = columnOf(chart, k);
        drawLine(column, chart.bottom, column, chart.bottom + kTickLength);
        std::snprintf(label, sizeof label, "%d", k);
        const int width = static_cast<int>(std::string(label).size()) * kGlyph;
        drawText(column - width / 2, chart.bottom + 2 * kTickLength, label);
    }
    drawText(chart.right - kGlyph, chart.bottom + 2 * kTickLength + 2 * kGlyph, "k");
    for (int decade = kLowestDecade; decade <= kHighestDecade; ++decade) {
        const int row = rowOf(chart, std::pow(10.0, decade));
        drawLine(chart.left - kTickLength, row, chart.left, row);
        std::snprintf(label, sizeof label, "%g", std::pow(10.0, decade));
        const int width = static_cast<int>(std::string(label).size()) * kGlyph;
        drawText(chart.left - 2 * kTickLength - width, row - kGlyph / 2, label);
    }
    drawText(kGlyph, chart.top - 3 * kGlyph, "|a_k| left, |b_k| right of each k");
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
    const Chart chart{frame.left + kChartLeft, frame.right - kChartRightMargin,
                      frame.top + kChartTop, frame.bottom - kChartBottomMargin};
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
