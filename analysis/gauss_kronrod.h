// Adaptive Gauss-Kronrod quadrature: the 15-point Kronrod rule and the 7-point
// Gauss rule it extends (QUADPACK's qk15) on each piece; a piece whose two
// rules differ by more than its share of the tolerance is halved, each half
// getting half the share, down to 2^-50 of the interval, below which a
// double can no longer tell the points apart. The sum is of the Kronrod
// values, whose error on smooth pieces is far below the difference.
//
// Precondition: t0 < t1, tolerance > 0, g finite on [t0, t1].
#pragma once

#include <cmath>

namespace gauss_kronrod {

// Nodes from the outside in; the Gauss rule's are those at odd places.
inline constexpr double kNodes[8] = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0,
};
inline constexpr double kKronrodWeights[8] = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714,
};
inline constexpr double kGaussWeights[4] = {
    0.129484966168869693270611432679082,
    0.279705391489276667901467771423780,
    0.381830050505118944950369775488975,
    0.417959183673469387755102040816327,
};
inline constexpr int kDeepest = 50;

template <typename Integrand>
double refine(double t0, double t1, double tolerance, const Integrand& g, int depth) {
    const double middle = 0.5 * (t0 + t1);
    const double half = 0.5 * (t1 - t0);
    const double centre = g(middle);
    double kronrod = centre * kKronrodWeights[7];
    double gauss = centre * kGaussWeights[3];
    for (int i = 0; i < 7; ++i) {
        const double offset = half * kNodes[i];
        const double sum = g(middle - offset) + g(middle + offset);
        kronrod += kKronrodWeights[i] * sum;
        if (i % 2 == 1) {
            gauss += kGaussWeights[i / 2] * sum;
        }
    }
    if (std::abs(kronrod - gauss) * half <= tolerance || depth == kDeepest) {
        return kronrod * half;
    }
    return refine(t0, middle, 0.5 * tolerance, g, depth + 1) +
           refine(middle, t1, 0.5 * tolerance, g, depth + 1);
}

}  // namespace gauss_kronrod

template <typename Integrand>
double adaptiveIntegral(double t0, double t1, double tolerance, Integrand g) {
    return gauss_kronrod::refine(t0, t1, tolerance, g, 0);
}
