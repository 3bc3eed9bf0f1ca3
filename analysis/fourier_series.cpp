/*
 * Integrates the current target against each harmonic and adds the results back up as a partial
 * sum. computeCoefficients must run before evaluatePartialSum, which reads only the stored
 * numbers. The target is not part of the record, so a change of target calls for new coefficients.
 */
#include "analysis/fourier_series.h"

#include <cmath>

#include "analysis/simpson.h"
#include "analysis/targets.h"

double integrateTarget(const FourierSeries& series, double h) {
    return simpsonIntegral(series.t0, series.t1, h, [](double t) { return evaluateTarget(t); });
}

void computeCoefficients(FourierSeries& series, double h) {
    // The factor h / 6 is applied inside the rule; the scale always comes last.
    const double scale = 2.0 / series.period;
    series.a[0] = integrateTarget(series, h) * scale;
    // With terms 0 the loop is skipped and only a[0] is written.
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
    // With n = 0 this is a[0] / 2, the constant alone.
    return constant + harmonics;
}
