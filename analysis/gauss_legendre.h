// The 10-point Gauss-Legendre rule on one piece [t0, t1]: exact for
// polynomials of degree 19, and on a smooth integrand's short piece good to
// rounding. Nodes and weights to 36 figures, paired about the middle.
#pragma once

namespace gauss_legendre {

inline constexpr int kPairs = 5;
inline constexpr double kNodes[kPairs] = {
    0.973906528517171720077964012084452053, 0.865063366688984510732096688423493049,
    0.679409568299024406234327365114873576, 0.433395394129247190799265943165784162,
    0.148874338981631210884826001129719985,
};
inline constexpr double kWeights[kPairs] = {
    0.0666713443086881375935688098933317929, 0.149451349150580593145776339657697332,
    0.219086362515982043995534934228163192,  0.269266719309996355091226921569469353,
    0.295524224714752870173892994651338329,
};

// The integral of f over [t0, t1]: the pairs summed from the outside in,
// then scaled by the half width.
template <typename F>
double integrate(F&& f, double t0, double t1) {
    const double middle = 0.5 * (t0 + t1);
    const double half = 0.5 * (t1 - t0);
    double sum = 0.0;
    for (int i = 0; i < kPairs; ++i) {
        const double offset = half * kNodes[i];
        sum += kWeights[i] * (f(middle - offset) + f(middle + offset));
    }
    return sum * half;
}

}  // namespace gauss_legendre
