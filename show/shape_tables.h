// The tables of a shape's series, as CSV: its circles' coefficients, which
// fourier-export prints and K saves, the L2 error against the circles, and
// its points, which W saves of a drawing. Each curve of the shape (a subpath
// of its own) has a chain of its own; where there are several, a first
// column, path, counts them from 1.
#pragma once

#include <string>
#include <vector>

#include "analysis/closed_curve.h"

// n,re_c_n,im_c_n,radius,phase: the centre, n = 0, then the first circles
// turning circles as the chain has them, largest first or by frequency
// (1, -1, 2, -2, ...); phase in radians.
std::string shapeCoefficientsTable(const std::vector<ClosedCurve>& curves, int circles,
                                   CircleOrder order = CircleOrder::radius);
// The same of chains worked out already, each in its order (work.h keeps the
// shape's).
std::string chainsTable(const std::vector<std::vector<Epicycle>>& chains, int circles);

// circles,l2_error,relative_l2_error for 0 ... circles turning circles, in
// that order, against the curve's samples: the error, and its share of the
// curve's RMS radius about its centre (the error with no circle).
std::string shapeConvergenceTable(const std::vector<ClosedCurve>& curves, int circles,
                                  CircleOrder order = CircleOrder::radius);

// x,y: each curve's points, as --points reads one back.
std::string shapePointsTable(const std::vector<ClosedCurve>& curves);
