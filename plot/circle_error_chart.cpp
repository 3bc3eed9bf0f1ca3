#include "plot/circle_error_chart.h"

#include <algorithm>
#include <cmath>

#include "plot/axes.h"
#include "plot/chart_axes.h"
#include "window/window.h"

namespace {

constexpr int kErrorColour = 10;
constexpr int kMarkColour = 8;
constexpr int kLabelColour = 15;
constexpr int kDotRadius = 1;      // pixels
constexpr int kFewestDecades = 2;  // the errors' axis spans at least these
constexpr int kLowestShown = -16;  // no decade under 1e-16: rounding's own
constexpr int kCircleTicks[] = {1, 10, 100, 1000};

struct Chart {
    ChartBox box;
    int lowest;  // decades
    int highest;
    int last;  // circles
};

int columnOf(const Chart& chart, int circles) {
    const double share =
        std::log(static_cast<double>(circles)) / std::log(static_cast<double>(chart.last));
    return chart.box.left + static_cast<int>(share * (chart.box.right - chart.box.left));
}

int rowOf(const Chart& chart, double value) {
    const double decades =
        std::clamp(std::log10(std::max(value, 1e-300)), static_cast<double>(chart.lowest),
                   static_cast<double>(chart.highest));
    const double share = (decades - chart.lowest) / (chart.highest - chart.lowest);
    return chart.box.bottom - static_cast<int>(share * (chart.box.bottom - chart.box.top));
}

}  // namespace

void drawCircleErrorChart(const PlotFrame& frame, const std::vector<double>& errors, int circles) {
    clearScreen();
    if (errors.size() < 2) {
        return;
    }
    double smallest = HUGE_VAL;
    double largest = 0.0;
    for (const double error : errors) {
        if (error > 0.0 && std::isfinite(error)) {
            smallest = std::min(smallest, error);
            largest = std::max(largest, error);
        }
    }
    if (!(largest > 0.0)) {
        smallest = largest = 1.0;
    }
    Chart chart{chartBoxIn(frame), 0, 0, static_cast<int>(errors.size())};
    chart.lowest = std::max(kLowestShown, static_cast<int>(std::floor(std::log10(smallest))));
    chart.highest =
        std::max(static_cast<int>(std::ceil(std::log10(largest))), chart.lowest + kFewestDecades);
    drawChartAxes(chart.box);
    for (const int c : kCircleTicks) {
        if (c <= chart.last) {
            drawColumnLabel(chart.box, columnOf(chart, c), c);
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
    drawChartNames(chart.box, "c", "L2 error of the shape (green) against its c circles");
    setDrawColor(kMarkColour);
    const int mark = columnOf(chart, std::clamp(circles, 1, chart.last));
    drawLine(mark, chart.box.top, mark, chart.box.bottom - 1);
    setDrawColor(kErrorColour);
    for (int c = 1; c <= chart.last; ++c) {
        const int column = columnOf(chart, c);
        const int row = rowOf(chart, errors[static_cast<std::size_t>(c - 1)]);
        drawFilledEllipse(column, row, kDotRadius, kDotRadius);
        if (c > 1) {
            drawLine(columnOf(chart, c - 1), rowOf(chart, errors[static_cast<std::size_t>(c - 2)]),
                     column, row);
        }
    }
    setDrawColor(kLabelColour);
}
