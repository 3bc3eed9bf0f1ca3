// The four target functions of t that the demo expands, and the selector.
//
// targetIndex picks the current target: 0 the step, 1 the upper unit
// semicircle, 2 the quintic, 3 the cube. The functions of the current target
// read it; only the demo's driver writes it. For any other index
// evaluateTarget gives 0. The explorer and the export name their function in
// a record of their own (series_choice.h), which reads no selector.
//
// The definitions hold for every real t, not only on the working interval,
// and the order of every product is fixed: the pixels depend on the last bit.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct FourierSeries;

inline constexpr std::uint32_t kTargetCount = 4;

// The one process-wide variable of the program.
extern std::uint32_t targetIndex;

// Display names, in targetIndex order.
inline constexpr std::array<const char*, kTargetCount> kTargetDisplayNames{
    "Step Function",
    "sqrt(1 - t^2)",
    "0.1*(t + 2)*(t + 1)*t*(t - 1)*(t - 3)",
    "t^3",
};

// The current target's value at t.
double evaluateTarget(double t);

// The built-in target index's value at t, whatever targetIndex is; 0 for an
// index that names none.
double builtinTarget(std::uint32_t index, double t);

// Where the built-in target index jumps inside (t0, t1): the step at 0.
std::vector<double> builtinJumps(std::uint32_t index, double t0, double t1);

// The current target repeated with the series' period: f(t0 + mod(t - t0, t1 - t0)),
// mod floored, the function that the series converges to; on [t0, t1] f(t)
// itself. Reads t0 and t1.
double evaluatePeriodicTarget(const FourierSeries& series, double t);

// cos(x) * f(t) and sin(x) * f(t), with x = (n * series.omega) * t and f the
// current target. Only omega is read from the record.
double cosIntegrand(const FourierSeries& series, int n, double t);
double sinIntegrand(const FourierSeries& series, int n, double t);
