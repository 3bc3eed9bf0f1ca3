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

void drawCircleOutlineWithin(const PlotFrame& frame, double cx, double cy, double radius) {
    const double halfWidth = (frame.right - frame.left) / 2.0;
    const double halfHeight = (frame.bottom - frame.top) / 2.0;
    const double reach = std::hypot(halfWidth, halfHeight);  // the frame's half-diagonal
    if (radius <= 2.0 * reach) {
        drawCircleOutline(cx, cy, radius);
        return;
    }
    // The arc within the disc round the frame that holds it, by the law of
    // cosines: at angle toward +- half of the centre's direction.
    const double dx = frame.left + halfWidth - cx;
    const double dy = frame.top + halfHeight - cy;
    const double distance = std::hypot(dx, dy);
    if (std::abs(distance - radius) > reach) {
        return;
    }
    const double toward = std::atan2(dy, dx);
    const double cosine =
        (distance * distance + radius * radius - reach * reach) / (2.0 * distance * radius);
    const double half = std::acos(std::clamp(cosine, -1.0, 1.0));
    // Sides as long as keep each within a quarter pixel of the arc: its
    // sagitta, r (1 - cos(a / 2)), about a^2 r / 8 for a side's angle a.
    const double side = std::max<double>(kPixelsPerSide, std::sqrt(2.0 * radius));
    const int sides = std::max(1, static_cast<int>(std::ceil(2.0 * half * radius / side)));
    // Each corner the one before turned by the side's angle: a rotation, in
    // IEEE order, not a sine and cosine a side.
    const double turnCos = std::cos(2.0 * half / sides);
    const double turnSin = std::sin(2.0 * half / sides);
    double ux = std::cos(toward - half);
    double uy = std::sin(toward - half);
    for (int i = 1; i <= sides; ++i) {
        const double vx = ux * turnCos - uy * turnSin;
        const double vy = ux * turnSin + uy * turnCos;
        drawLine(pixel(cx + radius * ux), pixel(cy + radius * uy), pixel(cx + radius * vx),
                 pixel(cy + radius * vy));
        ux = vx;
        uy = vy;
    }
}
