#include "plot/circle_outline.h"

#include <algorithm>
#include <cmath>

#include "window/window.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kFewestCircleSides = 16;
constexpr int kMostCircleSides = 128;
constexpr int kPixelsPerSide = 3;  // about

int pixel(double value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

void drawCircleOutline(double cx, double cy, double radius) {
    const int sides = std::clamp(static_cast<int>(kTwoPi * radius / kPixelsPerSide),
                                 kFewestCircleSides, kMostCircleSides);
    double x = cx + radius;
    double y = cy;
    for (int i = 1; i <= sides; ++i) {
        const double angle = kTwoPi * i / sides;
        const double nx = cx + radius * std::cos(angle);
        const double ny = cy + radius * std::sin(angle);
        drawLine(pixel(x), pixel(y), pixel(nx), pixel(ny));
        x = nx;
        y = ny;
    }
}
