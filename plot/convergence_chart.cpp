#include "plot/convergence_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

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
constexpr int kOvershootColour = 11;
constexpr int kLimitColour = 13;
// The overshoot's panel under the errors': this share of the chart's height,
// parted from it by a gap of text cells.
constexpr int kOvershootShareTimes = 1;
constexpr int kOvershootShareOf = 3;
constexpr int kPanelGapCells = 2;
constexpr double kOvershootStepPercent = 5.0;  // the panel's top, a multiple of this
// The limits of the overshoot as n grows, beside a jump of the exact sums:
// Wilbraham-Gibbs, (1/pi) Si(pi) - 1/2 of the jump; and about where Lanczos'
// factors leave it.
constexpr double kGibbsLimitPercent = 8.949;
constexpr double kLanczosLimitPercent = 1.2;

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

const char* limitsLegend(Weights weights) {
    switch (weights) {
        case Weights::none:
            return "overshoot % (cyan); dashed: Wilbraham-Gibbs limit 8.949 %";
        case Weights::lanczos:
            return "overshoot % (cyan); dashed: Gibbs 8.949 %, Lanczos about 1.2 %";
        case Weights::fejer:
            break;
    }
    return "overshoot % (cyan) against n";
}

// The n labels go under the lowest panel: the overshoot's where there is one.
void drawAxesOf(const Chart& chart, bool jump, Weights weights) {
    drawChartAxes(chart.box);
    for (const int n : kNTicks) {
        if (n <= chart.last && !jump) {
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
    constexpr const char* kTitle = "L2 error (green), largest error (red) against n";
    if (jump) {
        // Two legend lines, a half line apart, where the one title would be.
        const int right = chart.box.right;  // long legends are cut with "..." in a narrow frame
        drawText(textCell(), chart.box.top - 4 * textCell(), fittedCaption(kTitle, right).c_str());
        drawText(textCell(), chart.box.top - 5 * textCell() / 2,
                 fittedCaption(limitsLegend(weights), right).c_str());
    } else {
        drawChartNames(chart.box, "n", kTitle);
    }
}

// The overshoot against n on a linear axis from 0, with the limits' lines.
struct OvershootPanel {
    ChartBox box;
    double top;  // percent
    int last;
};

int rowOfPercent(const OvershootPanel& panel, double percent) {
    const double share = std::clamp(percent / panel.top, 0.0, 1.0);
    return panel.box.bottom - static_cast<int>(share * (panel.box.bottom - panel.box.top));
}

std::vector<double> limitsOf(Weights weights) {
    switch (weights) {
        case Weights::none:
            return {kGibbsLimitPercent};
        case Weights::lanczos:
            return {kGibbsLimitPercent, kLanczosLimitPercent};
        case Weights::fejer:
            break;
    }
    return {};
}

void drawOvershootPanel(const Chart& chart, const OvershootPanel& panel,
                        const std::vector<Measures>& measures, Weights weights) {
    drawChartAxes(panel.box);
    for (const double percent : {0.0, panel.top}) {
        char label[16];
        std::snprintf(label, sizeof label, "%g%%", percent);
        const int row = rowOfPercent(panel, percent);
        drawLine(panel.box.left - textCell() / 2, row, panel.box.left, row);
        const int width = static_cast<int>(std::strlen(label)) * textCell();
        drawText(panel.box.left - textCell() - width, row - textCell() / 2, label);
    }
    for (const int n : kNTicks) {
        if (n <= panel.last) {
            drawColumnLabel(panel.box, columnOf(chart, n), n);
        }
    }
    drawChartNames(panel.box, "n", "");
    setDrawColor(kLimitColour);
    for (const double limit : limitsOf(weights)) {
        const int row = rowOfPercent(panel, limit);
        for (int column = panel.box.left + 1; column < panel.box.right; column += 4) {
            drawLine(column, row, std::min(column + 1, panel.box.right), row);
        }
    }
    setDrawColor(kOvershootColour);
    for (int n = 1; n <= panel.last; ++n) {
        const int column = columnOf(chart, n);
        const int row =
            rowOfPercent(panel, measures[static_cast<std::size_t>(n - 1)].overshootPercent);
        drawFilledEllipse(column, row, kDotRadius, kDotRadius);
        if (n > 1) {
            drawLine(
                columnOf(chart, n - 1),
                rowOfPercent(panel, measures[static_cast<std::size_t>(n - 2)].overshootPercent),
                column, row);
        }
    }
    setDrawColor(kLabelColour);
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

void drawConvergenceChart(const PlotFrame& frame, const std::vector<Measures>& measures, int n,
                          Weights weights) {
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
    const bool jump = measures.front().jump;
    Chart chart{chartBoxIn(frame, jump ? 2 : 1), 0, 0, static_cast<int>(measures.size())};
    OvershootPanel panel{chart.box, 0.0, chart.last};
    if (jump) {
        const int height = chart.box.bottom - chart.box.top;
        panel.box.top = chart.box.bottom - height * kOvershootShareTimes / kOvershootShareOf;
        chart.box.bottom = panel.box.top - kPanelGapCells * textCell();
        double most = kGibbsLimitPercent;
        for (const Measures& each : measures) {
            most = std::max(most, each.overshootPercent);
        }
        panel.top = kOvershootStepPercent * std::ceil(most / kOvershootStepPercent);
    }
    chart.lowest = std::max(kLowestShown, static_cast<int>(std::floor(std::log10(smallest))));
    chart.highest =
        std::max(static_cast<int>(std::ceil(std::log10(largest))), chart.lowest + kFewestDecades);
    drawAxesOf(chart, jump, weights);
    if (jump) {
        drawOvershootPanel(chart, panel, measures, weights);
    }
    setDrawColor(kMarkColour);
    const int mark = columnOf(chart, std::clamp(n, 1, chart.last));
    drawLine(mark, chart.box.top, mark, (jump ? panel.box.bottom : chart.box.bottom) - 1);
    drawCurve(chart, measures, &Measures::maxError, kMaxColour);
    drawCurve(chart, measures, &Measures::l2Error, kL2Colour);
    setDrawColor(kLabelColour);
}
