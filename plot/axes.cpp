#include "plot/axes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "plot/captions.h"
#include "window/window.h"

namespace {

constexpr int kTickDivisions = 20;  // per axis; division 20, the maximum, gets no tick
constexpr int kAxisColor = 14;
constexpr int kTickColor = 15;
constexpr int kYTickRadiusX = 2;  // pixels: a short horizontal dash across the y axis
constexpr int kYTickRadiusY = 1;
constexpr int kXTickRadiusX = 1;  // pixels: a short vertical dash across the x axis
constexpr int kXTickRadiusY = 3;
constexpr int kXLabelRise = 10;  // pixels from an x tick's centre up to its label
constexpr int kLabelGap = 2;     // pixels at least between two labels up the axis
constexpr int kStrides[] = {1, 2, 5, 10, 20, 50};
constexpr double kZeroShare = 1e-9;    // of the axis's range: a tick this near 0 is 0
constexpr int kLongestValueLabel = 1;  // cells that matter: a label starts at the axis

// The tick value of division i, rounded through single precision: the labels
// and positions use the rounded value.
double tickValue(double min, double max, int i) {
    const double value =
        (max - min) / static_cast<double>(kTickDivisions) * static_cast<double>(i) + min;
    // A fitted axis's 0 comes out a rounding away from it (-5.55e-17); the
    // demo's is exact.
    if (std::abs(value) < kZeroShare * (max - min)) {
        return 0.0;
    }
    return static_cast<double>(static_cast<float>(value));
}

// Whether a tick mark of radii (rx, ry) at (x, y) would be drawn under caption
// lines: it is left out there.
bool underCaptions(const CaptionBlock* captions, int x, int y, int rx, int ry) {
    return captions != nullptr && x - rx <= captions->right && y - ry <= captions->bottom;
}

// Tick i of the value axis at column, and its label where labelled: the
// demo's at the tick's centre, over it; clear of it, right of its dash and
// centred on its row.
void drawValueTick(const PlotFrame& frame, int column, int i, bool labelled = true,
                   bool clear = false, const CaptionBlock* captions = nullptr) {
    // Holds any "%g" text of a float: at most 12 characters.
    char label[24];
    const double v = tickValue(frame.yMin, frame.yMax, i);
    std::snprintf(label, sizeof label, "%g", v + 0.0);
    const int row = pixelOf(toScreenY(frame, v));
    const int scale = textScale();
    if (!underCaptions(captions, column, row, kYTickRadiusX * scale, kYTickRadiusY * scale)) {
        drawFilledEllipse(column, row, kYTickRadiusX * scale, kYTickRadiusY * scale);
    }
    if (labelled) {
        drawText(clear ? column + (kYTickRadiusX + 1) * scale : column,
                 clear ? row - textCell() / 2 : row, label);
    }
}

// The division that is 0, where 0 is one: the labels count from it, so
// that 0 is labelled.
int zeroDivision(const PlotFrame& frame) {
    for (int i = 0; i < kTickDivisions; ++i) {
        if (tickValue(frame.yMin, frame.yMax, i) == 0.0) {
            return i;
        }
    }
    return 0;
}

// The fewest divisions between two labels up the axis that keep them apart:
// 1, 2, 5 or 10, each of which keeps 0 labelled.
int valueLabelStride(const PlotFrame& frame) {
    const double spacing =
        static_cast<double>(frame.bottom - frame.top) / static_cast<double>(kTickDivisions);
    return std::min(labelStride(spacing, textCell() + kLabelGap * textScale()), kTickDivisions / 2);
}

}  // namespace

int labelStride(double spacing, int needed) {
    const int* found = std::find_if(std::begin(kStrides), std::end(kStrides),
                                    [&](int stride) { return spacing * stride >= needed; });
    return found != std::end(kStrides) ? *found : kStrides[std::size(kStrides) - 1];
}

void drawTimeTick(int column, int axisRow, const char* label, const CaptionBlock* captions) {
    const int scale = textScale();
    if (underCaptions(captions, column, axisRow, kXTickRadiusX * scale, kXTickRadiusY * scale)) {
        return;
    }
    drawFilledEllipse(column, axisRow, kXTickRadiusX * scale, kXTickRadiusY * scale);
    // Outside the demo's axes the label stands clear above the tick's dash.
    const int row = captions == nullptr ? axisRow - kXLabelRise * scale
                                        : axisRow - (kXTickRadiusY + 1) * scale - textCell();
    if (captions == nullptr ||
        !overCaptions(*captions, column, row, static_cast<int>(std::strlen(label)))) {
        drawText(column, row, label);
    }
}

void drawValueTicks(const PlotFrame& frame, int column, const CaptionBlock& captions) {
    const int stride = valueLabelStride(frame);
    // Captions in larger text run across the axis (captions.h): its labels
    // give way beside them.
    const int cell = textCell();
    // Nor do they cross the t axis's labels, over the axis.
    const int scale = textScale();
    const int timeLabels =
        pixelOf(toScreenY(frame, 0.0)) - (kXTickRadiusY + 1) * scale - textCell();
    const int zero = zeroDivision(frame);
    for (int i = 0; i < kTickDivisions; ++i) {
        const int top = pixelOf(toScreenY(frame, tickValue(frame.yMin, frame.yMax, i))) - cell / 2;
        const bool crossesTime = i != zero && top < timeLabels + cell && timeLabels < top + cell;
        // A label cut off by the frame's edge is left out.
        drawValueTick(frame, column, i,
                      (i - zero) % stride == 0 &&
                          !overCaptions(captions, column, top, kLongestValueLabel) &&
                          top >= frame.top && top + cell <= frame.bottom + 1 && !crossesTime,
                      true, &captions);
    }
}

void drawAxes(const PlotFrame& frame) {
    char label[24];
    const int originColumn = pixelOf(toScreenX(frame, 0.0));
    const int originRow = pixelOf(toScreenY(frame, 0.0));

    setDrawColor(kAxisColor);
    drawLine(originColumn, frame.top, originColumn, frame.bottom);
    // One row above the origin's row, where the marks are centred.
    drawLine(frame.left, originRow - 1, frame.right, originRow - 1);

    setDrawColor(kTickColor);
    for (int i = 0; i < kTickDivisions; ++i) {
        drawValueTick(frame, originColumn, i);
        if (i % 2 == 1) {
            const double u = tickValue(frame.xMin, frame.xMax, i);
            std::snprintf(label, sizeof label, "%g", u);
            drawTimeTick(pixelOf(toScreenX(frame, u)), originRow, label);
        }
    }
}
