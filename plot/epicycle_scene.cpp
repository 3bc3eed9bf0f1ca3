#include "plot/epicycle_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plot/circle_outline.h"
#include "window/window.h"

namespace {

constexpr double kMargin = 0.15;  // of the shape's larger side, round it
constexpr int kShapeColour = 4;   // faint, behind
constexpr int kCircleColour = 8;
constexpr int kRadiusColour = 15;
constexpr int kTrailColour = 10;
constexpr int kTipColour = 14;
constexpr int kTipRadius = 3;              // pixels
constexpr double kLeastDrawnRadius = 1.0;  // pixels: a smaller circle is its radius alone
constexpr double kOffHalf = 0.25;          // pixels: where a zoom puts the tip within its pixel

int pixel(double value) {
    return static_cast<int>(std::lround(value));
}

double columnOf(const PlotFrame& frame, Complex z) {
    return toScreenX(frame, z.real());
}

double rowOf(const PlotFrame& frame, Complex z) {
    return toScreenY(frame, z.imag());
}

void drawPolyline(const PlotFrame& frame, const std::vector<Complex>& points, bool closed) {
    for (std::size_t i = 1; i < points.size() + (closed ? 1 : 0); ++i) {
        const Complex from = points[i - 1];
        const Complex to = points[i % points.size()];
        drawLine(pixel(columnOf(frame, from)), pixel(rowOf(frame, from)),
                 pixel(columnOf(frame, to)), pixel(rowOf(frame, to)));
    }
}

}  // namespace

PlotFrame epicycleFrame(const PlotFrame& window, const std::vector<std::vector<Complex>>& shapes,
                        int top) {
    const auto [left, right, low, high, empty] = boxOf(shapes);
    const double side = std::max({right - left, high - low, 1e-9});
    const double columns = window.right - window.left;
    const double rows = window.bottom - top;
    // One scale both ways: the world's pixels per unit, the smaller of the two.
    const double scale = std::min(columns, rows) / (side * (1.0 + 2.0 * kMargin));
    const double halfWidth = columns / scale / 2.0;
    const double halfHeight = rows / scale / 2.0;
    const double cx = (left + right) / 2.0;
    const double cy = (low + high) / 2.0;
    return {cx - halfWidth,
            cx + halfWidth,
            cy - halfHeight,
            cy + halfHeight,
            window.left,
            window.right,
            top,
            window.bottom};
}

PlotFrame zoomedAbout(const PlotFrame& frame, Complex at, double factor) {
    // at lands a quarter pixel past the middle pixel's corner, not on a
    // half, where the last bit of at, which the sines of either build may
    // round apart, would choose the pixel.
    const double width = (frame.xMax - frame.xMin) / factor;
    const double height = (frame.yMax - frame.yMin) / factor;
    const double columns = frame.right - frame.left;
    const double rows = frame.bottom - frame.top;
    const double across = (std::floor(columns / 2.0) + kOffHalf) / columns;
    const double up = (std::floor(rows / 2.0) + kOffHalf) / rows;
    const double xMin = at.real() - across * width;
    const double yMin = at.imag() - up * height;
    return {xMin,       xMin + width, yMin,      yMin + height,
            frame.left, frame.right,  frame.top, frame.bottom};
}

namespace {

// The chain from c_0, each circle about the tip of those before it.
void drawChain(const PlotFrame& frame, const std::vector<Epicycle>& chain, int circles, double s) {
    const double pixelsPerUnit = (frame.right - frame.left) / (frame.xMax - frame.xMin);
    const auto count =
        static_cast<std::size_t>(std::clamp(circles, 0, static_cast<int>(chain.size()) - 1));
    Complex at = chain[0].c;
    for (std::size_t i = 1; i <= count; ++i) {
        const double theta = 2.0 * std::numbers::pi * static_cast<double>(chain[i].n) * s;
        const Complex next = at + chain[i].c * Complex(std::cos(theta), std::sin(theta));
        const double radius = std::abs(chain[i].c) * pixelsPerUnit;
        if (radius >= kLeastDrawnRadius) {
            setDrawColor(kCircleColour);
            drawCircleOutlineWithin(frame, columnOf(frame, at), rowOf(frame, at), radius);
        }
        setDrawColor(kRadiusColour);
        drawLine(pixel(columnOf(frame, at)), pixel(rowOf(frame, at)), pixel(columnOf(frame, next)),
                 pixel(rowOf(frame, next)));
        at = next;
    }
    setDrawColor(kTipColour);
    drawFilledEllipse(pixel(columnOf(frame, at)), pixel(rowOf(frame, at)), kTipRadius, kTipRadius);
}

}  // namespace

void drawEpicycleScene(const PlotFrame& frame, const std::vector<EpicycleCurve>& curves,
                       int circles, double s) {
    clearScreen();
    // Every shape and trail first, so that no chain is drawn over by another curve's.
    for (const EpicycleCurve& curve : curves) {
        setDrawColor(kShapeColour);
        drawPolyline(frame, curve.shape, true);
        setDrawColor(kTrailColour);
        drawPolyline(frame, curve.trail, false);
    }
    for (const EpicycleCurve& curve : curves) {
        drawChain(frame, curve.chain, circles, s);
    }
    setDrawColor(kRadiusColour);
}
