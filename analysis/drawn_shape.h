// A shape drawn by hand as strokes, each closed by a straight line back to
// its start, written for a link: every point on a grid of kShapeLevels steps
// over the larger side of the strokes' box, two digits (link_digits.h) for x
// and two for y, a stroke's points in order, the strokes apart by '.'. The
// box's place and size are not kept: the epicycles fit a shape to the
// picture, so the grid's units, 0 ... 1 over the larger side, draw the same.
//
// A code is at most kLongestShapeCode characters: where the points would
// write more, each stroke is thinned (Ramer-Douglas-Peucker on the grid) at
// a tolerance of 1, 2, 4, ... steps until the whole fits, so that corners
// stay and straight runs lose their points first.
//
// It begins with kShapeCodeMark and two digits each for the length of what
// follows and for a check of it (Fletcher's two sums of its digits, mod 64),
// so that a link cut short, or a digit changed, is told and not drawn. A
// code without the mark, as links had before, is read as it is.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/closed_curve.h"

inline constexpr int kShapeLevels = 4096;
inline constexpr std::size_t kLongestShapeCode = 2048;  // characters: 2 KB
inline constexpr char kShapeCodeMark = '~';

// The strokes' code, "" where no stroke has two points apart on the grid.
std::string shapeCode(const std::vector<std::vector<Complex>>& strokes);

// The code's strokes, a closed curve each, in the grid's units; cut for a
// code whose length or check is not its own; wrong for one that is not a
// code: not in the digits, a stroke of fewer than two points apart, nothing
// at all, or longer than kLongestShapeCode.
enum class ShapeCodeRead { read, cut, wrong };
ShapeCodeRead readShapeCode(const std::string& code, std::vector<ClosedCurve>& curves);
inline bool curvesOfShapeCode(const std::string& code, std::vector<ClosedCurve>& curves) {
    return readShapeCode(code, curves) == ShapeCodeRead::read;
}
