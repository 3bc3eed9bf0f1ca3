#include "plot/convergence_chart.h"

#include <algorithm>
#include <cmath>

#include "plot/axes.h"
#include "plot/chart_axes.h"
#include "window/window.h"

namespace {

constexpr int kLowestShown = -14;  // decades: below this an error is as good as none
constexpr int kFewestDecades = 2;
constexpr int kDotRadius = 1;  // pixels
constexpr int kLabelColour = 15;
constexpr int kL2Colour = 10;
constexpr int kMaxColour = 12;
constexpr int kMarkColour = 7;
constexpr int kNTicks[] = {1, 2, 5, 10, 20, 50, 99};

struct Chart {
    ChartBox box;
    int lowest;  // decades
    int highest;
    int last;  // n
};

int columnOf(const Chart& chart, int n) {
    const double share =
        std::log(static_cast<double>(n)) / std::log(static_cast<double>(chart.last));
    return chart.box.left + static_cast<int>(share * (chart.box.right - chart.box.left));
}

int rowOf(const Chart& chart, double value) {
    const double decades =
        std::clamp(std::log10(std::max(value, 1e-300)), static_cast<double>(chart.lowest),
                   static_cast<double>(chart.highest));
    const double share = (decades - chart.lowest) / (chart.highest - chart.lowest);
    return chart.box.bottom - static_cast<int>(share * (chart.box.bottom - chart.box.top));
}

void drawAxesOf(const Chart& chart) {
    drawChartAxes(chart.box);
    for (const int n : kNTicks) {
        if (n <= chart.last) {
            drawColumnLabel(chart.box, columnOf(chart, n), n);
        }
    }
    const double up =
        static_cast<double>(chart.box.bottom - chart.box.top) / (chart.highest - chart.lowest);
    const int stride = labelStride(up, textCell() + textCell() / 4);
    for (int decade = chart.lowest; decade <= chart.highest; ++decade) {
        if ((decade - chart.lowest) % stride == 0) {
            drawDecadeLabel(chart.box, rowOf(chart, std::pow(10.0, decade)), decade);
        }
    }
    drawChartNames(chart.box, "n", "L2 error (green), largest error (red) against n");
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
    Chart chart{chartBoxIn(frame), 0, 0, static_cast<int>(measures.size())};
    chart.lowest = std::max(kLowestShown, static_cast<int>(std::floor(std::log10(smallest))));
    chart.highest =
        std::max(static_cast<int>(std::ceil(std::log10(largest))), chart.lowest + kFewestDecades);
    drawAxesOf(chart);
    setDrawColor(kMarkColour);
    const int mark = columnOf(chart, std::clamp(n, 1, chart.last));
    drawLine(mark, chart.box.top, mark, chart.box.bottom - 1);
    drawCurve(chart, measures, &Measures::maxError, kMaxColour);
    drawCurve(chart, measures, &Measures::l2Error, kL2Colour);
    setDrawColor(kLabelColour);
}
