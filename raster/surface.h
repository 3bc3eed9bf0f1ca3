// The drawing surface: a palette picture of width x height pixels, one byte per
// pixel, row-major from the top-left corner, each byte a palette index 0 ... 15.
//
// The paint functions take any int coordinates and radii and any colour
// (palette.h). Whatever falls outside the picture is dropped, and each call
// costs time bounded by the picture's size, however far off it the shape lies.
// Nothing here touches a window; both window backends draw through these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height palette indices
};

// Makes the picture width x height (negative sizes count as 0), all colour 0.
void resizeSurface(Surface& surface, int width, int height);

void fillSurface(Surface& surface, int colour);

// The pixel's palette index; 0 for a point outside the picture.
std::uint8_t pixelAt(const Surface& surface, int x, int y);

void paintPixel(Surface& surface, int x, int y, int colour);

// Bresenham's line: both end points are drawn, and at a step that lies exactly
// half-way between two pixels the one nearer the end point is taken.
void paintLine(Surface& surface, int x1, int y1, int x2, int y2, int colour);

// Every pixel at offset (dx, dy) from the centre with (dx/rx)^2 + (dy/ry)^2 <= 1,
// evaluated exactly in integers. Negative radii count by their magnitude; a zero
// radius leaves the segment |dy| <= ry (rx = 0) or |dx| <= rx (ry = 0).
void paintFilledEllipse(Surface& surface, int cx, int cy, int rx, int ry, int colour);

// The NUL-terminated UTF-8 text as text_layout.h lays it out, (x, y) the
// top-left corner of its first cell: ASCII in the 8x8 font, a cell a
// character; the built-in glyphs past it (glyphs.h) a cell or two; a
// character with none as '?', and a byte that begins no UTF-8 character as
// that byte's 8x8 glyph. A line with a tall glyph is kTallGlyphRows high,
// its 8x8 glyphs dropped to the tall ones' baseline; one without is 8 high,
// as ASCII has always been. Only set glyph pixels are painted; the
// background shows through. At scale s (1 or more) each glyph pixel is an
// s x s square, and a cell is 8 s pixels wide.
void paintText(Surface& surface, int x, int y, const char* text, int colour, int scale = 1);
