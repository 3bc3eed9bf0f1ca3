/*
 * Shows a partial sum as a chain of turning links on the left and as a wave against t on the
 * right, on one vertical scale and zero row, so that equal values stand at equal heights.
 * drawPhasorScene first bounds the values the sum can take, fixes a PhasorLayout from that bound
 * and the window, and then paints back to front: axes, target, sum as far as t, circles, links and
 * the line from tip to wave. The small helpers turn values and times into pixels through the
 * layout, which must therefore be filled before the first of them is called.
 */
#include "plot/phasor_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "analysis/series_forms.h"
#include "plot/circle_outline.h"
#include "plot/curve_points.h"
#include "plot/series_frame.h"
#include "window/window.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kTop =
    170;  // pixels at text scale 1, as all here, from the window's top: under six caption lines
constexpr int kBottomMargin = 40;      // pixels: room for the t labels
constexpr int kChainShareOfWidth = 5;  // the chain's half takes 2 / 5 of the window
constexpr int kChainShareTimes = 2;
constexpr int kChainMargin = 12;  // pixels round the chain at its longest
constexpr int kGap = 40;          // pixels between the chain and the wave
constexpr int kRightMargin = 30;  // pixels
constexpr int kTipRadius = 3;     // pixels
constexpr int kTickLength = 5;    // pixels
constexpr int kAxisColour = 14;
constexpr int kLabelColour = 15;
constexpr int kCircleColour = 8;
constexpr int kLinkColour = 15;
constexpr int kSumColour = 10;
constexpr int kTargetColour = 12;
constexpr int kJoinColour = 7;

// Value y on the shared axis, t across the wave's half.
struct PhasorLayout {
    double centreColumn;  // of the chain's start
    double zeroRow;       // of value 0
    double scale;         // pixels per unit of value, both ways
    int waveLeft;
    int waveRight;
    int top;
    int bottom;
    double start;   // t at waveLeft
    double period;  // t across to waveRight
    bool inPi;      // t labelled in halves of pi (series_frame.h's timeLabel)
};

double rowOf(const PhasorLayout& layout, double y) {
    // Rows grow downward, hence the minus: with zeroRow 300 and scale 100, a value of 1.5 lies on
    // row 150.
    return layout.zeroRow - y * layout.scale;
}

double columnOfTime(const PhasorLayout& layout, double t) {
    return layout.waveLeft +
           (t - layout.start) / layout.period * (layout.waveRight - layout.waveLeft);
}

double timeOfColumn(const PhasorLayout& layout, int column) {
    // The inverse of columnOfTime. The period, a double, is multiplied in first, so no integer
    // division drops the fraction: 265 columns into a wave 530 wide is start + period / 2.
    return layout.start +
           layout.period * (column - layout.waveLeft) / (layout.waveRight - layout.waveLeft);
}

int pixel(double value) {
    return static_cast<int>(std::lround(value));
}

void drawLabel(int x, int y, double value, bool inPi) {
    char label[24];
    std::snprintf(label, sizeof label, "%.4g", value);
    drawText(x, y, inPi ? timeLabel(value, true).c_str() : label);
}

void drawWaveAxes(const PhasorLayout& layout, double bound) {
    const int tick = kTickLength * textScale();
    setDrawColor(kAxisColour);
    const int zero = pixel(layout.zeroRow);
    drawLine(layout.waveLeft, zero, layout.waveRight, zero);
    drawLine(layout.waveLeft, pixel(rowOf(layout, bound)), layout.waveLeft,
             pixel(rowOf(layout, -bound)));
    setDrawColor(kCircleColour);
    drawLine(0, zero, layout.waveLeft - kGap / 2, zero);  // 0 under the chain too
    setDrawColor(kLabelColour);
    for (const double y : {-bound, bound}) {
        const int row = pixel(rowOf(layout, y));
        drawLine(layout.waveLeft - tick, row, layout.waveLeft, row);
        char label[24];
        std::snprintf(label, sizeof label, "%.4g", y);
        // Ends the label one tick short of the tick mark, whatever its length, by counting a text
        // cell for each character.
        drawText(layout.waveLeft - 2 * tick - static_cast<int>(std::strlen(label)) * textCell(),
                 row - textCell() / 2, label);
    }
    for (int half = 0; half <= 2; ++half) {
        // Start, middle and end of the period: from 0 with period 2, the ticks are at 0, 1 and 2.
        const double t = layout.start + layout.period * half / 2.0;
        const int column = pixel(columnOfTime(layout, t));
        drawLine(column, zero, column, zero + tick);
        drawLabel(column - textCell(), zero + 2 * tick, t, layout.inPi);
    }
}

}  // namespace

double phasorPeriod(const SeriesChoice& choice) {
    const double width = choice.interval.end - choice.interval.start;
    // For a kind other than full the interval counts as half a period: [0, 3] gives 3 for full and
    // 6 otherwise.
    return choice.kind == SeriesKind::full ? width : 2.0 * width;
}

double phasorTime(const SeriesChoice& choice, double fraction) {
    return choice.interval.start + fraction * phasorPeriod(choice);
}

int phasorWaveTop(const PlotFrame& window) {
    // The 3 / 8 cap takes over in low windows: at text scale 1, a height of 600 gives 170 pixels,
    // but 240 gives 90.
    return window.top + std::min(kTop * textScale(), (window.bottom - window.top) * 3 / 8);
}

void drawPhasorScene(const PlotFrame& window, const PlotFrame& curves, const SeriesChoice& choice,
                     const ComputedSeries& series, int n, double fraction, int dotSize) {
    clearScreen();
    const FourierSeries& s = series.coefficients;
    double reach = 0.0;  // the chain's longest, from its start
    for (int k = 1; k <= n; ++k) {
        reach += phasorOf(s, k).amplitude;
    }
    // No sum of the turning terms can pass the sum of their amplitudes, so this holds the whole
    // chain in every position. With a_0 = 1 and amplitudes 0.6 and 0.2 it is at least 0.5 + 0.8 =
    // 1.3.
    const double bound = std::max(curves.yMax, std::abs(s.a[0] * 0.5) + reach);
    const int width = window.right - window.left;
    // Multiplied before dividing, since 2 / 5 alone is 0 in integers; a width of 1000 gives 400.
    const int chainWidth = width * kChainShareTimes / kChainShareOfWidth;
    PhasorLayout layout{};
    const int scale = textScale();
    // The wave keeps at least half the height, whatever the text's size.
    const int height = window.bottom - window.top;
    layout.top = phasorWaveTop(window);
    layout.bottom = window.bottom - std::min(kBottomMargin * scale, height / 8);
    layout.centreColumn = window.left + chainWidth / 2.0;
    layout.zeroRow = (layout.top + layout.bottom) / 2.0;
    const double halfHeight = (layout.bottom - layout.top) / 2.0;
    layout.scale = halfHeight / bound;
    // The scale must also fit the chain stretched out sideways. With halfHeight 200, bound 2,
    // chainWidth 400 and reach 2, the height allows 100 pixels per unit but the width only 188 / 2
    // = 94, so 94 is used. The test avoids dividing by zero when n is 0 or all amplitudes are.
    if (reach > 0.0) {
        layout.scale = std::min(layout.scale, (chainWidth / 2.0 - kChainMargin) / reach);
    }
    layout.waveLeft = window.left + chainWidth + kGap * scale;
    layout.waveRight = window.right - kRightMargin * scale;
    layout.start = choice.interval.start;
    layout.period = phasorPeriod(choice);
    layout.inPi = choice.interval.inPi;
    drawWaveAxes(layout, bound);

    const double t = phasorTime(choice, fraction);
    // Kept unrounded, as the limit for the sum's columns below: a wave from 440 to 970 at fraction
    // 0.5 stops at 705.
    const double shownTo = columnOfTime(layout, t);
    // A value beyond the bound, as a sum where the quadrature fails, is not drawn.
    const auto plot = [&layout, bound, dotSize](int column, double value, int colour) {
        if (std::isfinite(value) && std::abs(value) <= bound) {
            curve_points::setDot(column, pixel(rowOf(layout, value)), colour, dotSize);
        }
    };
    for (int column = layout.waveLeft; column <= layout.waveRight; ++column) {
        plot(column, extensionValue(choice, timeOfColumn(layout, column)), kTargetColour);
    }
    // Drawn after the target, so the sum wins a shared pixel.
    for (int column = layout.waveLeft; column <= layout.waveRight && column <= shownTo; ++column) {
        plot(column, partialSumOf(series, n, timeOfColumn(layout, column)), kSumColour);
    }

    const PhasorChain chain = phasorChainAt(series, n, t);
    const auto columnOfX = [&layout](double x) { return layout.centreColumn + x * layout.scale; };
    setDrawColor(kCircleColour);
    for (int k = 1; k <= n; ++k) {
        const double radius = phasorOf(s, k).amplitude * layout.scale;
        if (radius >= 1.0) {
            // Term k turns about the end of term k - 1, so its circle is centred on point k - 1;
            // the chain needs n + 1 points, from 0 to n.
            drawCircleOutline(columnOfX(chain.x[k - 1]), rowOf(layout, chain.y[k - 1]), radius);
        }
    }
    // A second pass, so that no circle covers a link; terms whose circle was too small to draw
    // still get their link.
    setDrawColor(kLinkColour);
    for (int k = 1; k <= n; ++k) {
        drawLine(pixel(columnOfX(chain.x[k - 1])), pixel(rowOf(layout, chain.y[k - 1])),
                 pixel(columnOfX(chain.x[k])), pixel(rowOf(layout, chain.y[k])));
    }
    const int tipColumn = pixel(columnOfX(chain.x.back()));
    const int tipRow = pixel(rowOf(layout, chain.y.back()));
    setDrawColor(kJoinColour);
    drawLine(tipColumn, tipRow, pixel(shownTo), pixel(rowOf(layout, partialSumOf(series, n, t))));
    setDrawColor(kSumColour);
    drawFilledEllipse(tipColumn, tipRow, kTipRadius, kTipRadius);
    drawFilledEllipse(pixel(shownTo), pixel(rowOf(layout, partialSumOf(series, n, t))), 1, 1);
    setDrawColor(kLabelColour);
}
