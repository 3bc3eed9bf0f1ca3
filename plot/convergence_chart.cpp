#include "plot/convergence_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "window/window.h"

namespace {

constexpr int kChartLeft = 100;        // pixels from the frame's left: room for the decades' labels
constexpr int kChartRightMargin = 30;  // pixels
constexpr int kChartTop = 170;         // pixels from the frame's top: under six caption lines
constexpr int kChartBottomMargin = 60;  // pixels: room for the n labels
constexpr int kLowestShown = -14;       // decades: below this an error is as good as none
constexpr int kFewestDecades = 2;
constexpr int kTickLength = 5;  // pixels
constexpr int kGlyph = 8;       // pixels, the font's cells
constexpr int kDotRadius = 1;   // pixels
constexpr int kAxisColour = 14;
constexpr int kLabelColour = 15;
constexpr int kL2Colour = 10;
constexpr int kMaxColour = 12;
constexpr int kMarkColour = 7;
constexpr int kNTicks[] = {1, 2, 5, 10, 20, 50, 99};

struct Chart {
    int left;
    int right;
    int top;
    int bottom;
    int lowest;  // decades
    int highest;
    int last;  // n
};

int columnOf(const Chart& chart, int n) {
    const double share =
        std::log(static_cast<double>(n)) / std::log(static_cast<double>(chart.last));
    return chart.left + static_cast<int>(share * (chart.right - chart.left));
}

int rowOf(const Chart& chart, double value) {
    const double decades =
        std::clamp(std::log10(std::max(value, 1e-300)), static_cast<double>(chart.lowest),
                   static_cast<double>(chart.highest));
    const double share = (decades - chart.lowest) / (chart.highest - chart.lowest);
    return chart.bottom - static_cast<int>(share * (chart.bottom - chart.top));
}

void drawAxesOf(const Chart& chart) {
    setDrawColor(kAxisColour);
    drawLine(chart.left, chart.bottom, chart.right, chart.bottom);
    drawLine(chart.left, chart.top, chart.left, chart.bottom);
    setDrawColor(kLabelColour);
    char label[16];
    for (const int n : kNTicks) {
        if (n > chart.last) {
            continue;
        }
        const int column = columnOf(chart, n);
        drawLine(column, chart.bottom, column, chart.bottom + kTickLength);
        std::snprintf(label, sizeof label, "%d", n);
        const int width = static_cast<int>(std::string(label).size()) * kGlyph;
        drawText(column - width / 2, chart.bottom + 2 * kTickLength, label);
    }
    drawText(chart.right - kGlyph, chart.bottom + 2 * kTickLength + 2 * kGlyph, "n");
    for (int decade = chart.lowest; decade <= chart.highest; ++decade) {
        const int row = rowOf(chart, std::pow(10.0, decade));
        drawLine(chart.left - kTickLength, row, chart.left, row);
        std::snprintf(label, sizeof label, "%g", std::pow(10.0, decade));
        const int width = static_cast<int>(std::string(label).size()) * kGlyph;
        drawText(chart.left - 2 * kTickLength - width, row - kGlyph / 2, label);
    }
    drawText(kGlyph, chart.top - 3 * kGlyph, "L2 error (green), largest error (red) against n");
}

void drawCurve(const Chart& chart, const std::vector<Measures>& measures, double Measures::*error,
               int colour) {
    setDrawColor(colour);
    for (int n = 1; n <= chart.last; ++n) {
        const int column = columnOf(chart, n);
        const int row = rowOf(chart, measures[static_cast<std::size_t>(n - 1)].*error);
        drawFilledEllipse(column, row, kDotRadius, kDotRadius);
        if (n > 1) {
            drawLine(columnOf(chart, n - 1),
                     rowOf(chart, measures[static_cast<std::size_t>(n - 2)].*error), column, row);
        }
    }
}

}  // namespace

void drawConvergenceChart(const PlotFrame& frame, const std::vector<Measures>& measures, int n) {
    if (measures.size() < 2) {
        return;
    }
    double smallest = HUGE_VAL;
    double largest = 0.0;
    for (const Measures& each : measures) {
        for (const double error : {each.l2Error, each.maxError}) {
            if (error > 0.0 && std::isfinite(error)) {
                smallest = std::min(smallest, error);
                largest = std::max(largest, error);
            }
        }
    }
    if (!(largest > 0.0)) {
        smallest = largest = 1.0;
    }
    Chart chart{frame.left + kChartLeft,
                frame.right - kChartRightMargin,
                frame.top + kChartTop,
                frame.bottom - kChartBottomMargin,
                0,
                0,
                static_cast<int>(measures.size())};
    chart.lowest = std::max(kLowestShown, static_cast<int>(std::floor(std::log10(smallest))));
    chart.highest =
        std::max(static_cast<int>(std::ceil(std::log10(largest))), chart.lowest + kFewestDecades);
    drawAxesOf(chart);
    setDrawColor(kMarkColour);
    const int mark = columnOf(chart, std::clamp(n, 1, chart.last));
    drawLine(mark, chart.top, mark, chart.bottom - 1);
    drawCurve(chart, measures, &Measures::maxError, kMaxColour);
    drawCurve(chart, measures, &Measures::l2Error, kL2Colour);
    setDrawColor(kLabelColour);
}
