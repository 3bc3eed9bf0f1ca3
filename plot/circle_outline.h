// A circle's outline in the drawing colour in force, as a polygon of
// 16 ... 128 sides about 3 pixels long, its corners rounded to the nearest
// pixel: the phasors' and the epicycles' circles.
#pragma once

#include "plot/plot_frame.h"

void drawCircleOutline(double cx, double cy, double radius);

// The same within the frame's pixels; a circle larger than the frame's
// diagonal, as a zoom makes one, as its arc over the frame alone, in sides
// that keep within a quarter pixel of it, so that it stays round and costs
// no more than the frame's size.
void drawCircleOutlineWithin(const PlotFrame& frame, double cx, double cy, double radius);
