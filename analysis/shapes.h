// The built-in closed shapes that circles draw (closed_curve.h), of the
// project's own making, y up, about the origin within [-1.1, 1.1]: a
// square, a five-pointed star, a heart and the letter f. A row each.
#pragma once

#include <vector>

#include "analysis/closed_curve.h"

enum class Shape { square, star, heart, letterF };

struct ShapeRow {
    Shape shape;
    const char* token;  // as links, lessons and command lines name it
    const char* name;   // as its caption names it
    ClosedCurve (*curve)();
};

const std::vector<ShapeRow>& shapeRows();

const ShapeRow& shapeRow(Shape shape);

// The row named by token, or nullptr.
const ShapeRow* shapeOfToken(const char* token);
