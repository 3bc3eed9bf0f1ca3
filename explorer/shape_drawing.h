// Drawing a closed shape with the pointer, stroke by stroke: each press
// starts a stroke and each move adds the point under it; a stroke closes by
// a straight line back to its start. Points are kept in the drawing's own
// world, a square of side 2 about the origin fitted under the caption
// lines, so that a window resized mid-drawing keeps them. Pure: nothing
// here draws.
#pragma once

#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "plot/plot_frame.h"

struct ShapeDrawing {
    bool open = false;
    std::vector<std::vector<Complex>> strokes;
    bool pressed = false;
    std::string message;  // why the last Enter did not finish, or ""
};

inline constexpr int kShapeDrawingLines = 2;  // caption lines over it: what to do, and why not

// The drawing's world within window: x right, y up, [-1, 1] both ways and
// more where the window is longer, under its caption lines.
PlotFrame shapeDrawingFrame(const PlotFrame& window);

// A pointer event (keys.h) at picture pixel (x, y), held within the frame.
// True when a point was added.
bool drawShapePointer(ShapeDrawing& drawing, const PlotFrame& frame, int code, int x, int y);

// The drawing's link code and the curves it gives (analysis/drawn_shape.h),
// the shape used being the one the link carries; false, with why, where no
// stroke has two points apart.
bool finishShapeDrawing(const ShapeDrawing& drawing, std::string& code,
                        std::vector<ClosedCurve>& curves, std::string& error);
