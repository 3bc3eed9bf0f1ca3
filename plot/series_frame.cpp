#include "plot/series_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "plot/axes.h"
#include "window/window.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDemoValueSize = 3.0;  // the demo's frame: -3 ... 3
constexpr double kPeriodsEachSide = 2.0;
constexpr double kGibbsShare = 0.09;  // of a jump: a partial sum's overshoot, at most
constexpr int kValueSamples = 2049;   // of f over the interval, for its size
// Of the extension's range, each side, fitted: the sums' overshoot and a margin.
constexpr double kFitMargin = kGibbsShare + 0.06;
constexpr double kValueDivisions = 20.0;  // as the value axis's ticks (axes.cpp)

constexpr std::array<double, 10> kRoundSizes{1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0};
constexpr int kLabelGap = 8;    // pixels between two labels across, at text scale 1
constexpr int kAxisColor = 14;  // as the demo's axes
constexpr int kTickColor = 15;
constexpr int kDemoColumns = 1023;  // right - left of the demo's window frame
constexpr int kDemoRows = 767;
constexpr char kPiGlyph = '\xE3';  // pi in the font's own characters

// The range of values the extension takes (f, and -f for a sine series'
// odd extension) with 0 in it, from kValueSamples samples over the interval.
void extensionRange(const SeriesChoice& choice, double& lowest, double& highest) {
    const Interval& interval = choice.interval;
    lowest = 0.0;
    highest = 0.0;
    for (int i = 0; i < kValueSamples; ++i) {
        const double t =
            (interval.start * (kValueSamples - 1 - i) + interval.end * i) / (kValueSamples - 1);
        const double f = functionValue(choice.function, t);
        if (std::isfinite(f)) {
            lowest = std::min(lowest, f);
            highest = std::max(highest, f);
        }
    }
    if (choice.kind == SeriesKind::sine) {
        lowest = std::min(lowest, -highest);
        highest = -lowest;
    }
}

// The value axis fitted to the extension and its sums' overshoot, 0 in
// view: its 20 divisions the least round step (kRoundSizes times a power of
// ten) that covers it from a multiple of the step, centred where that covers,
// so that every tick is a round number.
void fitValues(const SeriesChoice& choice, double& yMin, double& yMax) {
    double lowest = 0.0;
    double highest = 0.0;
    extensionRange(choice, lowest, highest);
    double span = highest - lowest;
    if (!(span > 0.0) || !std::isfinite(span)) {
        span = 1.0;
    }
    const double low = lowest - kFitMargin * span;
    const double high = highest + kFitMargin * span;
    double decade = std::pow(10.0, std::floor(std::log10((high - low) / kValueDivisions)));
    for (int tries = 0; tries < 3; ++tries) {
        for (const double step : kRoundSizes) {
            const double size = step * decade;
            const double centred =
                std::round((low + high) / (2.0 * size)) * size - 0.5 * kValueDivisions * size;
            const std::array<double, 2> starts{centred, std::floor(low / size) * size};
            const auto covers = std::find_if(starts.begin(), starts.end(), [&](double from) {
                return from <= low && from + kValueDivisions * size >= high;
            });
            if (covers != starts.end()) {
                yMin = *covers;
                yMax = *covers + kValueDivisions * size;
                return;
            }
        }
        decade *= 10.0;
    }
    yMin = low;
    yMax = high;
}

double periodOf(const SeriesChoice& choice) {
    const double width = choice.interval.end - choice.interval.start;
    return choice.kind == SeriesKind::full ? width : 2.0 * width;
}

// "3(pi)/2" for 3 pi / 2, and so on, for k halves of pi.
std::string piLabel(long k) {
    if (k == 0) {
        return "0";
    }
    const bool whole = k % 2 == 0;
    const long count = whole ? k / 2 : k;
    std::string label = count == 1 ? "" : count == -1 ? "-" : std::to_string(count);
    label += kPiGlyph;
    return whole ? label : label + "/2";
}

std::string decimalLabel(double value) {
    char label[32];
    std::snprintf(label, sizeof label, "%g", value + 0.0);
    return label;
}

std::string labelOf(double value, bool inPi) {
    return inPi ? piLabel(std::lround(value / (kPi / 2.0))) : decimalLabel(value);
}

struct Span {
    int from;
    int to;  // past the last pixel
};

// Whether a label would touch one already placed, or run across the value
// axis at column axis: it may start there, as the value axis's own do.
bool overlaps(const std::vector<Span>& taken, int axis, Span span) {
    const int gap = kLabelGap * textScale();
    if (span.from < axis && span.to + gap > axis) {
        return true;
    }
    return std::any_of(taken.begin(), taken.end(), [span, gap](const Span& other) {
        return span.from < other.to + gap && other.from < span.to + gap;
    });
}

Span spanOf(const PlotFrame& frame, double value, const std::string& label) {
    const int column = pixelOf(toScreenX(frame, value));
    return {column, column + static_cast<int>(label.size()) * textCell()};
}

}  // namespace

std::string timeLabel(double value, bool inPi) {
    const double halves = value / (kPi / 2.0);
    return inPi && std::abs(halves - std::round(halves)) <= 1e-9 * std::max(1.0, std::abs(halves))
               ? labelOf(value, true)
               : labelOf(value, false);
}

int valueAxisColumn(const PlotFrame& frame, const Interval& interval) {
    const double at = frame.xMin < 0.0 && 0.0 < frame.xMax ? 0.0 : interval.start;
    return pixelOf(toScreenX(frame, at));
}

PlotFrame seriesFrame(const PlotFrame& window, const SeriesChoice& choice) {
    const Interval& interval = choice.interval;
    const double centre = 0.5 * (interval.start + interval.end);
    const double reach = kPeriodsEachSide * periodOf(choice);
    PlotFrame frame = window;
    frame.xMin = centre - reach;  // [-1, 1] as a full series: 0 - 4, the demo's -4 exactly
    frame.xMax = centre + reach;
    // The demo's four on its interval keep its -3 ... 3, at any size (their
    // values and overshoot stay within 1.2); every other function has an
    // axis that fits it.
    if (choice.function.source == FunctionSource::builtin && isDemoInterval(interval) &&
        choice.kind == SeriesKind::full) {
        frame.yMin = -kDemoValueSize;
        frame.yMax = kDemoValueSize;
    } else {
        fitValues(choice, frame.yMin, frame.yMax);
    }
    return frame;
}

PlotFrame drawingFrame(const PlotFrame& seriesFrame) {
    PlotFrame frame = seriesFrame;
    frame.yMin = -kDemoValueSize;
    frame.yMax = kDemoValueSize;
    return frame;
}

std::vector<AxisTick> intervalTicks(const PlotFrame& frame, const Interval& interval) {
    std::vector<AxisTick> ticks;
    std::vector<Span> taken;
    const int axis = valueAxisColumn(frame, interval);
    // The ends first: they are the interval's own.
    for (const double end : {interval.start, interval.end}) {
        const std::string label = labelOf(end, interval.inPi);
        if (end > frame.xMin && end < frame.xMax && end != 0.0 &&
            !overlaps(taken, axis, spanOf(frame, end, label))) {
            ticks.push_back({end, label});
            taken.push_back(spanOf(frame, end, label));
        }
    }
    // The finest step whose labels keep apart: 1, 2 or 5 times a power of ten,
    // or a power of two times pi / 2.
    const double pixelsPerUnit = (frame.right - frame.left) / (frame.xMax - frame.xMin);
    const auto widestLabel = [&](double step) {
        std::size_t widest = 0;
        for (double k = std::ceil(frame.xMin / step); k * step < frame.xMax; ++k) {
            widest = std::max(widest, labelOf(k * step, interval.inPi).size());
        }
        return static_cast<double>(widest) * textCell();
    };
    const int labelGap = kLabelGap * textScale();
    double step = 0.0;
    if (interval.inPi) {
        for (step = kPi / 2.0; step * pixelsPerUnit < widestLabel(step) + labelGap;) {
            step *= 2.0;
        }
    } else {
        const double decade =
            std::pow(10.0, std::floor(std::log10(1e-3 * (frame.xMax - frame.xMin))));
        for (int i = 0;; ++i) {
            step = decade * std::pow(10.0, i / 3) * std::array<double, 3>{1.0, 2.0, 5.0}[i % 3];
            // Every label is a character at least: steps too fine for one are
            // passed over without writing thousands of labels.
            const double room = step * pixelsPerUnit;
            if (room >= textCell() + labelGap && room >= widestLabel(step) + labelGap) {
                break;
            }
        }
    }
    for (double k = std::ceil(frame.xMin / step); k * step < frame.xMax; ++k) {
        const double value = k * step;
        const std::string label = labelOf(value, interval.inPi);
        if (k != 0.0 && !overlaps(taken, axis, spanOf(frame, value, label))) {
            ticks.push_back({value, label});
            taken.push_back(spanOf(frame, value, label));
        }
    }
    std::sort(ticks.begin(), ticks.end(),
              [](const AxisTick& a, const AxisTick& b) { return a.value < b.value; });
    return ticks;
}

void drawSeriesAxes(const PlotFrame& frame, const Interval& interval,
                    const CaptionBlock& captions) {
    // The demo's own axes in its own window; at any other size the labels
    // are placed for the room there is.
    if (isDemoInterval(interval) && frame.xMin == -4.0 && frame.xMax == 4.0 &&
        frame.yMin == -kDemoValueSize && frame.yMax == kDemoValueSize && textScale() == 1 &&
        frame.right - frame.left == kDemoColumns && frame.bottom - frame.top == kDemoRows) {
        drawAxes(frame);
        return;
    }
    const int column = valueAxisColumn(frame, interval);
    const int row = pixelOf(toScreenY(frame, 0.0));
    setDrawColor(kAxisColor);
    drawLine(column, frame.top, column, frame.bottom);
    drawLine(frame.left, row - 1, frame.right, row - 1);
    setDrawColor(kTickColor);
    drawValueTicks(frame, column, captions);
    for (const AxisTick& tick : intervalTicks(frame, interval)) {
        drawTimeTick(pixelOf(toScreenX(frame, tick.value)), row, tick.label.c_str(), &captions);
    }
}
