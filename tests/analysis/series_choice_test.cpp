// A series on any interval, full or half-range, against closed forms: the
// reference values within 1e-9 for every k, Simpson's at the finest h within
// 1e-6 for k <= 15; and the demo's interval, full, bit for bit the demo's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>

#include "analysis/expression.h"
#include "analysis/fourier_series.h"
#include "analysis/series_choice.h"
#include "analysis/targets.h"
#include "choices.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kReferenceWithin = 1e-9;
constexpr double kSimpsonWithin = 1e-6;
// With a fixed h, Simpson's error grows with k, as the harmonic turns faster between the nodes. So
// only the first harmonics are held to kSimpsonWithin, while the reference values are checked for
// all k.
constexpr int kSimpsonTerms = 15;

double sign(int k) {
    return k % 2 == 0 ? 1.0 : -1.0;  // (-1)^k
}

TEST(SeriesChoiceTest, AnyIntervalAndKindAgainstClosedForms) {
    // The same t on [0, pi] gives three different series. The half-range ones have the period 2
    // pi, so omega is 1 and the sine series has b_1 = 2, b_2 = -1. The full one has the period pi,
    // so omega is 2 and b_k = -1/k. As everywhere here, a_0 is twice the mean, pi for a mean of
    // pi/2.
    const struct {
        const char* name;
        SeriesChoice choice;
        std::function<double(int)> a;  // a_k, k >= 0
        std::function<double(int)> b;  // b_k, k >= 1
    } cases[] = {
        {"t on [0, pi], sine", formulaChoice("t", 0, 0.0, kPi, SeriesKind::sine),
         [](int) { return 0.0; }, [](int k) { return 2.0 * -sign(k) / k; }},
        {"t on [0, pi], cosine", formulaChoice("t", 0, 0.0, kPi, SeriesKind::cosine),
         [](int k) { return k == 0 ? kPi : 2.0 * (sign(k) - 1.0) / (kPi * k * k); },
         [](int) { return 0.0; }},
        {"t on [0, pi], full", formulaChoice("t", 0, 0.0, kPi, SeriesKind::full),
         [](int k) { return k == 0 ? kPi : 0.0; }, [](int k) { return -1.0 / k; }},
        {"t on [0, 2 pi], full", formulaChoice("t", 0, 0.0, 2.0 * kPi, SeriesKind::full),
         [](int k) { return k == 0 ? 2.0 * kPi : 0.0; }, [](int k) { return -2.0 / k; }},
        {"t^2 on [-pi, pi], full", formulaChoice("t^2", 0, -kPi, kPi, SeriesKind::full),
         [](int k) { return k == 0 ? 2.0 * kPi * kPi / 3.0 : 4.0 * sign(k) / (k * k); },
         [](int) { return 0.0; }},
        {"1 on [0, 1], sine", formulaChoice("1", 0, 0.0, 1.0, SeriesKind::sine),
         [](int) { return 0.0; }, [](int k) { return 2.0 * (1.0 - sign(k)) / (k * kPi); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReferenceCoefficients reference = referenceOf(c.choice);
        // Checked before the values, with the bound as its message: if the reference did not
        // settle, that explains the mismatches that follow.
        EXPECT_TRUE(reference.settled) << reference.errorBound;
        for (int k = 0; k <= kMaxHarmonics; ++k) {
            EXPECT_NEAR(reference.a[k], c.a(k), kReferenceWithin) << "a_" << k;
            // There is no sine term for k = 0, and the closed forms for b divide by k.
            if (k > 0) {
                EXPECT_NEAR(reference.b[k], c.b(k), kReferenceWithin) << "b_" << k;
            }
        }
        // A copy, since the cases are const and were made with 0 halvings; only h changes, the
        // function, interval and kind stay.
        SeriesChoice finest = c.choice;
        finest.halvings = kMostHalvings;
        // A new cache for each case, so no result can depend on the interval of the case before.
        NodeHarmonics cache;
        ComputedSeries series;
        computeSeries(finest, kMaxHarmonics, cache, series);
        for (int k = 0; k <= kSimpsonTerms; ++k) {
            EXPECT_NEAR(series.coefficients.a[k], c.a(k), kSimpsonWithin) << "Simpson a_" << k;
            if (k > 0) {
                EXPECT_NEAR(series.coefficients.b[k], c.b(k), kSimpsonWithin) << "Simpson b_" << k;
            }
        }
    }
}

// The half-range series converge to the odd and the even extension about
// the interval's start: t on [0, pi] as a sine series is t on (-pi, pi),
// repeated; as a cosine series |t|.
TEST(SeriesChoiceTest, TheExtensionsAreTheOnesTheSeriesConvergeTo) {
    const SeriesChoice sine = formulaChoice("t", 0, 0.0, kPi, SeriesKind::sine);
    const SeriesChoice cosine = formulaChoice("t", 0, 0.0, kPi, SeriesKind::cosine);
    const SeriesChoice full = formulaChoice("t", 0, 0.0, kPi, SeriesKind::full);
    // No point lies at a jump, an odd multiple of pi for the sine series or any multiple of pi for
    // the full one. There rounding could choose either side and the values would differ by a whole
    // jump.
    for (const double t : {-3.0, -1.0, -0.25, 0.5, 2.0, 4.0, 7.0, 10.0}) {
        // Shifts t by whole periods into [-pi, pi). For t = 4, floor((4 + pi)/(2 pi)) is 1, which
        // gives 4 - 2 pi, about -2.283.
        const double inPeriod = t - 2.0 * kPi * std::floor((t + kPi) / (2.0 * kPi));
        EXPECT_NEAR(extensionValue(sine, t), inPeriod, 1e-12) << t;
        EXPECT_NEAR(extensionValue(cosine, t), std::abs(inPeriod), 1e-12) << t;
        // The full series repeats after pi, the interval's own width, not after 2 pi: t = 4 gives
        // 4 - pi, about 0.858, where the sine series has -2.283 and the cosine series 2.283.
        EXPECT_NEAR(extensionValue(full, t), t - kPi * std::floor(t / kPi), 1e-12) << t;
    }
    EXPECT_EQ(extensionValue(sine, 1.0), 1.0) << "on the interval, f itself";
    // The partial sums: of t - start for the half-range series.
    NodeHarmonics cache;
    ComputedSeries series;
    SeriesChoice fine = sine;
    fine.halvings = kMostHalvings;
    computeSeries(fine, kMaxHarmonics, cache, series);
    // The tolerance is wide because the odd extension jumps at pi, so b_k falls only as 2/k; the
    // first term left out is still about 0.02 in size.
    EXPECT_NEAR(partialSumOf(series, kMaxHarmonics, 1.0), 1.0, 0.02);
    // -1 lies outside [0, pi], so this is the odd extension at work: a cosine series would give 1
    // here.
    EXPECT_NEAR(partialSumOf(series, kMaxHarmonics, -1.0), -1.0, 0.02);
}

// Stricter than ==: a zero of the other sign is a difference too.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(SeriesChoiceTest, TheDemosIntervalAsAFullSeriesIsTheDemosBitForBit) {
    for (std::uint32_t target = 0; target < kTargetCount; ++target) {
        for (int halvings = kFewestHalvings; halvings <= kMostHalvings; ++halvings) {
            // Only the function and the halvings are set. The interval and the kind stay at their
            // defaults, which must match the period, t0 and t1 given to the demo below or the bits
            // differ.
            SeriesChoice choice;
            choice.function.builtin = target;
            choice.halvings = halvings;
            // ldexp changes only the exponent, so h is halved or doubled without rounding and can
            // be compared with ==.
            EXPECT_EQ(panelWidthOf(choice), std::ldexp(kSimpsonPanelWidth, -halvings));
            NodeHarmonics cache;
            ComputedSeries series;
            computeSeries(choice, kMaxHarmonics, cache, series);
            // computeCoefficients is not passed a function; this global selects it, so it has to
            // be set before the call.
            targetIndex = target;
            FourierSeries demo{};
            demo.period = 2.0;
            // The literal is the same double as std::numbers::pi; a digit less would already fail
            // the bit comparison of omega.
            demo.omega = 3.141592653589793;
            demo.t0 = -1.0;
            demo.t1 = 1.0;
            demo.terms = kMaxHarmonics;
            // Takes h from the choice, so that both sides sum over the same panels; otherwise the
            // last bits could not agree.
            computeCoefficients(demo, panelWidthOf(choice));
            EXPECT_TRUE(sameBits(series.coefficients.omega, demo.omega));
            EXPECT_TRUE(sameBits(series.coefficients.period, demo.period));
            for (int k = 0; k <= kMaxHarmonics; ++k) {
                ASSERT_TRUE(sameBits(series.coefficients.a[k], demo.a[k]))
                    << target << " h " << panelWidthOf(choice) << " a_" << k;
                ASSERT_TRUE(k == 0 || sameBits(series.coefficients.b[k], demo.b[k]))
                    << target << " h " << panelWidthOf(choice) << " b_" << k;
            }
            // Points on both sides outside [-1, 1], at its start, at its middle and inside, so the
            // sums must also agree beyond the interval.
            for (const double t : {-3.7, -1.0, 0.0, 0.3, 2.5}) {
                ASSERT_TRUE(sameBits(partialSumOf(series, 40, t), evaluatePartialSum(demo, 40, t)));
            }
        }
    }
    // The global outlives this test; it is set back to the first target for whatever runs after it
    // in the same process.
    targetIndex = 0;
}

}  // namespace
