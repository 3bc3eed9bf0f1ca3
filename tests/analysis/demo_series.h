// The series as the demo sets it up for a target: period 2, omega pi, the
// working interval [-1, 1], 15 harmonics, coefficients computed.
#pragma once

#include <cstdint>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"

inline constexpr double kDemoOmega = 3.141592653589793;

// Also leaves targetIndex at target, as the driver does while it shows one.
inline FourierSeries demoSeries(std::uint32_t target, int terms = 15) {
    targetIndex = target;
    FourierSeries series{};
    series.period = 2.0;
    series.omega = kDemoOmega;
    series.t0 = -1.0;
    series.t1 = 1.0;
    series.terms = terms;
    computeCoefficients(series);
    return series;
}
