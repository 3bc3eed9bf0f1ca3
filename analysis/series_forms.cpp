/*
 * Converts a series' coefficient pairs into amplitude and phase or into complex coefficients, and
 * sums or chains the harmonics at a point. phasorOf and complexCoefficientOf handle one harmonic
 * each, and sumInForm and phasorChainAt call them for k from 1 up, measuring t from the series'
 * origin. Nothing is kept between calls.
 */
#include "analysis/series_forms.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

Phasor phasorOf(const FourierSeries& series, int k) {
    if (k == 0) {
        const double constant = series.a[0] * 0.5;
        // An amplitude cannot be negative, so the sign goes into the phase: a_0 = -3 gives
        // amplitude 1.5 and phase pi.
        return {std::abs(constant), constant < 0.0 ? kPi : 0.0};
    }
    double phase = std::atan2(series.b[k], series.a[k]);
    if (phase == -kPi) {  // atan2(-0, negative): the same angle, kept in (-pi, pi]
        phase = kPi;
    }
    return {std::hypot(series.a[k], series.b[k]), phase};
}

ComplexCoefficient complexCoefficientOf(const FourierSeries& series, int k) {
    if (k == 0) {
        return {series.a[0] * 0.5, 0.0};
    }
    const int j = std::abs(k);
    // With a = 3 and b = 4, k gives 1.5 - 2i and -k gives 1.5 + 2i.
    const double im = -series.b[j] * 0.5;
    return {series.a[j] * 0.5, k > 0 ? im : -im};
}

double sumInForm(const ComputedSeries& series, int n, SeriesForm form, double t) {
    if (form == SeriesForm::trigonometric) {
        return partialSumOf(series, n, t);
    }
    const FourierSeries& s = series.coefficients;
    const double u = t - series.origin;
    double sum = s.a[0] * 0.5;
    for (int k = 1; k <= n; ++k) {
        const double x = static_cast<double>(k) * s.omega * u;
        if (form == SeriesForm::amplitudePhase) {
            const Phasor p = phasorOf(s, k);
            sum += p.amplitude * std::cos(x - p.phase);
        } else {
            // c_k e^(ix) + c_-k e^(-ix): the imaginary parts cancel, the real
            // parts are each re c_k cos x - im c_k sin x.
            const ComplexCoefficient c = complexCoefficientOf(s, k);
            const ComplexCoefficient conjugate = complexCoefficientOf(s, -k);
            sum += (c.re * std::cos(x) - c.im * std::sin(x)) +
                   (conjugate.re * std::cos(-x) - conjugate.im * std::sin(-x));
        }
    }
    return sum;
}

PhasorChain phasorChainAt(const ComputedSeries& series, int n, double t) {
    const FourierSeries& s = series.coefficients;
    const double u = t - series.origin;
    PhasorChain chain;
    chain.x.reserve(static_cast<std::size_t>(n) + 1);
    chain.y.reserve(static_cast<std::size_t>(n) + 1);
    double x = 0.0;
    // The signed a_0/2, not phasorOf's amplitude for k = 0, so that a negative constant starts the
    // chain below the axis and the tip still ends at S_n(t).
    double y = s.a[0] * 0.5;
    chain.x.push_back(x);
    chain.y.push_back(y);
    for (int k = 1; k <= n; ++k) {
        const Phasor p = phasorOf(s, k);
        const double angle = static_cast<double>(k) * s.omega * u - p.phase;
        // The angle is measured from the vertical, anticlockwise, hence the minus: at pi/2 the
        // link points left, to x - A_k.
        x -= p.amplitude * std::sin(angle);
        y += p.amplitude * std::cos(angle);
        chain.x.push_back(x);
        chain.y.push_back(y);
    }
    return chain;
}
