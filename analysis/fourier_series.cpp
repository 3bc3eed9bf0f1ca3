#include "analysis/fourier_series.h"

#include <cmath>

#include "analysis/targets.h"

namespace {

// Composite Simpson rule for g over [t0, t1]: end nodes weight 1, panel
// midpoints 4, inner panel boundaries 2, all times h / 6. Each node is the
// previous one plus h / 2, so the rounding of every addition carries on: for
// [-1, 1] the 40th node is 6.04e-16, not 0, and the node after the 79th,
// 1.000000000000001, is not below t1 and ends the sum.
template <typename Integrand>
double simpson(double t0, double t1, double h, Integrand g) {
    const double spacing = h * 0.5;
    double sum = g(t0) + g(t1);
    int k = 1;
    for (double t = t0 + spacing; t < t1; t = t + spacing, ++k) {
        const double value = g(t);
        const double weighted = k % 2 == 1 ? 4.0 * value : value + value;
        sum = weighted + sum;
    }
    return h / 6.0 * sum;
}

}  // namespace

double integrateTarget(const FourierSeries& series, double h) {
    return simpson(series.t0, series.t1, h, [](double t) { return evaluateTarget(t); });
}

void computeCoefficients(FourierSeries& series) {
    // The factor h / 6 is applied inside the rule; the scale always comes last.
    const double scale = 2.0 / series.period;
    series.a[0] = integrateTarget(series, kSimpsonPanelWidth) * scale;
    for (int k = 1; k <= series.terms; ++k) {
        series.a[k] = simpson(series.t0, series.t1, kSimpsonPanelWidth,
                              [&](double t) { return cosIntegrand(series, k, t); }) *
                      scale;
        series.b[k] = simpson(series.t0, series.t1, kSimpsonPanelWidth,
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
