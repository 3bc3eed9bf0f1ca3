#include "plot/coefficient_chart.h"

#include <algorithm>
#include <cmath>

#include "analysis/series_forms.h"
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
constexpr int kPhaseStripHeight = 90;  // pixels, under the amplitudes
constexpr int kPhaseStripGap = 70;     // pixels between the amplitudes and the phases: their labels
constexpr double kPi = 3.141592653589793;

using Chart = ChartBox;

// k across: 0 ... 99, or -99 ... 99 for the complex c_k.
int columnOf(const Chart& chart, double k, bool bothSigns = false) {
    const double from = bothSigns ? -kLastK : 0.0;
    return chart.left + static_cast<int>((k - from) * (chart.right - chart.left) / (kLastK - from));
}

// The row of a value's magnitude on the log scale, held within the chart.
int rowOf(const Chart& chart, double value) {
    const double lowest = std::pow(10.0, kLowestDecade);
    const double decades = std::log10(std::max(std::abs(value), lowest)) - kLowestDecade;
    const double span = kHighestDecade - kLowestDecade;
    const double fraction = std::min(decades / span, 1.0);
    return chart.bottom - static_cast<int>(fraction * (chart.bottom - chart.top));
}

void drawAxesOf(const Chart& chart, bool bothSigns, const char* title) {
    drawChartAxes(chart);
    for (int k = bothSigns ? -kLastK + 9 : 0; k <= kLastK;
         k += bothSigns ? 2 * kKLabelEvery : kKLabelEvery) {
        drawColumnLabel(chart, columnOf(chart, k, bothSigns), k);
    }
    for (int decade = kLowestDecade; decade <= kHighestDecade; ++decade) {
        drawDecadeLabel(chart, rowOf(chart, std::pow(10.0, decade)), decade);
    }
    drawChartNames(chart, "k", title);
}

// How a value is marked: a_k as a hollow square, every other as a dot, so
// that the two are told apart by shape as well as by place.
enum class Mark { dot, square, dash };

void drawMark(Mark mark, int x, int y) {
    switch (mark) {
        case Mark::dot:
            drawFilledEllipse(x, y, kDotRadius, kDotRadius);
            break;
        case Mark::square:
            drawLine(x - kDotRadius, y - kDotRadius, x + kDotRadius, y - kDotRadius);
            drawLine(x + kDotRadius, y - kDotRadius, x + kDotRadius, y + kDotRadius);
            drawLine(x + kDotRadius, y + kDotRadius, x - kDotRadius, y + kDotRadius);
            drawLine(x - kDotRadius, y + kDotRadius, x - kDotRadius, y - kDotRadius);
            break;
        case Mark::dash:
            drawLine(x - kDashHalf, y, x + kDashHalf, y);
            break;
    }
}

void drawValue(const Chart& chart, int column, double computed, double reference, int colour,
               Mark mark = Mark::dot) {
    setDrawColor(kReferenceColour);
    drawMark(Mark::dash, column, rowOf(chart, reference));
    setDrawColor(colour);
    drawMark(mark, column, rowOf(chart, computed));
}

// The legend over the chart, in the captions' text: each mark in its colour,
// then what it stands for.
struct LegendEntry {
    Mark mark;
    int colour;
    const char* text;
};

void drawLegend(const Chart& chart, const std::vector<LegendEntry>& entries) {
    constexpr int kGlyph = 8;  // pixels, the font's cells
    int x = kGlyph;
    const int y = chart.top - 3 * kGlyph;
    for (const LegendEntry& entry : entries) {
        setDrawColor(entry.colour);
        drawMark(entry.mark, x + kDashHalf, y + kGlyph / 2 - 1);
        setDrawColor(kLabelColour);
        drawText(x + 2 * kGlyph, y, entry.text);
        x += (3 + static_cast<int>(std::char_traits<char>::length(entry.text))) * kGlyph;
    }
}

// The phases' strip under the amplitudes: -pi at its bottom, pi at its top.
int phaseRowOf(const ChartBox& strip, double phase) {
    return strip.bottom -
           static_cast<int>((phase + kPi) / (2.0 * kPi) * (strip.bottom - strip.top));
}

void drawPhases(const ChartBox& strip, const FourierSeries& series, const FourierSeries& reference,
                int n) {
    setDrawColor(14);
    drawLine(strip.left, strip.top, strip.left, strip.bottom);
    drawLine(strip.left, phaseRowOf(strip, 0.0), strip.right, phaseRowOf(strip, 0.0));
    setDrawColor(kLabelColour);
    drawText(strip.left - 40, phaseRowOf(strip, kPi) - 4, "pi");
    drawText(strip.left - 16, phaseRowOf(strip, 0.0) - 4, "0");
    drawText(strip.left - 48, phaseRowOf(strip, -kPi) - 4, "-pi");
    drawText(strip.left, strip.top - 16, "phi_k");
    // A phase is drawn only where its amplitude is on the chart: the phase of
    // a coefficient that is rounding's is rounding's too.
    const double lowest = std::pow(10.0, kLowestDecade);
    for (int k = 1; k <= kLastK; ++k) {
        const int column = columnOf(strip, k);
        const Phasor exact = phasorOf(reference, k);
        if (exact.amplitude >= lowest) {
            setDrawColor(kReferenceColour);
            const int referenceRow = phaseRowOf(strip, exact.phase);
            drawLine(column - kDashHalf, referenceRow, column + kDashHalf, referenceRow);
        }
        const Phasor computed = phasorOf(series, k);
        if (computed.amplitude >= lowest) {
            setDrawColor(k <= n ? kShownColour : kBeyondColour);
            drawFilledEllipse(column, phaseRowOf(strip, computed.phase), kDotRadius - 1,
                              kDotRadius - 1);
        }
    }
}

double weightAt(const std::vector<double>& weights, int k) {
    return static_cast<std::size_t>(k) < weights.size() ? weights[static_cast<std::size_t>(k)]
                                                        : 1.0;
}

}  // namespace

void drawCoefficientChart(const PlotFrame& frame, const FourierSeries& series,
                          const ReferenceCoefficients& reference, int n,
                          const std::vector<double>& weights, SeriesForm form) {
    Chart chart = chartBoxIn(frame);
    ChartBox strip = chart;
    if (form == SeriesForm::amplitudePhase) {
        strip.top = chart.bottom - kPhaseStripHeight;
        chart.bottom = strip.top - kPhaseStripGap;
    }
    const bool bothSigns = form == SeriesForm::complex;
    drawAxesOf(chart, bothSigns, "");
    std::vector<LegendEntry> legend;
    if (form == SeriesForm::trigonometric) {
        legend = {{Mark::square, kShownColour, "|a_k|, left of k"},
                  {Mark::dot, kShownColour, "|b_k|, right"}};
    } else if (form == SeriesForm::amplitudePhase) {
        legend = {{Mark::dot, kShownColour, "A_k, and phi_k under it"}};
    } else {
        legend = {{Mark::dot, kShownColour, "|c_k|, k = -99 ... 99"}};
    }
    legend.push_back({Mark::dash, kReferenceColour, "reference"});
    if (!weights.empty()) {
        legend.push_back({Mark::dot, kWeightedColour, "weighted"});
    }
    drawLegend(chart, legend);
    setDrawColor(kMarkColour);
    for (const int k : bothSigns ? std::vector<int>{-n, n} : std::vector<int>{n}) {
        const int mark = columnOf(chart, k, bothSigns);
        drawLine(mark, chart.top, mark, chart.bottom - 1);
    }
    const FourierSeries exact = referenceSeries(reference);
    if (form == SeriesForm::amplitudePhase) {
        for (int k = 0; k <= kLastK; ++k) {
            drawValue(chart, columnOf(chart, k), phasorOf(series, k).amplitude,
                      phasorOf(exact, k).amplitude, k <= n ? kShownColour : kBeyondColour);
        }
        drawPhases(strip, series, exact, n);
    } else if (form == SeriesForm::complex) {
        for (int k = -kLastK; k <= kLastK; ++k) {
            const ComplexCoefficient c = complexCoefficientOf(series, k);
            const ComplexCoefficient r = complexCoefficientOf(exact, k);
            drawValue(chart, columnOf(chart, k, true), std::hypot(c.re, c.im),
                      std::hypot(r.re, r.im), std::abs(k) <= n ? kShownColour : kBeyondColour);
        }
    } else {
        for (int k = 0; k <= kLastK; ++k) {
            const int colour = k <= n ? kShownColour : kBeyondColour;
            const int column = columnOf(chart, k);
            drawValue(chart, column - kColumnOffset, series.a[k], reference.a[k], colour,
                      Mark::square);
            if (k > 0) {
                drawValue(chart, column + kColumnOffset, series.b[k], reference.b[k], colour);
            }
        }
    }
    // The weighted values of the terms shown, beside the computed ones.
    if (!weights.empty()) {
        setDrawColor(kWeightedColour);
        for (int k = 1; k <= n; ++k) {
            const double w = weightAt(weights, k);
            if (form == SeriesForm::trigonometric) {
                const int column = columnOf(chart, k);
                drawFilledEllipse(column - 2 * kColumnOffset, rowOf(chart, w * series.a[k]), 1, 1);
                drawFilledEllipse(column + 2 * kColumnOffset, rowOf(chart, w * series.b[k]), 1, 1);
            } else if (form == SeriesForm::amplitudePhase) {
                drawFilledEllipse(columnOf(chart, k) + 2 * kColumnOffset,
                                  rowOf(chart, w * phasorOf(series, k).amplitude), 1, 1);
            } else {
                const ComplexCoefficient c = complexCoefficientOf(series, k);
                const int row = rowOf(chart, w * std::hypot(c.re, c.im));
                drawFilledEllipse(columnOf(chart, k, true) + 2 * kColumnOffset, row, 1, 1);
                drawFilledEllipse(columnOf(chart, -k, true) + 2 * kColumnOffset, row, 1, 1);
            }
        }
    }
    setDrawColor(kLabelColour);
}
