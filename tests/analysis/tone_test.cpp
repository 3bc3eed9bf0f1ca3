// The partial sum as a tone: its harmonics are the series' own, without a_0,
// all scaled alike, so that its peak over the whole period is at most half of
// full scale and not much less, from one term to the 40 of a far too coarse h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/tone.h"
#include "demo_series.h"

namespace {

struct ToneCase {
    std::uint32_t target;
    int terms;
    double h;
};

// The tone's largest magnitude over a grid far finer than its harmonics.
double peakOf(const ToneHarmonics& tone) {
    constexpr int kPoints = 50000;
    double peak = 0.0;
    for (int j = 0; j < kPoints; ++j) {
        const double phi = 2.0 * std::numbers::pi * j / kPoints;
        double value = 0.0;
        for (std::size_t k = 1; k <= tone.cosines.size(); ++k) {
            value +=
                tone.cosines[k - 1] * std::cos(k * phi) + tone.sines[k - 1] * std::sin(k * phi);
        }
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

TEST(ToneTest, TheHarmonicsAreTheSeriesScaledToAPeakOfHalfFullScale) {
    const ToneCase cases[] = {
        {0, 1, 0.05},  {0, 5, 0.05},  {0, 15, 0.05}, {0, 40, 0.05},
        {1, 15, 0.05}, {2, 15, 0.05}, {3, 40, 0.05}, {2, 99, 0.003125},
    };
    for (const ToneCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "target " << c.target << ", " << c.terms << " terms, h = " << c.h);
        FourierSeries series = demoSeries(c.target, kMaxHarmonics);
        computeCoefficients(series, c.h);
        const ToneHarmonics tone = toneOf(series, c.terms);
        ASSERT_EQ(tone.cosines.size(), static_cast<std::size_t>(c.terms));
        ASSERT_EQ(tone.sines.size(), static_cast<std::size_t>(c.terms));
        // One scale for all: the largest coefficient fixes it.
        const double scale = std::abs(series.b[1]) > std::abs(series.a[1])
                                 ? tone.sines[0] / series.b[1]
                                 : tone.cosines[0] / series.a[1];
        EXPECT_GT(scale, 0.0);
        for (int k = 1; k <= c.terms; ++k) {
            EXPECT_NEAR(tone.cosines[k - 1], series.a[k] * scale, 1e-12) << "a_" << k;
            EXPECT_NEAR(tone.sines[k - 1], series.b[k] * scale, 1e-12) << "b_" << k;
        }
        // The period: the same sum, at kTonePoints phases from 0.
        ASSERT_EQ(tone.period.size(), static_cast<std::size_t>(kTonePoints));
        for (const int j : {0, 1, 1000, kTonePoints - 1}) {
            const double phi = 2.0 * std::numbers::pi * j / kTonePoints;
            double value = 0.0;
            for (int k = 1; k <= c.terms; ++k) {
                value +=
                    tone.cosines[k - 1] * std::cos(k * phi) + tone.sines[k - 1] * std::sin(k * phi);
            }
            EXPECT_NEAR(tone.period[j], value, 1e-9) << "point " << j;
        }
        const double peak = peakOf(tone);
        EXPECT_LE(peak, kTonePeak);
        EXPECT_GT(peak, 0.99 * kTonePeak) << "no quieter than it need be";
    }
}

TEST(ToneTest, NoTermsIsSilence) {
    const ToneHarmonics tone = toneOf(demoSeries(0), 0);
    EXPECT_TRUE(tone.cosines.empty());
    EXPECT_TRUE(tone.sines.empty());
    EXPECT_TRUE(std::all_of(tone.period.begin(), tone.period.end(),
                            [](double value) { return value == 0.0; }));
}

}  // namespace
