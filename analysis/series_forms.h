// A partial sum's three forms, in one convention. With u = t - origin (0 for
// a full series, the interval's start for a half-range one) and w its omega:
//   trigonometric   S_n = a_0/2 + sum_{k=1..n} (a_k cos(k w u) + b_k sin(k w u))
//   amplitude-phase a_k cos x + b_k sin x = A_k cos(x - phi_k), with
//                   A_k = hypot(a_k, b_k), phi_k = atan2(b_k, a_k) in (-pi, pi];
//                   A_0 = |a_0/2| and phi_0 = 0, or pi where a_0 < 0
//   complex         S_n = sum_{k=-n..n} c_k e^(i k w u), with c_0 = a_0/2,
//                   c_k = (a_k - i b_k)/2 and c_-k its conjugate
// A half-range series is the same with its own sines or cosines: the others'
// coefficients are 0.
#pragma once

#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/series_choice.h"

enum class SeriesForm { trigonometric, amplitudePhase, complex };

struct Phasor {
    double amplitude = 0.0;  // A_k >= 0
    double phase = 0.0;      // phi_k, in (-pi, pi]
};

struct ComplexCoefficient {
    double re = 0.0;
    double im = 0.0;
};

// k = 0 ... n of the record.
Phasor phasorOf(const FourierSeries& series, int k);

// k = -n ... n.
ComplexCoefficient complexCoefficientOf(const FourierSeries& series, int k);

// S_n(t) summed in the form given: the trigonometric one is partialSumOf's
// bits; the others agree with it to rounding.
double sumInForm(const ComputedSeries& series, int n, SeriesForm form, double t);

// The chain of phasors at t: the point where each link starts, from
// (0, a_0/2), then link k, of length A_k, pointing at angle
// k w u - phi_k from the vertical, turning anticlockwise: x = -A_k sin(angle),
// y = A_k cos(angle). So the height of the last point, the tip, is S_n(t);
// the x's sum the quadrature sines.
struct PhasorChain {
    std::vector<double> x;  // n + 1 points: the start, then each link's end
    std::vector<double> y;
};

PhasorChain phasorChainAt(const ComputedSeries& series, int n, double t);
