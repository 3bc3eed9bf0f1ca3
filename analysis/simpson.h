// The composite Simpson rule over [t0, t1] with panel width h.
//
// End nodes weigh 1, panel midpoints 4, inner panel boundaries 2 (taken as
// g + g); the weighted sum is multiplied by h / 6. The panels are counted
// first, as (t1 - t0) / h rounded, and the 2 * panels - 1 interior nodes are
// t0 + h/2, then each the previous one plus h/2, so the rounding of every
// addition carries on. For [-1, 1] and h = 0.05 the 40th node is 6.04e-16,
// not 0, and the 79th is 0.9750000000000012: 81 nodes, weights adding to 240.
//
// The count, not a comparison with t1, ends the sum: where the additions land
// just short of t1 (h = 0.025, 0.0125 or 0.2 on [-1, 1]), a test "t < t1"
// would take one node too many.
//
// g is called at t0, then t1, then each interior node from left to right, once
// each, the same on every call with the same bounds and h: a caller may keep
// the values by their position.
//
// Precondition: t0 < t1, and (t1 - t0) / h a whole number of panels.
#pragma once

#include <cmath>

template <typename Integrand>
double simpsonIntegral(double t0, double t1, double h, Integrand g) {
    const double spacing = h * 0.5;
    const long interiorNodes = 2 * std::lround((t1 - t0) / h) - 1;
    double sum = g(t0) + g(t1);
    double t = t0;
    for (long k = 1; k <= interiorNodes; ++k) {
        t = t + spacing;
        const double value = g(t);
        const double weighted = k % 2 == 1 ? 4.0 * value : value + value;
        sum = weighted + sum;
    }
    return h / 6.0 * sum;
}
