// The partial sum as a tone: S_n(t) without its constant a_0 / 2 (a
// loudspeaker should not get an offset), one period of t lasting 1 / kToneHz
// seconds, so that harmonic k sounds at k * kToneHz. For a series whose omega
// times its period is 2 pi, as every one the explorer shows: harmonic k of
// the series is then cos and sin of k phi over one turn of phi.
//
// The harmonics are scaled so that the tone's peak, over the whole period and
// not only at some samples, is at most kTonePeak of full scale, whatever the
// sum: at 40 terms and h = 0.05 it is far larger than the function.
#pragma once

#include <vector>

#include "analysis/fourier_series.h"

inline constexpr double kToneHz = 220.0;
inline constexpr double kTonePeak = 0.5;  // of full scale

// The points of one period at which the tone's values are given.
inline constexpr int kTonePoints = 4096;

struct ToneHarmonics {
    std::vector<double> cosines;  // cosines[k - 1]: a_k, scaled
    std::vector<double> sines;    // sines[k - 1]: b_k, scaled
    // The scaled tone at phase 2 pi j / kTonePoints, j = 0 ... kTonePoints - 1.
    std::vector<double> period;
};

// The tone of S_n: reads a[1] ... a[n] and b[1] ... b[n]. n = 0, or a sum of
// zeros, gives harmonics and a period of 0.
ToneHarmonics toneOf(const FourierSeries& series, int n);
