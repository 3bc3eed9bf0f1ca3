/*
 * Lays out a chart's box inside a frame and draws its axes, labels, names and log-log curves
 * there. For a LogChart, fitDecades must set the decades before logColumn and logRow turn a count
 * and a value into pixels, and both the decade labels and the curve go through logRow, so they
 * agree. The drawing colour is shared state: drawChartAxes leaves it at the labels' colour, the
 * label functions draw in whatever is in force, and drawLogCurve leaves its own.
 */
#include "plot/chart_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "plot/axes.h"
#include "plot/captions.h"
#include "window/window.h"

namespace {

// Pixels at text scale 1; each grows with the scale, as the labels do.
constexpr int kChartLeft = 100;  // from the frame's left: room for the decades' labels
constexpr int kChartRightMargin = 30;
constexpr int kChartTop = 170;          // from the frame's top: under six caption lines
constexpr int kChartBottomMargin = 60;  // room for the labels across
constexpr int kTickLength = 5;
constexpr int kDecadeLabelCells = 7;  // "0.0001" and a cell
constexpr int kLeastShare = 3;        // the box keeps at least 1 / 3 of the frame each way
constexpr int kAxisColour = 14;
constexpr int kLabelColour = 15;
constexpr int kDotRadius = 1;  // pixels: a log chart's dots

// Counts one cell a byte, which holds for the digits, signs and points formatted here.
int textWidth(const char* text) {
    return static_cast<int>(std::strlen(text)) * textCell();
}

int tickLength() {
    return kTickLength * textScale();
}

// margins of a side of extent pixels, grown with the text but shrunk
// together where they would leave the box less than its least share.
void fitMargins(int extent, int& before, int& after) {
    const int room = extent - extent / kLeastShare;
    // With extent 300, room is 200, so margins 170 and 60 become 147 and 53. The second test keeps
    // a zero total from being divided by.
    if (before + after > room && before + after > 0) {
        const int total = before + after;
        before = before * room / total;
        after = room - before;
    }
}

}  // namespace

ChartBox chartBoxIn(const PlotFrame& frame, int headRows) {
    const int scale = textScale();
    int left = kChartLeft;
    int right = kChartRightMargin;
    int top = kChartTop;
    int bottom = kChartBottomMargin;
    if (scale > 1) {
        const int cell = textCell();
        left = kDecadeLabelCells * cell + 2 * tickLength();
        right = 2 * cell;
        // Each legend row takes two cells, with one more over the box: 2 rows put the top 5 cells
        // under the captions, the same offset drawLegend counts back up from the box.
        top = captionRow(kChartCaptionLines) + (2 * headRows + 1) * cell;
        bottom = 2 * tickLength() + 4 * cell;
    }
    fitMargins(frame.right - frame.left, left, right);
    fitMargins(frame.bottom - frame.top, top, bottom);
    return {frame.left + left, frame.right - right, frame.top + top, frame.bottom - bottom};
}

void drawChartAxes(const ChartBox& box) {
    setDrawColor(kAxisColour);
    drawLine(box.left, box.bottom, box.right, box.bottom);
    drawLine(box.left, box.top, box.left, box.bottom);
    setDrawColor(kLabelColour);
}

void drawColumnLabel(const ChartBox& box, int column, int value) {
    char label[16];
    std::snprintf(label, sizeof label, "%d", value);
    drawLine(column, box.bottom, column, box.bottom + tickLength());
    drawText(column - textWidth(label) / 2, box.bottom + 2 * tickLength(), label);
}

void drawDecadeLabel(const ChartBox& box, int row, int decade) {
    char label[16];
    // %g turns to an exponent below 0.0001, so decade -5 reads "1e-05" and still fits the left
    // margin.
    std::snprintf(label, sizeof label, "%g", std::pow(10.0, decade));
    drawLine(box.left - tickLength(), row, box.left, row);
    drawText(box.left - 2 * tickLength() - textWidth(label), row - textCell() / 2, label);
}

void drawChartNames(const ChartBox& box, const char* across, const char* title) {
    drawText(box.right - textCell(), box.bottom + 2 * tickLength() + 2 * textCell(), across);
    // A long title is cut with "..." at the chart's right, as its legends are.
    drawText(textCell(), box.top - 3 * textCell(), fittedCaption(title, box.right).c_str());
}

void fitDecades(LogChart& chart, const std::vector<double>& values, int lowestShown, int fewest) {
    double smallest = HUGE_VAL;
    double largest = 0.0;
    for (const double value : values) {
        if (value > 0.0 && std::isfinite(value)) {
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
    }
    // With no usable value both ends become 1, whose logarithm is 0, instead of the infinity the
    // search began with.
    if (!(largest > 0.0)) {
        smallest = largest = 1.0;
    }
    chart.lowest = std::max(lowestShown, static_cast<int>(std::floor(std::log10(smallest))));
    // Values 0.003 to 40 give decades -3 to 2. A positive fewest keeps highest above lowest even
    // for a single value of 1, and logRow divides by that difference.
    chart.highest =
        std::max(static_cast<int>(std::ceil(std::log10(largest))), chart.lowest + fewest);
}

int logColumn(const LogChart& chart, int k) {
    const double share =
        std::log(static_cast<double>(k)) / std::log(static_cast<double>(chart.last));
    return chart.box.left + static_cast<int>(share * (chart.box.right - chart.box.left));
}

int logRow(const LogChart& chart, double value) {
    // The floor of 1e-300 keeps the logarithm defined for zero and negative values, which the
    // clamp then puts on the bottom row.
    const double decades =
        std::clamp(std::log10(std::max(value, 1e-300)), static_cast<double>(chart.lowest),
                   static_cast<double>(chart.highest));
    // For decades -3 to 2, the value 0.1 lies 2 / 5 of the way up; rows grow downwards, hence the
    // subtraction.
    const double share = (decades - chart.lowest) / (chart.highest - chart.lowest);
    return chart.box.bottom - static_cast<int>(share * (chart.box.bottom - chart.box.top));
}

void drawDecadeLabels(const LogChart& chart) {
    const double up =
        static_cast<double>(chart.box.bottom - chart.box.top) / (chart.highest - chart.lowest);
    const int stride = labelStride(up, textCell() + textCell() / 4);
    for (int decade = chart.lowest; decade <= chart.highest; ++decade) {
        // Counted from the lowest decade, so the bottom one is labelled whatever the stride.
        if ((decade - chart.lowest) % stride == 0) {
            drawDecadeLabel(chart.box, logRow(chart, std::pow(10.0, decade)), decade);
        }
    }
}

void drawLogCurve(const LogChart& chart, const std::vector<double>& values, int colour) {
    setDrawColor(colour);
    for (int k = 1; k <= chart.last; ++k) {
        const int column = logColumn(chart, k);
        // values needs at least chart.last entries, since k counts from 1 and the index from 0.
        const int row = logRow(chart, values[static_cast<std::size_t>(k - 1)]);
        drawFilledEllipse(column, row, kDotRadius, kDotRadius);
        if (k > 1) {
            drawLine(logColumn(chart, k - 1),
                     logRow(chart, values[static_cast<std::size_t>(k - 2)]), column, row);
        }
    }
}
