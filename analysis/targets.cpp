#include "analysis/targets.h"

#include <cmath>

#include "analysis/fourier_series.h"

std::uint32_t targetIndex = 0;

namespace {

// Strict: t = 0 and t = -0 give -1.
double step(double t) {
    return t > 0.0 ? 1.0 : -1.0;
}

// Inclusive at |t| = 1, and 0 outside, so the root never sees a negative.
double semicircle(double t) {
    return std::fabs(t) <= 1.0 ? std::sqrt(1.0 - t * t) : 0.0;
}

// Left to right from (t + 2), with the factor 0.1 second, not last.
double quintic(double t) {
    return (t + 2.0) * 0.1 * (t + 1.0) * t * (t - 1.0) * (t - 3.0);
}

double cube(double t) {
    return t * t * t;
}

double harmonicArgument(const FourierSeries& series, int n, double t) {
    return static_cast<double>(n) * series.omega * t;
}

}  // namespace

double builtinTarget(std::uint32_t index, double t) {
    switch (index) {
        case 0:
            return step(t);
        case 1:
            return semicircle(t);
        case 2:
            return quintic(t);
        case 3:
            return cube(t);
        default:
            return 0.0;
    }
}

std::vector<double> builtinJumps(std::uint32_t index, double t0, double t1) {
    std::vector<double> jumps;
    if (index == 0 && t0 < 0.0 && 0.0 < t1) {
        jumps.push_back(0.0);
    }
    return jumps;
}

double evaluateTarget(double t) {
    return builtinTarget(targetIndex, t);
}

double evaluatePeriodicTarget(const FourierSeries& series, double t) {
    // On the interval itself f as it is: the shift there would round t.
    if (series.t0 <= t && t <= series.t1) {
        return evaluateTarget(t);
    }
    const double width = series.t1 - series.t0;
    const double shifted = t - series.t0;
    return evaluateTarget(series.t0 + (shifted - width * std::floor(shifted / width)));
}

double cosIntegrand(const FourierSeries& series, int n, double t) {
    return std::cos(harmonicArgument(series, n, t)) * evaluateTarget(t);
}

double sinIntegrand(const FourierSeries& series, int n, double t) {
    return std::sin(harmonicArgument(series, n, t)) * evaluateTarget(t);
}
