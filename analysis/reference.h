// Reference values of the Fourier coefficients, to judge the Simpson ones by:
// every a_k and b_k of a function, k = 0 ... kMaxHarmonics, each to an
// absolute error of at most kReferenceTolerance wherever the work allows, by a
// method that does not depend on the panel width h. The index convention is
// the series' (fourier_series.h): a[0] holds a_0, b[0] is 0.
//
// The 199 integrals share one partition of the interval, split first where
// the function is known to jump (the step at 0): adaptive Gauss-Kronrod
// quadrature (gauss_kronrod.h) that halves the piece with the largest error
// bound first, as QUADPACK's qag does, so that f is evaluated once a point for
// all of them. The work has a fixed budget, whatever the function: at most
// kReferencePieceBudget pieces, 15 evaluations of f each. Where the budget
// runs out first (a very fast oscillation, a singularity), or rounding keeps
// the error from falling, the values are the best reached, and errorBound
// says how far they may be off. Nothing here loops without a bound.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "analysis/fourier_series.h"

inline constexpr double kReferenceTolerance = 1e-10;
inline constexpr int kReferencePieceBudget = 1000;  // pieces evaluated, 15 points each

struct ReferenceCoefficients {
    std::array<double, kCoefficientCapacity> a{};
    std::array<double, kCoefficientCapacity> b{};
    // The largest error bound among the values: at most kReferenceTolerance
    // when settled; +infinity where f gave a value that is not finite.
    double errorBound = 0.0;
    bool settled = true;
    int pieces = 0;  // evaluated
};

// For the current target (targets.h) over series' interval, with its period
// and omega.
ReferenceCoefficients referenceCoefficients(const FourierSeries& series);

// What the reference integrates: f times cos and sin of k omega (t - origin)
// over [t0, t1], each integral times scale.
struct ReferenceRange {
    double t0;
    double t1;
    double omega;
    double origin;
    double scale;
};

// The same for the function f over the range, split first at breaks (inside
// it, rising).
ReferenceCoefficients referenceCoefficientsOf(const std::function<double(double)>& f,
                                              const ReferenceRange& range,
                                              const std::vector<double>& breaks);

// How far the series' coefficients a_0 ... a_n and b_1 ... b_n are from the
// reference: the largest difference and its k (the lowest, where two tie to
// within rounding),
// and the largest reference value among them, to weigh it by.
struct CoefficientError {
    double largest = 0.0;
    int k = 0;
    double largestReference = 0.0;
    bool ofB = false;  // the largest is b_k's, not a_k's
};

CoefficientError largestError(const FourierSeries& series, const ReferenceCoefficients& reference,
                              int n);

// The values as a series record, so that the forms (series_forms.h) read
// them as they read a computed series'; only a and b are filled.
FourierSeries referenceSeries(const ReferenceCoefficients& reference);
