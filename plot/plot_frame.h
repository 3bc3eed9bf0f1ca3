// The plot frame: a rectangle of the world plane (x right, y up) shown in a
// rectangle of screen pixels (columns right, rows down).
//
// The mapping is proportional plus one pixel right and one down: world xMin
// lands on column left + 1 and world yMax on row top + 1, so xMax and yMin fall
// one pixel outside the rectangle. A pixel is the truncation toward zero of a
// mapped value; a caller that clips tests the fractional values with
// insideFrame first and truncates only what passes.
//
// Precondition, the builder's duty: xMax != xMin and yMax != yMin.
#pragma once

#include <cstdint>

struct PlotFrame {
    double xMin;
    double xMax;
    double yMin;
    double yMax;
    std::int32_t left;
    std::int32_t right;
    std::int32_t top;
    std::int32_t bottom;
    bool operator==(const PlotFrame&) const = default;
};

// (right - left) * (x - xMin) / (xMax - xMin) + left + 1, in that order.
double toScreenX(const PlotFrame& frame, double x);

// bottom - (bottom - top) * (y - yMin) / (yMax - yMin) + 1, in that order.
double toScreenY(const PlotFrame& frame, double y);

// The world x and y at the centre of a screen pixel: the inverses of the two
// above at column + 0.5 and row + 0.5.
double worldXOfColumn(const PlotFrame& frame, int column);
double worldYOfRow(const PlotFrame& frame, int row);

// A mapped value's pixel: truncated toward zero, as everywhere here; a value
// beyond +-2^30, an infinity or NaN (-2^30) is held there, far off any
// picture, so that no conversion overflows (a tick of a huge frame is
// rounded through float to infinity).
int pixelOf(double screen);

// Strictly inside the screen rectangle; NaN and infinities are outside.
bool insideFrame(const PlotFrame& frame, double screenX, double screenY);
