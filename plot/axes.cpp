#include "plot/axes.h"

#include <cstdio>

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

// The tick value of division i, rounded through single precision: the labels
// and positions use the rounded value.
double tickValue(double min, double max, int i) {
    const double value =
        (max - min) / static_cast<double>(kTickDivisions) * static_cast<double>(i) + min;
    return static_cast<double>(static_cast<float>(value));
}

// Tick i of the value axis at column, and its label.
void drawValueTick(const PlotFrame& frame, int column, int i) {
    // Holds any "%g" text of a float: at most 12 characters.
    char label[24];
    const double v = tickValue(frame.yMin, frame.yMax, i);
    std::snprintf(label, sizeof label, "%g", v);
    const int row = static_cast<int>(toScreenY(frame, v));
    drawFilledEllipse(column, row, kYTickRadiusX, kYTickRadiusY);
    drawText(column, row, label);
}

}  // namespace

void drawTimeTick(int column, int axisRow, const char* label) {
    drawFilledEllipse(column, axisRow, kXTickRadiusX, kXTickRadiusY);
    drawText(column, axisRow - kXLabelRise, label);
}

void drawValueTicks(const PlotFrame& frame, int column) {
    for (int i = 0; i < kTickDivisions; ++i) {
        drawValueTick(frame, column, i);
    }
}

void drawAxes(const PlotFrame& frame) {
    char label[24];
    const int originColumn = static_cast<int>(toScreenX(frame, 0.0));
    const int originRow = static_cast<int>(toScreenY(frame, 0.0));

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
            drawTimeTick(static_cast<int>(toScreenX(frame, u)), originRow, label);
        }
    }
}
