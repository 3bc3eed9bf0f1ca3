// The 15-point Kronrod rule and the 7-point Gauss rule it extends, on one
// piece [t0, t1] (QUADPACK's qk15), with QUADPACK's error estimate: the
// difference of the two rules, scaled down where it is already small against
// the integrand's spread about its mean, and never below what rounding leaves
// in the sum. The Kronrod value is the one to use; its error is far below the
// plain difference of the rules on a smooth piece.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace gauss_kronrod {

inline constexpr int kPoints = 15;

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

// The 15 points of [t0, t1] in the order integratePiece takes them: the
// middle, then each node's pair, left then right, from the outside in.
inline void piecePoints(double t0, double t1, double (&points)[kPoints]) {
    const double middle = 0.5 * (t0 + t1);
    const double half = 0.5 * (t1 - t0);
    points[0] = middle;
    for (int i = 0; i < 7; ++i) {
        const double offset = half * kNodes[i];
        points[1 + 2 * i] = middle - offset;
        points[2 + 2 * i] = middle + offset;
    }
}

// The integral and its error bound on a piece of half-width half, from the
// integrand's values there (values[i] at points[i]).
struct PieceIntegral {
    double value;
    double error;
    bool atRoundoff;  // the error is what rounding leaves: halving cannot lower it
};

// Each pair of points is added first, as (left + right), so that a piece and
// its mirror image give the same sums, of opposite sign for an odd integrand.
inline PieceIntegral integratePiece(const double (&values)[kPoints], double half) {
    double kronrod = kKronrodWeights[7] * values[0];
    double gauss = kGaussWeights[3] * values[0];
    double absolute = kKronrodWeights[7] * std::abs(values[0]);
    for (int i = 0; i < 7; ++i) {
        const double pair = values[1 + 2 * i] + values[2 + 2 * i];
        kronrod += kKronrodWeights[i] * pair;
        if (i % 2 == 1) {
            gauss += kGaussWeights[i / 2] * pair;
        }
        absolute +=
            kKronrodWeights[i] * (std::abs(values[1 + 2 * i]) + std::abs(values[2 + 2 * i]));
    }
    const double mean = 0.5 * kronrod;
    double spread = kKronrodWeights[7] * std::abs(values[0] - mean);
    for (int i = 0; i < 7; ++i) {
        spread += kKronrodWeights[i] *
                  (std::abs(values[1 + 2 * i] - mean) + std::abs(values[2 + 2 * i] - mean));
    }
    const double width = std::abs(half);
    spread *= width;
    absolute *= width;
    double error = std::abs((kronrod - gauss) * half);
    if (spread != 0.0 && error != 0.0) {
        const double share = std::min(1.0, 200.0 * error / spread);
        error = spread * (share * std::sqrt(share));  // share^1.5
    }
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    constexpr double kTiny = std::numeric_limits<double>::min();
    bool atRoundoff = false;
    if (absolute > kTiny / (50.0 * kEpsilon)) {
        const double roundoff = 50.0 * kEpsilon * absolute;
        if (roundoff >= error) {
            error = roundoff;
            atRoundoff = true;
        }
    }
    return {kronrod * half, error, atRoundoff};
}

}  // namespace gauss_kronrod
