#include "analysis/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Between the points of the period a sum of harmonics up to n can rise above
// the largest of them by no more than the factor 1 / (1 - (n pi / M)^2 / 2):
// at its peak the slope is 0, the nearest point lies at most pi / M away,
// and by Bernstein's inequality the curvature is at most n^2 times the peak.
// For n = 99 and M = kTonePoints the factor is 1.003.
double peakBound(double largest, int n) {
    const double spread = n * std::numbers::pi / kTonePoints;
    return largest / (1.0 - spread * spread / 2.0);
}

}  // namespace

ToneHarmonics toneOf(const FourierSeries& series, int n) {
    ToneHarmonics tone;
    tone.cosines.assign(series.a + 1, series.a + 1 + n);
    tone.sines.assign(series.b + 1, series.b + 1 + n);

    // cos and sin of k phi at point j are those of phi at point k j mod M.
    std::vector<double> cosine(kTonePoints);
    std::vector<double> sine(kTonePoints);
    for (int j = 0; j < kTonePoints; ++j) {
        const double phi = 2.0 * std::numbers::pi * j / kTonePoints;
        cosine[j] = std::cos(phi);
        sine[j] = std::sin(phi);
    }
    tone.period.assign(kTonePoints, 0.0);
    double largest = 0.0;
    for (int j = 0; j < kTonePoints; ++j) {
        double value = 0.0;
        for (int k = 1; k <= n; ++k) {
            const int at = static_cast<int>((static_cast<long>(k) * j) % kTonePoints);
            value += series.a[k] * cosine[at] + series.b[k] * sine[at];
        }
        tone.period[j] = value;
        largest = std::max(largest, std::abs(value));
    }
    const double peak = peakBound(largest, n);
    if (peak > 0.0) {
        const double scale = kTonePeak / peak;
        const auto scaled = [scale](double amplitude) { return amplitude * scale; };
        for (std::vector<double>* values : {&tone.cosines, &tone.sines, &tone.period}) {
            std::transform(values->begin(), values->end(), values->begin(), scaled);
        }
    }
    return tone;
}
