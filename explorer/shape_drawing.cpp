/*
 * Gathers pointer events into strokes and turns them into a link code with its curves. The frame
 * given to drawShapePointer should be shapeDrawingFrame's, since that maps pixels to the drawing's
 * world.
 */
#include "explorer/shape_drawing.h"

#include <algorithm>

#include "analysis/drawn_shape.h"
#include "i18n/words.h"
#include "plot/captions.h"
#include "plot/epicycle_scene.h"
#include "window/keys.h"

PlotFrame shapeDrawingFrame(const PlotFrame& window) {
    return epicycleFrame(window, {{Complex(-1.0, -1.0), Complex(1.0, 1.0)}},
                         captionRow(kShapeDrawingLines));
}

bool drawShapePointer(ShapeDrawing& drawing, const PlotFrame& frame, int code, int x, int y) {
    const Complex at(worldXOfColumn(frame, std::clamp(x, frame.left, frame.right)),
                     worldYOfRow(frame, std::clamp(y, frame.top, frame.bottom)));
    if (code == kPointerPress) {
        drawing.pressed = true;
        drawing.strokes.push_back({at});
        return true;
    }
    if (!drawing.pressed || (code != kPointerMove && code != kPointerRelease)) {
        return false;
    }
    // A release still adds its own point; it ends the stroke even where that point repeats the
    // last and false is returned.
    drawing.pressed = code == kPointerMove;
    std::vector<Complex>& stroke = drawing.strokes.back();
    if (stroke.back() == at) {
        return false;
    }
    stroke.push_back(at);
    return true;
}

bool finishShapeDrawing(const ShapeDrawing& drawing, std::string& code,
                        std::vector<ClosedCurve>& curves, std::string& error) {
    code = shapeCode(drawing.strokes);
    // The curves are read back from the code, not taken from the strokes, so both agree.
    if (!curvesOfShapeCode(code, curves)) {
        error = toSay("draw a stroke first: press, move and let go");
        return false;
    }
    return true;
}
