// What a series is of, as one plain record: the function, the interval
// [start, end] it is given on (interval.h), the kind of series, and the
// Simpson panels.
// The coefficients, the reference values, the partial sums and the
// extension that the series converges to are all worked out from it, by
// reference; nothing here keeps state of its own.
//
// With L = end - start:
//   full    f on [start, end] repeated with period T = L, omega = 2 pi / T:
//           a_k = (2/T) integral f(t) cos(k omega t), b_k the same with sin,
//           of t itself as the demo has them, so that [-1, 1] gives the
//           demo's series bit for bit;
//   sine    the half-range series, of the odd extension about start, period
//           2L, omega = pi / L: b_k = (2/L) integral f(t) sin(k omega (t - start)),
//           every a_k 0;
//   cosine  the same with cos, of the even extension; a_0 included, b_k 0.
// The partial sum is a_0/2 + sum (b_k sin(k omega u) + a_k cos(k omega u)),
// u = t for a full series and t - start for a half-range one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/expression.h"
#include "analysis/fourier_series.h"
#include "analysis/interval.h"
#include "analysis/reference.h"
#include "analysis/samples.h"

enum class SeriesKind { full, sine, cosine };

enum class FunctionSource { builtin, formula, samples };

// The function of t: one of the four built-ins (targets.h, by their
// targetIndex), a compiled formula, or samples, read or drawn.
struct SeriesFunction {
    FunctionSource source = FunctionSource::builtin;
    std::uint32_t builtin = 0;
    Expression formula;
    Samples samples;
};

// The panels over the interval are kPanels * 2^halvings: h = 0.05 on [-1, 1]
// at no halving, the demo's.
inline constexpr int kPanels = 40;
inline constexpr int kFewestHalvings = -2;  // 10 panels
inline constexpr int kMostHalvings = 4;     // 640 panels

struct SeriesChoice {
    SeriesFunction function;
    Interval interval;  // [start, end], as typed
    SeriesKind kind = SeriesKind::full;
    int halvings = 0;  // kFewestHalvings ... kMostHalvings
};

// The panel width, the one place it is worked out: (end - start) / kPanels
// scaled by 2^-halvings, exactly.
double panelWidthOf(const SeriesChoice& choice);

// Every panel width offered on [start, end], coarsest first: what a formula
// must be finite on.
std::vector<double> panelWidthsOn(double start, double end);

// text compiled as a target (formula_target.h) on the interval, at every
// panel width offered there; false with why in error.
bool compileTargetOn(const std::string& text, const Interval& interval, Expression& expression,
                     ExpressionError& error);

// f(t); samples give NaN outside their range.
double functionValue(const SeriesFunction& function, double t);

// The function that the series converges to: f repeated with period L (full),
// or its odd (sine) or even (cosine) extension about start, period 2L; on
// [start, end] f itself.
double extensionValue(const SeriesChoice& choice, double t);

// The coefficients and what their partial sum needs: the series' record, its
// period and omega those of the extension, t0 and t1 the interval; and the
// origin its harmonics are taken from.
struct ComputedSeries {
    FourierSeries coefficients{};
    double origin = 0.0;  // 0 for a full series, start for a half-range one
    SeriesKind kind = SeriesKind::full;
};

// cos and sin of k omega u at every node, k = 1 ... terms, by k then node:
// they do not depend on the function, so the caller keeps them between
// calls, and a new function at the same interval and h costs only its sums.
struct NodeHarmonics {
    double t0 = 0.0;
    double t1 = 0.0;
    double h = 0.0;
    double omega = 0.0;
    double origin = 0.0;
    int terms = 0;
    std::size_t nodes = 0;
    std::vector<double> cosines;
    std::vector<double> sines;
};

// Fills series for the choice with terms harmonics, evaluating f once at
// each node of the composite Simpson rule (simpson.h), in the same order of
// operations as computeCoefficients (fourier_series.h): a built-in on
// [-1, 1] as a full series gives the demo's coefficients bit for bit.
void computeSeries(const SeriesChoice& choice, int terms, NodeHarmonics& cache,
                   ComputedSeries& series);

// S_n(t).
double partialSumOf(const ComputedSeries& series, int n, double t);

// The reference values of the choice's coefficients (reference.h), split
// where the step jumps; those the kind has not are 0.
ReferenceCoefficients referenceOf(const SeriesChoice& choice);

// Below this share of the largest reference value, an exact coefficient is 0:
// the reference's own error is 1e-10.
inline constexpr double kExactZeroShare = 1e-9;

// The series with the reference values in place of Simpson's, a_0 ... a_99
// and b_1 ... b_99, each below kExactZeroShare of the largest of them 0: the
// textbook's sum, whatever h.
ComputedSeries exactSeriesOf(const ComputedSeries& series, const ReferenceCoefficients& reference);
