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

bool insideFrame(const PlotFrame& frame, double screenX, double screenY) {
    return static_cast<double>(frame.left) < screenX &&
           screenX < static_cast<double>(frame.right) && static_cast<double>(frame.top) < screenY &&
           screenY < static_cast<double>(frame.bottom);
}
