// How well a partial sum shown converges to its function on the interval,
// measured: the Gibbs overshoot at the jumps of the extension, the RMS error,
// the share of the function's energy in the sum, and the largest error; and
// the weights that smooth a partial sum (Lanczos' sigma factors, Fejer's
// means).
//
// The sum is that of the coefficients as computed (series_choice.h), at the
// h in use and with the weights in use: what the picture shows, not what the
// textbook's exact coefficients would give.
#pragma once

#include <array>
#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/series_choice.h"

enum class Weights { none, lanczos, fejer };

// The weight of harmonic k in a sum of n: 1; sigma_k = sin(pi k / (n + 1)) /
// (pi k / (n + 1)); or 1 - k / (n + 1). They multiply a_k and b_k, k >= 1.
double weightOf(Weights weights, int k, int n);

// The series with a_k and b_k, k = 1 ... n, multiplied by their weights in a
// sum of n: what the weighted sum is the plain sum of.
ComputedSeries weightedSeries(const ComputedSeries& series, int n, Weights weights);

// The weighted partial sum S_n(t).
double weightedPartialSum(const ComputedSeries& series, int n, Weights weights, double t);

// A jump of the extension that the series converges to, at a place in
// [start, end): the one-sided limits left and right of it.
struct Jump {
    double at;
    double left;
    double right;
};

// The jumps of the choice's extension over one period's worth of the
// interval: inside (start, end) where the function jumps (the step's at 0; a
// formula's or samples' found by narrowing in on a step that does not
// shrink), and at start where the extension's pieces meet with a step (the
// full series where f(start) and f(end) differ, the sine series where f is
// not 0 at an end). For a sine series the jump at end counts too.
std::vector<Jump> jumpsOf(const SeriesChoice& choice);

struct Measures {
    bool jump = false;  // the extension has one: else no overshoot
    // At each jump, how far the sum passes f beside it (above it on the
    // jump's higher side, below it on the lower, as far as halfway to the next
    // jump on each side), as a share of that jump; the largest over the jumps.
    double overshootPercent = 0.0;
    double overshootAt = 0.0;    // where the sum passes it furthest
    double l2Error = 0.0;        // sqrt of the mean of (f - S_n)^2 over the interval
    double energyPercent = 0.0;  // 100 (1 - integral (f - S_n)^2 / integral f^2)
    double maxError = 0.0;       // of |f - S_n| over the interval
};

// A stretch between the jumps inside the interval, with f's one-sided limits
// at its ends.
struct Stretch {
    double from;
    double to;
    double fromValue;
    double toValue;
};

// What the measures of every S_n of one function and series share, worked
// out once: the stretches between the jumps; f's range; f's energy and its
// projections on 1 and on cos k x and sin k x, x = omega (t - origin), k = 1
// ... kMaxHarmonics, by a quadrature as fine as f^2 needs (adaptive
// Gauss-Kronrod split at the jumps, to 1e-10 relative on a budget of pieces)
// and at least 4 pieces of 15 points to a wave of the highest harmonic; and
// the integrals of cos m x and sin m x over the interval, m = 0 ... 2
// kMaxHarmonics, in closed form. It depends on the function, the interval,
// the kind and the series' omega and origin, not on its coefficients' values.
struct MeasureBasis {
    std::vector<Stretch> stretches;
    double range = 0.0;
    double energy = 0.0;                // the integral of f^2
    std::vector<double> cosProjection;  // of f cos k x; k = 0: of f
    std::vector<double> sinProjection;  // of f sin k x; k = 0: 0
    std::vector<double> cosIntegral;    // of cos m x
    std::vector<double> sinIntegral;    // of sin m x
};
MeasureBasis measureBasisOf(const SeriesChoice& choice, const ComputedSeries& series,
                            const std::vector<Jump>& jumps);

// The sums at the places the measures sample (a stretch's for its largest
// error, each jump's two sides' for its overshoot), kept between the
// measures of the sums of one series: each place's f, harmonics and
// unweighted sums, so that S_n there is a look-up, bit for bit the same as
// summed afresh. Of one series, as the basis is: a new one needs new ones.
struct GridSums {
    int samples = -1;  // what the grid was made for; -1 before it is
    std::vector<double> t;
    std::vector<double> f;           // the function there, as the measures take it
    std::vector<double> harmonics;   // kMaxHarmonics a place, in turn
    std::vector<double> unweighted;  // S_n - a_0 / 2 for n = 1 ... kMaxHarmonics, in turn
};
struct MeasureSamples {
    std::vector<GridSums> stretches;
    std::vector<std::array<GridSums, 2>> sides;  // of each jump: left, right
};

// The measures of S_n. The L2 error and the energy come from the integral of
// (f - S_n)^2, which is f^2's less twice the sum's coefficients' projections
// plus the sum's square: within 1e-6 of the truth where the basis's budget
// suffices, and no further from it than rounding of f's energy. The largest
// error and the overshoot are the largest of samples, at least 8 a period of
// harmonic n, each peak that may hold the largest narrowed in on.
Measures measuresOf(const MeasureBasis& basis, const SeriesChoice& choice,
                    const ComputedSeries& series, const std::vector<Jump>& jumps, int n,
                    Weights weights, MeasureSamples* samples = nullptr);
// The same, with the basis worked out for the one sum.
Measures measuresOf(const SeriesChoice& choice, const ComputedSeries& series,
                    const std::vector<Jump>& jumps, int n, Weights weights);

// The measures of S_1 ... S_most, for the convergence view and the export.
std::vector<Measures> measuresUpTo(const MeasureBasis& basis, const SeriesChoice& choice,
                                   const ComputedSeries& series, const std::vector<Jump>& jumps,
                                   int most, Weights weights, MeasureSamples* samples = nullptr);
std::vector<Measures> measuresUpTo(const SeriesChoice& choice, const ComputedSeries& series,
                                   const std::vector<Jump>& jumps, int most, Weights weights);

// The slope of log(L2 error) against log(n) over n = from ... to, by least
// squares: -0.5 for a jump, -1.5 for a kink, with exact coefficients.
double l2Slope(const std::vector<Measures>& measures, int from, int to);

// The same least-squares slope of log(value) on log(k) for any values,
// values[k - 1] at k, for k = from ... to; the values that are not positive
// and finite are left out, and 0 where fewer than two remain.
double logLogSlope(const std::vector<double>& values, int from, int to);
