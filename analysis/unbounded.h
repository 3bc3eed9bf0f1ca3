// Whether a function is finite and bounded on an interval, between the points
// where the quadratures evaluate it as much as at them: 1/(t - 0.31),
// tan(1.6*t) near 0.9817 and t > 0 ? 1/t : 0 near 0 are not.
//
// The function is scanned on a grid of kBoundGridPoints; around each of the
// 16 largest peaks of |f| the search narrows, by a factor of 8 a step,
// keeping the largest value, down to 1e-14 of the interval (or 32 doubles
// across, where they are sparser). A pole shows as a peak that keeps growing
// as it narrows: over the last nine steps as 1/|t|^p grows for p of at least
// 0.24, and over the last four still, where a tall but finite peak has
// levelled off. So 1/|t|^(1/4) is found, and a merely steep or tall function
// passes. The work is bounded: at most 2,049 + 16 * 40 * 17 evaluations of
// f, about 5,600 on [-1, 1].
//
// A pole too narrow against the rest of f to show as a peak on the grid
// passes; the reference (reference.h) then still ends within its budget and
// says how far it got.
#pragma once

#include <functional>

inline constexpr int kBoundGridPoints = 2049;

struct BoundCheck {
    enum class Kind { bounded, notFinite, unbounded };
    Kind kind = Kind::bounded;
    // Where: a grid point where f is not finite, as it is; or where f grows
    // without bound, rounded to 4 significant figures of the interval's scale,
    // so that a message says 0.31, not 0.30999999999999994. Of two poles the
    // one where f grows larger, on a tie the one further right.
    double at = 0.0;
};

BoundCheck checkBounded(const std::function<double(double)>& f, double t0, double t1);
