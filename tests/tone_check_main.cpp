// tone_check FILE TERMS LATER: checks what SDL's disk audio driver wrote while
// the explorer played the step's partial sum with TERMS terms for a second,
// then with LATER terms: raw 32-bit float samples, mono, 48,000 a second,
// from the moment the sound was turned on.
//
// Over the second from 0.1 s on (past the first fade): the fundamental is at
// 220 Hz within 0.5 Hz; each harmonic k <= TERMS against the fundamental is
// |c_k| / |c_1| within 2 %, c_k^2 = a_k^2 + b_k^2; nothing above harmonic
// TERMS is louder than -60 dB. Over the last 0.2 s, the later tone's
// harmonic LATER is there. Over the whole file: no sample beyond +-0.5, and no
// step from one sample to the next larger than the two tones' own steepest,
// so that the change of terms did not click. Prints each figure; exits with 1
// if a check fails.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/demo_series.h"
#include "analysis/tone.h"

namespace {

constexpr double kRate = 48000.0;         // samples a second
constexpr std::size_t kSkip = 4800;       // 0.1 s: past the fade in
constexpr std::size_t kWindow = 48000;    // 1 s: the first tone's
constexpr std::size_t kTail = 9600;       // 0.2 s at the end: the second tone's
constexpr std::size_t kFftSize = 65536;   // the window, zero-padded
constexpr double kPitchTolerance = 0.5;   // Hz
constexpr double kRatioTolerance = 0.02;  // of the expected ratio
constexpr double kQuietDb = -60.0;
constexpr double kStepMargin = 1.05;     // the fade may add to the steeper tone's steps
constexpr double kLaterTolerance = 0.1;  // of the expected ratio, over the short tail

int failures = 0;

void check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
    failures += ok ? 0 : 1;
}

std::vector<double> hann(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    std::vector<double> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (count - 1));
        out[i] = samples[from + i] * w;
    }
    return out;
}

// The magnitude of the windowed samples at frequency hz.
double magnitudeAt(const std::vector<double>& x, double hz) {
    std::complex<double> sum = 0.0;
    const double w = 2.0 * std::numbers::pi * hz / kRate;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sum += x[i] * std::polar(1.0, -w * static_cast<double>(i));
    }
    return std::abs(sum);
}

double steepestStep(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double steepest = 0.0;
    for (std::size_t i = from + 1; i < to; ++i) {
        steepest = std::max(steepest, std::abs(static_cast<double>(samples[i]) - samples[i - 1]));
    }
    return steepest;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tone_check FILE TERMS LATER\n");
        return 2;
    }
    const int terms = std::stoi(argv[2]);
    const int later = std::stoi(argv[3]);
    std::ifstream file(argv[1], std::ios::binary);
    std::vector<float> samples;
    for (float sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        samples.push_back(sample);
    }
    std::printf("%zu samples, %.2f s\n", samples.size(), samples.size() / kRate);
    if (samples.size() < kSkip + kWindow + kTail) {
        check(false, "at least " + std::to_string((kSkip + kWindow + kTail) / kRate) + " s");
        return 1;
    }

    const std::vector<double> x = hann(samples, kSkip, kWindow);
    double pitch = 0.0;
    double loudest = 0.0;
    for (double hz = kToneHz - 5.0; hz <= kToneHz + 5.0; hz += 0.05) {
        const double m = magnitudeAt(x, hz);
        if (m > loudest) {
            loudest = m;
            pitch = hz;
        }
    }
    char line[160];
    std::snprintf(line, sizeof line, "the fundamental at %.2f Hz", pitch);
    check(std::abs(pitch - kToneHz) <= kPitchTolerance, line);

    const FourierSeries series = demoSeries(0, kMaxHarmonics);
    const auto c = [&series](int k) { return std::hypot(series.a[k], series.b[k]); };
    const double fundamental = magnitudeAt(x, kToneHz);
    for (int k = 2; k <= terms; ++k) {
        const double ratio = magnitudeAt(x, k * kToneHz) / fundamental;
        const double expected = c(k) / c(1);
        std::snprintf(line, sizeof line, "harmonic %d: %.5f of the fundamental, expected %.5f", k,
                      ratio, expected);
        check(std::abs(ratio - expected) <= kRatioTolerance * expected + 1e-4, line);
    }

    std::vector<std::complex<double>> spectrum(kFftSize);
    std::copy(x.begin(), x.end(), spectrum.begin());
    fourierTransform(spectrum);
    const double binHz = kRate / kFftSize;
    double loudestAbove = 0.0;
    double loudestAboveHz = 0.0;
    for (std::size_t bin = static_cast<std::size_t>((terms + 0.5) * kToneHz / binHz);
         bin < kFftSize / 2; ++bin) {
        if (std::abs(spectrum[bin]) > loudestAbove) {
            loudestAbove = std::abs(spectrum[bin]);
            loudestAboveHz = bin * binHz;
        }
    }
    const double db = 20.0 * std::log10(loudestAbove / fundamental);
    std::snprintf(line, sizeof line, "above harmonic %d: at most %.1f dB (at %.0f Hz)", terms, db,
                  loudestAboveHz);
    check(db < kQuietDb, line);

    double peak = 0.0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(static_cast<double>(sample)));
    }
    std::snprintf(line, sizeof line, "peak %.4f of full scale", peak);
    check(peak <= kTonePeak, line);

    const std::vector<double> tail = hann(samples, samples.size() - kTail, kTail);
    const double laterRatio = magnitudeAt(tail, later * kToneHz) / magnitudeAt(tail, kToneHz);
    std::snprintf(line, sizeof line,
                  "at the end, harmonic %d: %.5f of the fundamental, expected %.5f", later,
                  laterRatio, c(later) / c(1));
    check(std::abs(laterRatio - c(later) / c(1)) <= kLaterTolerance * c(later) / c(1), line);

    const double first = steepestStep(samples, kSkip, kSkip + kWindow);
    const double second = steepestStep(samples, samples.size() - kTail, samples.size());
    const double anywhere = steepestStep(samples, 0, samples.size());
    std::snprintf(line, sizeof line, "steepest step %.4f; the first tone's %.4f, the second's %.4f",
                  anywhere, first, second);
    check(anywhere <= kStepMargin * std::max(first, second), line);
    return failures == 0 ? 0 : 1;
}
