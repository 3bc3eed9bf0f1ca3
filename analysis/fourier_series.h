// The Fourier coefficients of the current target (targets.h), by composite
// Simpson quadrature, and the partial sums they give.
//
// With T = period, w = omega and [t0, t1] the working interval:
//   a_0 = (2/T) * integral of f(t)
//   a_k = (2/T) * integral of f(t) cos(k w t),  b_k = (2/T) * integral of f(t) sin(k w t)
//   S_n(t) = a_0 / 2 + sum_{j=1..n} (b_j sin(j w t) + a_j cos(j w t))
// Index convention: a[0] holds a_0 itself (the partial sum adds half of it),
// a[k] and b[k] hold a_k and b_k; b[0] is never read.
//
// Preconditions, kept by the caller: 0 <= terms <= kMaxHarmonics, t0 < t1 with
// (t1 - t0) / h a whole number of panels, 0 <= n <= terms for the partial sum
// of a record that computeCoefficients has filled.
#pragma once

inline constexpr int kCoefficientCapacity = 100;
inline constexpr int kMaxHarmonics = kCoefficientCapacity - 1;  // a[0] holds a_0

// Width of one Simpson panel, in t units; the nodes lie half a panel apart.
// The demo's; the explorer varies it (series_choice.h).
inline constexpr double kSimpsonPanelWidth = 0.05;

// A fixed-size value; nothing here allocates.
struct FourierSeries {
    double a[kCoefficientCapacity];
    double b[kCoefficientCapacity];
    double period;  // T; enters only as the scale 2 / T
    double omega;   // fundamental angular frequency, per t unit; not derived from T
    double t0;      // working interval [t0, t1]
    double t1;
    int terms;  // harmonics that computeCoefficients fills
};

// Composite Simpson integral of the current target over [t0, t1], panel width h.
// Reads t0 and t1 only.
double integrateTarget(const FourierSeries& series, double h);

// Writes a[0] ... a[terms] and b[1] ... b[terms] for the current target, from
// period, omega, t0, t1 and terms, with Simpson panels of width h. Nothing else
// in the record changes. Each coefficient is computed on its own, so a record
// with more terms holds the same first ones.
void computeCoefficients(FourierSeries& series, double h = kSimpsonPanelWidth);

// S_n(t). Reads a[0] ... a[n], b[1] ... b[n] and omega; not terms.
double evaluatePartialSum(const FourierSeries& series, int n, double t);
