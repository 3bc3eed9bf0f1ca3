// The coordinate axes of a plot frame, through the world origin, with tick
// marks and "%g" labels: 20 on the y axis, and 10 on the x axis (the odd ones
// of its 20 divisions). Positions are not clipped; the window layer clips.
//
// Sets the drawing colour to 14 for the axis lines, then 15 for the marks and
// labels, and leaves 15 in force on return. Reads the frame, changes nothing.
#pragma once

#include "plot/captions.h"
#include "plot/plot_frame.h"

void drawAxes(const PlotFrame& frame);

// The value axis's 20 ticks and labels alone, as drawAxes draws them, at
// column; in the drawing colour in force. The marks grow with the text
// scale; the labels are thinned to every 2nd, 5th or 10th tick where they
// would touch, and at a text scale above 1 left out beside the demo's
// caption lines, which then run across the axis.
void drawValueTicks(const PlotFrame& frame, int column, const CaptionBlock& captions);

// A tick across the t axis at column, on the axis's row, and its label above
// it, as drawAxes draws them.
void drawTimeTick(int column, int axisRow, const char* label,
                  const CaptionBlock* captions = nullptr);

// How many labels to step over so that labels every `spacing` pixels stand
// `needed` pixels apart: 1, 2, 5, 10, 20 or 50.
int labelStride(double spacing, int needed);
