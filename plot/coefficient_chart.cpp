#include "plot/coefficient_chart.h"

#include <algorithm>
#include <cmath>

#include "analysis/series_forms.h"
#include "plot/axes.h"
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
    // Labels a cell apart at least: "-90" across, a line of text up.
    const int cell = textCell();
    const int every = (bothSigns ? 2 : 1) * kKLabelEvery;
    const double across = columnOf(chart, every, bothSigns) - columnOf(chart, 0, bothSigns);
    const int stride = every * labelStride(across, 4 * cell);
    for (int k = bothSigns ? -kLastK + 9 : 0; k <= kLastK; k += stride) {
        drawColumnLabel(chart, columnOf(chart, k, bothSigns), k);
    }
    const double up =
        static_cast<double>(chart.bottom - chart.top) / (kHighestDecade - kLowestDecade);
    const int decades = labelStride(up, cell + cell / 4);
    for (int decade = kLowestDecade; decade <= kHighestDecade; ++decade) {
        if ((decade - kLowestDecade) % decades == 0) {
            drawDecadeLabel(chart, rowOf(chart, std::pow(10.0, decade)), decade);
        }
    }
    drawChartNames(chart, "k", title);
}

// How a value is marked: a_k as a hollow square, every other as a dot, so
// that the two are told apart by shape as well as by place.
enum class Mark { dot, square, dash };

// size: the marks' own 1, or the text scale's in the legend.
void drawMark(Mark mark, int x, int y, int size = 1) {
    const int r = kDotRadius * size;
    switch (mark) {
        case Mark::dot:
            drawFilledEllipse(x, y, r, r);
            break;
        case Mark::square:
            drawLine(x - r, y - r, x + r, y - r);
            drawLine(x + r, y - r, x + r, y + r);
            drawLine(x + r, y + r, x - r, y + r);
            drawLine(x - r, y + r, x - r, y - r);
            break;
        case Mark::dash:
            drawLine(x - kDashHalf * size, y, x + kDashHalf * size, y);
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
    std::string text;
};

// Where each entry's mark starts, and on which of the legend's rows, the
// entries flowing on to a new row where the frame's width ends.
struct LegendPlace {
    int x;
    int row;
};

std::vector<LegendPlace> legendPlaces(const PlotFrame& frame,
                                      const std::vector<LegendEntry>& entries) {
    const int cell = textCell();
    std::vector<LegendPlace> places;
    int x = cell;
    int row = 0;
    for (const LegendEntry& entry : entries) {
        const int width = (3 + textCells(entry.text)) * cell;
        if (x > cell && x + width - cell > frame.right) {
            x = cell;
            ++row;
        }
        places.push_back({x, row});
        x += width;
    }
    return places;
}

int legendRows(const std::vector<LegendPlace>& places) {
    return places.empty() ? 0 : places.back().row + 1;
}

void drawLegend(const Chart& chart, const std::vector<LegendEntry>& entries,
                const std::vector<LegendPlace>& places) {
    const int cell = textCell();
    const int rows = legendRows(places);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        const int x = places[i].x;
        const int y = chart.top - (2 * (rows - places[i].row) + 1) * cell;
        setDrawColor(entry.colour);
        drawMark(entry.mark, x + kDashHalf * textScale(), y + cell / 2 - 1, textScale());
        setDrawColor(kLabelColour);
        drawText(x + 2 * cell, y, entry.text.c_str());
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
    // Right-aligned a cell short of the axis, as the decades' labels are.
    const int cell = textCell();
    drawText(strip.left - 5 * cell, phaseRowOf(strip, kPi) - cell / 2, "pi");
    drawText(strip.left - 2 * cell, phaseRowOf(strip, 0.0) - cell / 2, "0");
    drawText(strip.left - 6 * cell, phaseRowOf(strip, -kPi) - cell / 2, "-pi");
    drawText(strip.left, strip.top - 2 * cell, "phi_k");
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
                          const std::vector<double>& weights, SeriesForm form, const Words& words) {
    std::vector<LegendEntry> legend;
    if (form == SeriesForm::trigonometric) {
        legend = {{Mark::square, kShownColour, say(words, "|a_k|, left of k")},
                  {Mark::dot, kShownColour, say(words, "|b_k|, right")}};
    } else if (form == SeriesForm::amplitudePhase) {
        legend = {{Mark::dot, kShownColour, say(words, "A_k, and phi_k under it")}};
    } else {
        legend = {{Mark::dot, kShownColour, say(words, "|c_k|, k = -99 ... 99")}};
    }
    legend.push_back({Mark::dash, kReferenceColour, say(words, "reference")});
    if (!weights.empty()) {
        legend.push_back({Mark::dot, kWeightedColour, say(words, "weighted")});
    }
    const std::vector<LegendPlace> places = legendPlaces(frame, legend);
    Chart chart = chartBoxIn(frame, legendRows(places));
    ChartBox strip = chart;
    if (form == SeriesForm::amplitudePhase) {
        // In larger text the strip takes a third of the box at most, and the
        // gap room for the labels across and the strip's name.
        const int scale = textScale();
        const int height = std::min(kPhaseStripHeight * scale, (chart.bottom - chart.top) / 3);
        strip.top = chart.bottom - height;
        chart.bottom = strip.top - (scale == 1 ? kPhaseStripGap : 5 * textCell());
    }
    const bool bothSigns = form == SeriesForm::complex;
    drawAxesOf(chart, bothSigns, "");
    drawLegend(chart, legend, places);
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
