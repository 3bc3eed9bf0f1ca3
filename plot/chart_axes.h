// What the coefficient chart and the convergence chart draw alike: a box
// within the frame, under the caption lines and above room for the labels
// across; its yellow axes on the left and bottom; white ticks and labels, one
// across at a column and one for each power of ten up the side; the name of
// the quantity across and the chart's title above it.
#pragma once

#include <vector>

#include "plot/plot_frame.h"

struct ChartBox {
    int left;
    int right;
    int top;
    int bottom;
};

// The caption lines a chart's box is under, at the frame's top.
inline constexpr int kChartCaptionLines = 6;

// At text scale 1 the box of the 1024 x 768 design, in proportion; in larger
// text, under the six caption lines and headRows rows over the box (a
// legend), with its margins in characters.
ChartBox chartBoxIn(const PlotFrame& frame, int headRows = 1);

// The axes, then the drawing colour left at the labels'.
void drawChartAxes(const ChartBox& box);
void drawColumnLabel(const ChartBox& box, int column, int value);
void drawDecadeLabel(const ChartBox& box, int row, int decade);
void drawChartNames(const ChartBox& box, const char* across, const char* title);

// A chart of values against a count, k = 1 ... last, both on log axes: the
// values' axis spans the whole decades lowest ... highest.
struct LogChart {
    ChartBox box;
    int lowest = 0;  // decades
    int highest = 0;
    int last = 1;
};

// The decades that hold the values that are positive and finite, at least
// fewest of them and none below lowestShown; 0 ... fewest where none is.
void fitDecades(LogChart& chart, const std::vector<double>& values, int lowestShown, int fewest);

// The column of k and the row of a value, held within the decades.
int logColumn(const LogChart& chart, int k);
int logRow(const LogChart& chart, double value);

// The decades' labels up the side, thinned where they would touch.
void drawDecadeLabels(const LogChart& chart);

// values[k - 1] at k, k = 1 ... last, a dot each joined to the next, in colour.
void drawLogCurve(const LogChart& chart, const std::vector<double>& values, int colour);
