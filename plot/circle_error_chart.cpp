/*
 * Draws errors on a log-log chart through the shared chart functions, fitting the decades first
 * because the labels and the curve are placed by them.
 */
#include "plot/circle_error_chart.h"

#include <algorithm>

#include "plot/chart_axes.h"
#include "window/window.h"

namespace {

constexpr int kErrorColour = 10;
constexpr int kMarkColour = 8;
constexpr int kLabelColour = 15;
constexpr int kFewestDecades = 2;  // the errors' axis spans at least these
constexpr int kLowestShown = -16;  // no decade under 1e-16: rounding's own
constexpr int kCircleTicks[] = {1, 10, 100, 1000};

}  // namespace

void drawCircleErrorChart(const PlotFrame& frame, const std::vector<double>& errors, int circles,
                          const Words& words) {
    clearScreen();
    // A single error would make last 1, whose logarithm of 0 logColumn divides by; the screen is
    // left cleared.
    if (errors.size() < 2) {
        return;
    }
    LogChart chart{chartBoxIn(frame), 0, 0, static_cast<int>(errors.size())};
    fitDecades(chart, errors, kLowestShown, kFewestDecades);
    drawChartAxes(chart.box);
    for (const int c : kCircleTicks) {
        // With 250 errors the labels are 1, 10 and 100.
        if (c <= chart.last) {
            drawColumnLabel(chart.box, logColumn(chart, c), c);
        }
    }
    drawDecadeLabels(chart);
    drawChartNames(chart.box, "c",
                   say(words, "L2 error of the shape (green) against its c circles").c_str());
    setDrawColor(kMarkColour);
    // Clamped so the mark stays in the box; drawn before the curve, which therefore lies over it.
    const int mark = logColumn(chart, std::clamp(circles, 1, chart.last));
    drawLine(mark, chart.box.top, mark, chart.box.bottom - 1);
    drawLogCurve(chart, errors, kErrorColour);
    setDrawColor(kLabelColour);
}
