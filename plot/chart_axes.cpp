#include "plot/chart_axes.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "window/window.h"

namespace {

constexpr int kChartLeft = 100;        // pixels from the frame's left: room for the decades' labels
constexpr int kChartRightMargin = 30;  // pixels
constexpr int kChartTop = 170;         // pixels from the frame's top: under six caption lines
constexpr int kChartBottomMargin = 60;  // pixels: room for the labels across
constexpr int kTickLength = 5;          // pixels
constexpr int kGlyph = 8;               // pixels, the font's cells
constexpr int kAxisColour = 14;
constexpr int kLabelColour = 15;

int textWidth(const char* text) {
    return static_cast<int>(std::strlen(text)) * kGlyph;
}

}  // namespace

ChartBox chartBoxIn(const PlotFrame& frame) {
    return {frame.left + kChartLeft, frame.right - kChartRightMargin, frame.top + kChartTop,
            frame.bottom - kChartBottomMargin};
}

void drawChartAxes(const ChartBox& box) {
    setDrawColor(kAxisColour);
    drawLine(box.left, box.bottom, box.right, box.bottom);
    drawLine(box.left, box.top, box.left, box.bottom);
    setDrawColor(kLabelColour);
}

void drawColumnLabel(const ChartBox& box, int column, int value) {
    char label[16];
    std::snprintf(label, sizeof label, "%d", value);
    drawLine(column, box.bottom, column, box.bottom + kTickLength);
    drawText(column - textWidth(label) / 2, box.bottom + 2 * kTickLength, label);
}

void drawDecadeLabel(const ChartBox& box, int row, int decade) {
    char label[16];
    std::snprintf(label, sizeof label, "%g", std::pow(10.0, decade));
    drawLine(box.left - kTickLength, row, box.left, row);
    drawText(box.left - 2 * kTickLength - textWidth(label), row - kGlyph / 2, label);
}

void drawChartNames(const ChartBox& box, const char* across, const char* title) {
    drawText(box.right - kGlyph, box.bottom + 2 * kTickLength + 2 * kGlyph, across);
    drawText(kGlyph, box.top - 3 * kGlyph, title);
}
