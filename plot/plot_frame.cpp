/*
 * Maps linearly between a frame's world and screen rectangles, with no state beyond the frame
 * passed in. Forward results stay fractional so that callers can test them with insideFrame before
 * pixelOf cuts them to whole pixels.
 */
#include "plot/plot_frame.h"

double toScreenX(const PlotFrame& frame, double x) {
    const double width = static_cast<double>(frame.right - frame.left);
    const double scaled = width * (x - frame.xMin) / (frame.xMax - frame.xMin);
    return scaled + static_cast<double>(frame.left) + 1.0;
}

double toScreenY(const PlotFrame& frame, double y) {
    const double height = static_cast<double>(frame.bottom - frame.top);
    const double scaled = height * (y - frame.yMin) / (frame.yMax - frame.yMin);
    return static_cast<double>(frame.bottom) - scaled + 1.0;
}

double worldXOfColumn(const PlotFrame& frame, int column) {
    const double width = static_cast<double>(frame.right - frame.left);
    // With left 0, column 0 gives an offset of -0.5: its centre lies half a pixel left of xMin,
    // which maps to 1.0.
    const double offset = static_cast<double>(column) + 0.5 - static_cast<double>(frame.left) - 1.0;
    return frame.xMin + offset * (frame.xMax - frame.xMin) / width;
}

double worldYOfRow(const PlotFrame& frame, int row) {
    const double height = static_cast<double>(frame.bottom - frame.top);
    const double offset =
        static_cast<double>(frame.bottom) + 1.0 - (static_cast<double>(row) + 0.5);
    return frame.yMin + offset * (frame.yMax - frame.yMin) / height;
}

int pixelOf(double screen) {
    constexpr double kFarthest = 1073741824.0;  // 2^30 pixels
    // Negated so that NaN is caught here; a plain <= would let it through to +2^30.
    if (!(screen > -kFarthest)) {
        return -static_cast<int>(kFarthest);
    }
    return screen < kFarthest ? static_cast<int>(screen) : static_cast<int>(kFarthest);
}

bool insideFrame(const PlotFrame& frame, double screenX, double screenY) {
    // With left 0 and right 1023, 0.5 passes and truncates to column 0, while 1023.2 fails.
    return static_cast<double>(frame.left) < screenX &&
           screenX < static_cast<double>(frame.right) && static_cast<double>(frame.top) < screenY &&
           screenY < static_cast<double>(frame.bottom);
}
