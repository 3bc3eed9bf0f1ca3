#include "analysis/fourier_series.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "analysis/simpson.h"
#include "analysis/targets.h"

double integrateTarget(const FourierSeries& series, double h) {
    return simpsonIntegral(series.t0, series.t1, h, [](double t) { return evaluateTarget(t); });
}

namespace {

// A formula costs far more to evaluate than a built-in, so it is evaluated once
// at each node, by the a_0 integral, and those values serve every harmonic.
// simpsonIntegral visits the same nodes in the same order on every call.
void computeFromNodeValues(FourierSeries& series, double h, double scale) {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(2 * std::lround((series.t1 - series.t0) / h) + 1));
    series.a[0] = simpsonIntegral(series.t0, series.t1, h,
                                  [&values](double t) {
                                      values.push_back(evaluateTarget(t));
                                      return values.back();
                                  }) *
                  scale;
    for (int k = 1; k <= series.terms; ++k) {
        std::size_t node = 0;
        series.a[k] = simpsonIntegral(
                          series.t0, series.t1, h,
                          [&](double t) { return cosIntegrandOf(series, k, t, values[node++]); }) *
                      scale;
        node = 0;
        series.b[k] = simpsonIntegral(
                          series.t0, series.t1, h,
                          [&](double t) { return sinIntegrandOf(series, k, t, values[node++]); }) *
                      scale;
    }
}

}  // namespace

void computeCoefficients(FourierSeries& series, double h) {
    // The factor h / 6 is applied inside the rule; the scale always comes last.
    const double scale = 2.0 / series.period;
    if (targetIndex == kExpressionTarget) {
        computeFromNodeValues(series, h, scale);
        return;
    }
    series.a[0] = integrateTarget(series, h) * scale;
    for (int k = 1; k <= series.terms; ++k) {
        series.a[k] = simpsonIntegral(series.t0, series.t1, h,
                                      [&](double t) { return cosIntegrand(series, k, t); }) *
                      scale;
        series.b[k] = simpsonIntegral(series.t0, series.t1, h,
                                      [&](double t) { return sinIntegrand(series, k, t); }) *
                      scale;
    }
}

double evaluatePartialSum(const FourierSeries& series, int n, double t) {
    const double constant = series.a[0] * 0.5;
    double harmonics = 0.0;
    for (int j = 1; j <= n; ++j) {
        const double x = static_cast<double>(j) * series.omega * t;
        harmonics = harmonics + (series.b[j] * std::sin(x) + series.a[j] * std::cos(x));
    }
    return constant + harmonics;
}
