#include "analysis/shapes.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "analysis/said.h"

namespace {

constexpr int kStarPoints = 5;
constexpr double kStarInner = 0.381966011250105;  // the inner corners' radius: 1 / phi^2
constexpr int kHeartSamples = 256;
constexpr double kHeartScale = 1.0 / 17.0;  // the curve's 16 and 13 units to within 1

ClosedCurve square() {
    return {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {}};
}

// Its points up, outer and inner corners in turn, anticlockwise.
ClosedCurve star() {
    ClosedCurve curve;
    for (int i = 0; i < 2 * kStarPoints; ++i) {
        const double angle = std::numbers::pi / 2.0 + std::numbers::pi * i / kStarPoints;
        curve.points.push_back(std::polar(i % 2 == 0 ? 1.0 : kStarInner, angle));
    }
    return curve;
}

// x = 16 sin^3 t, y = 13 cos t - 5 cos 2t - 2 cos 3t - cos 4t, scaled.
ClosedCurve heart() {
    ClosedCurve curve;
    for (int i = 0; i < kHeartSamples; ++i) {
        const double t = 2.0 * std::numbers::pi * i / kHeartSamples;
        const double s = std::sin(t);
        const double x = 16.0 * s * s * s;
        const double y = 13.0 * std::cos(t) - 5.0 * std::cos(2.0 * t) - 2.0 * std::cos(3.0 * t) -
                         std::cos(4.0 * t);
        curve.points.push_back({x * kHeartScale, y * kHeartScale});
    }
    return curve;
}

// A lowercase f's outline, its stem, its hook to the right and its bar.
ClosedCurve letterF() {
    return {{{-0.25, -1.0},
             {0.05, -1.0},
             {0.05, 0.3},
             {0.4, 0.3},
             {0.4, 0.55},
             {0.05, 0.55},
             {0.05, 0.7},
             {0.15, 0.8},
             {0.5, 0.8},
             {0.5, 1.05},
             {0.05, 1.05},
             {-0.15, 0.95},
             {-0.25, 0.75},
             {-0.25, 0.55},
             {-0.5, 0.55},
             {-0.5, 0.3},
             {-0.25, 0.3}},
            {}};
}

}  // namespace

const std::vector<ShapeRow>& shapeRows() {
    static const std::vector<ShapeRow> rows{
        {Shape::square, "square", saidAbove("a square"), square},
        {Shape::star, "star", saidAbove("a five-pointed star"), star},
        {Shape::heart, "heart", saidAbove("a heart"), heart},
        {Shape::letterF, "letter-f", saidAbove("the letter f"), letterF},
    };
    return rows;
}

const ShapeRow& shapeRow(Shape shape) {
    return shapeRows()[static_cast<std::size_t>(shape)];
}

const ShapeRow* shapeOfToken(const char* token) {
    for (const ShapeRow& row : shapeRows()) {
        if (std::strcmp(row.token, token) == 0) {
            return &row;
        }
    }
    return nullptr;
}
