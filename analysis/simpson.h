// The composite Simpson rule over [t0, t1] with panel width h.
//
// End nodes weigh 1, panel midpoints 4, inner panel boundaries 2 (taken as
// g + g); the weighted sum is multiplied by h / 6. The interior nodes are
// t0 + h/2, then each the previous one plus h/2, so the rounding of every
// addition carries on, and the first node not below t1 ends the sum. For
// [-1, 1] and h = 0.05 the 40th node is 6.04e-16, not 0, and the node after
// the 79th, 1.000000000000001, is not below 1: 81 nodes, weights adding to 240.
//
// Precondition: t0 < t1, and (t1 - t0) / h a whole number of panels.
#pragma once

template <typename Integrand>
double simpsonIntegral(double t0, double t1, double h, Integrand g) {
    const double spacing = h * 0.5;
    double sum = g(t0) + g(t1);
    int k = 1;
    for (double t = t0 + spacing; t < t1; t = t + spacing, ++k) {
        const double value = g(t);
        const double weighted = k % 2 == 1 ? 4.0 * value : value + value;
        sum = weighted + sum;
    }
    return h / 6.0 * sum;
}
