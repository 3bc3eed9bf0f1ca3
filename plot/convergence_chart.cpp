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
constexpr int kDotRadius = 1;  // pixels: the overshoot's dots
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

std::string limitsLegend(const Words& words, Weights weights) {
    switch (weights) {
        case Weights::none:
            return sayWith(words, "overshoot %% (cyan); dashed: Wilbraham-Gibbs limit %s%%",
                           {numberSaid(words, "%g", kGibbsLimitPercent)});
        case Weights::lanczos:
            return sayWith(words, "overshoot %% (cyan); dashed: Gibbs %s%%, Lanczos about %s%%",
                           {numberSaid(words, "%g", kGibbsLimitPercent),
                            numberSaid(words, "%g", kLanczosLimitPercent)});
        case Weights::fejer:
            break;
    }
    return say(words, "overshoot % (cyan) against n");
}

// The n labels go under the lowest panel: the overshoot's where there is one.
void drawAxesOf(const LogChart& chart, bool jump, Weights weights, const Words& words) {
    drawChartAxes(chart.box);
    for (const int n : kNTicks) {
        if (n <= chart.last && !jump) {
            drawColumnLabel(chart.box, logColumn(chart, n), n);
        }
    }
    drawDecadeLabels(chart);
    const std::string title = say(words, "L2 error (green), largest error (red) against n");
    if (jump) {
        // Two legend lines, a half line apart, where the one title would be.
        const int right = chart.box.right;  // long legends are cut with "..." in a narrow frame
        // Tall glyphs need the lines a whole tall line apart.
        const std::string legend = limitsLegend(words, weights);
        const int titleCells = linesNeedTallText({title, legend}) ? 5 : 4;
        drawText(textCell(), chart.box.top - titleCells * textCell(),
                 fittedCaption(title, right).c_str());
        drawText(textCell(), chart.box.top - 5 * textCell() / 2,
                 fittedCaption(legend, right).c_str());
    } else {
        drawChartNames(chart.box, "n", title.c_str());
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

void drawOvershootPanel(const LogChart& chart, const OvershootPanel& panel,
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
            drawColumnLabel(panel.box, logColumn(chart, n), n);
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
        const int column = logColumn(chart, n);
        const int row =
            rowOfPercent(panel, measures[static_cast<std::size_t>(n - 1)].overshootPercent);
        drawFilledEllipse(column, row, kDotRadius, kDotRadius);
        if (n > 1) {
            drawLine(
                logColumn(chart, n - 1),
                rowOfPercent(panel, measures[static_cast<std::size_t>(n - 2)].overshootPercent),
                column, row);
        }
    }
    setDrawColor(kLabelColour);
}

// One of the measures, as the chart draws it against n.
void drawCurve(const LogChart& chart, const std::vector<Measures>& measures,
               double Measures::*error, int colour) {
    std::vector<double> values(measures.size());
    std::transform(measures.begin(), measures.end(), values.begin(),
                   [error](const Measures& each) { return each.*error; });
    drawLogCurve(chart, values, colour);
}

}  // namespace

void drawConvergenceChart(const PlotFrame& frame, const std::vector<Measures>& measures, int n,
                          Weights weights, const Words& words) {
    if (measures.size() < 2) {
        return;
    }
    const bool jump = measures.front().jump;
    LogChart chart{chartBoxIn(frame, jump ? 2 : 1), 0, 0, static_cast<int>(measures.size())};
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
    std::vector<double> errors;
    for (const Measures& each : measures) {
        errors.push_back(each.l2Error);
        errors.push_back(each.maxError);
    }
    fitDecades(chart, errors, kLowestShown, kFewestDecades);
    drawAxesOf(chart, jump, weights, words);
    if (jump) {
        drawOvershootPanel(chart, panel, measures, weights);
    }
    setDrawColor(kMarkColour);
    const int mark = logColumn(chart, std::clamp(n, 1, chart.last));
    drawLine(mark, chart.box.top, mark, (jump ? panel.box.bottom : chart.box.bottom) - 1);
    drawCurve(chart, measures, &Measures::maxError, kMaxColour);
    drawCurve(chart, measures, &Measures::l2Error, kL2Colour);
    setDrawColor(kLabelColour);
}
