// A closed curve's length, its samples by arc length along the exact curve,
// and its outline to draw (closed_curve.h).
#pragma once

#include <cstddef>
#include <vector>

#include "analysis/closed_curve.h"

// The curve's length, the closing step included: the sum, in order, of each
// step's. A line's is the std::abs of its span; a curved step's is the sum,
// in order, of 10-point Gauss-Legendre integrals of its speed over pieces of
// t, each halved until its halves agree with it to 1e-15 of the step.
double curveLength(const ClosedCurve& curve);

// m points equally spaced along the curve by arc length, the first at its
// first point: point k at arc length k L / m. On a line, at the share
// (k L / m - start) / span of the way; on a curved step, at the t whose arc
// length from the step's start is what is left, found by Newton's method
// (kept to its piece, halving where a step would leave it), and the step's
// own formula at that t. Precondition: at least two points, a length above
// 0, m > 0.
std::vector<Complex> arcLengthSamples(const ClosedCurve& curve, std::size_t m);

// Points along the curve to draw it by: the points themselves where every
// step is a line, each curved step cut into kOutlinePieces by t. For the
// eye only; the samples above are on the curve.
inline constexpr int kOutlinePieces = 48;
std::vector<Complex> curveOutline(const ClosedCurve& curve);
