// An SVG path's data (its `d`), as the SVG 1.1 grammar gives it, read into
// closed curves (closed_curve.h): every command, M L H V C S Q T A Z, in its
// absolute and relative forms, with the implicit repeats (pairs after an M
// are lines), the arcs' flags written without separators, and numbers as
// "1e-3", ".5", "-.5.5". Each subpath is one curve, closed by a line back to
// its start; its Bezier curves and arcs are steps of the curve as they are
// (closed_curve.h), an arc's radii scaled up where they are too small to
// join its ends, as SVG scales them.
//
// Coordinates are the file's user units as written (y down); the caller
// applies transforms and turns y up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/said.h"

inline constexpr std::size_t kMostPathCommands = 100000;

struct PathError {
    std::size_t column = 0;  // from 1, in the path's data
    std::string what;        // in English: saidText(said)
    Saying said = {};
};

// Appends the path's subpaths to curves; false, with where and what, at the
// first thing that is not the grammar's, a coordinate beyond
// kLargestCoordinate or not finite, or more than kMostPathCommands commands.
// A subpath of one point, or of no length, is left out.
bool readPathData(const std::string& data, std::vector<ClosedCurve>& curves, PathError& error);
