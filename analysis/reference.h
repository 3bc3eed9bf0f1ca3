// Reference values of the Fourier coefficients, to judge the Simpson ones by:
// every a_k and b_k of the current target (targets.h), k = 0 ... kMaxHarmonics,
// each to an absolute error of at most kReferenceTolerance, by a method that
// does not depend on the panel width h. The index convention is the series'
// (fourier_series.h): a[0] holds a_0, b[0] is 0.
//
// Each integral is adaptive Gauss-Kronrod quadrature (gauss_kronrod.h) over
// the working interval, split first where the target jumps (the step at 0).
#pragma once

#include <array>

#include "analysis/fourier_series.h"

inline constexpr double kReferenceTolerance = 1e-10;

struct ReferenceCoefficients {
    std::array<double, kCoefficientCapacity> a{};
    std::array<double, kCoefficientCapacity> b{};
};

// For the current target over series' interval, with its period and omega;
// about 10 ms for all 200 values. They do not depend on h, so a caller that
// keeps them computes them once a target.
ReferenceCoefficients referenceCoefficients(const FourierSeries& series);

// How far the series' coefficients a_0 ... a_n and b_1 ... b_n are from the
// reference: the largest difference and its k (the lowest, where two tie to
// within rounding),
// and the largest reference value among them, to weigh it by.
struct CoefficientError {
    double largest = 0.0;
    int k = 0;
    double largestReference = 0.0;
};

CoefficientError largestError(const FourierSeries& series, const ReferenceCoefficients& reference,
                              int n);
