// The measures of convergence against exact values: the step's Gibbs
// overshoot, energy and RMS error with its exact coefficients, the
// triangle's largest error, smoothing's figures, the jumps found in formulas
// and samples, and the slopes of the error's decay.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <numbers>
#include <string>

#include "analysis/convergence.h"
#include "analysis/series_choice.h"
#include "choices.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The series of the choice with its coefficients replaced by the reference
// values, to 1e-10: the textbook's sums.
ComputedSeries exactSeries(const SeriesChoice& choice) {
    ComputedSeries series = seriesOfChoice(choice);
    const ReferenceCoefficients reference = referenceOf(choice);
    for (int k = 0; k <= kMaxHarmonics; ++k) {
        series.coefficients.a[k] = reference.a[k];
        series.coefficients.b[k] = reference.b[k];
    }
    return series;
}

TEST(ConvergenceTest, TheStepsMeasuresWithItsExactCoefficients) {
    const SeriesChoice step = builtinChoice(0);
    const ComputedSeries series = exactSeries(step);
    const std::vector<Jump> jumps = jumpsOf(step);
    ASSERT_EQ(jumps.size(), 2u) << "at 0, and where the pieces meet at -1";
    const struct {
        int n;
        double overshoot;  // percent, where given
        double energy;     // percent
        double l2;         // where given
    } cases[] = {
        {1, NAN, 81.06, NAN},
        {5, NAN, 93.31, NAN},
        {15, 9.01, 97.47, 0.159},
        {99, 8.95, 99.59, NAN},
    };
    for (const auto& c : cases) {
        const Measures measures = measuresOf(step, series, jumps, c.n, Weights::none);
        EXPECT_TRUE(measures.jump);
        EXPECT_NEAR(measures.energyPercent, c.energy, 0.005) << c.n;
        if (!std::isnan(c.overshoot)) {
            EXPECT_NEAR(measures.overshootPercent, c.overshoot, 0.005) << c.n;
        }
        if (!std::isnan(c.l2)) {
            EXPECT_NEAR(measures.l2Error, c.l2, 0.0005) << c.n;
        }
        EXPECT_NEAR(measures.maxError, 1.0, 1e-9) << "half the jump, at the jump";
    }
    const Measures fifteen = measuresOf(step, series, jumps, 15, Weights::none);
    EXPECT_NEAR(fifteen.overshootAt, 0.94, 0.005) << "beside the jump at 1, in the interval";
}

// Lanczos' sigma factors cut the overshoot to about 1.2 %: below it for
// every odd n from 15 (at an even n, whose last harmonic the step lacks, the
// factors still count it, and it is up to 1.22 % until 26); Fejer's means
// never pass the jump at all.
// The overshoot is the sum's at each jump, against the function beside it:
// a function that rises or falls beside its jump, or takes larger values
// elsewhere, lends it nothing, and Gibbs's 8.95 % of the jump holds for all.
// Unevenly spaced jumps are each measured as far as halfway to the next on
// either side: their windows meet, and a brute-force scan of the sum's excess
// over f beside them finds no more.
TEST(ConvergenceTest, TheOvershootIsTheSumsAtItsJump) {
    const struct {
        const char* formula;
        int n;
        double percent;  // about, 0 for the scan
    } cases[] = {
        {"sin(3*t)", 99, 8.95},
        {"sin(3*t) + t^2/2", 99, 8.95},
        {"t < -0.6 ? 0 : (t < 0.8 ? 1 : 0)", 99, 0.0},
        {"t < -0.6 ? 0 : (t < 0.8 ? 1 : 0)", 3, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.formula << ", " << c.n << " terms");
        const SeriesChoice choice = formulaChoice(c.formula);
        const ComputedSeries series = exactSeries(choice);
        const std::vector<Jump> jumps = jumpsOf(choice);
        const Measures measures = measuresOf(choice, series, jumps, c.n, Weights::none);
        ASSERT_TRUE(measures.jump);
        if (c.percent > 0.0) {
            EXPECT_NEAR(measures.overshootPercent, c.percent, 0.1);
            continue;
        }
        // The scan: the sum over f on each jump's higher side, under it on the
        // lower, over the whole period but the jumps themselves.
        double largest = 0.0;
        for (const Jump& jump : jumps) {
            const double size = std::abs(jump.right - jump.left);
            for (int i = 1; i < 20000; ++i) {
                const double t = -1.0 + 2.0 * i / 20000.0;
                const auto nearer = [t](const Jump& a, const Jump& b) {
                    return std::abs(a.at - t) < std::abs(b.at - t);
                };
                const Jump* nearest = &*std::min_element(jumps.begin(), jumps.end(), nearer);
                if (nearest != &jump || std::abs(t - jump.at) < 1e-9) {
                    continue;
                }
                const bool high = (t > jump.at) == (jump.right >= jump.left);
                const double excess =
                    (high ? 1.0 : -1.0) *
                    (weightedPartialSum(series, c.n, Weights::none, t) - extensionValue(choice, t));
                largest = std::max(largest, 100.0 * excess / size);
            }
        }
        EXPECT_NEAR(measures.overshootPercent, largest, 1e-3 * largest);
    }
}

TEST(ConvergenceTest, SmoothingCuresTheOvershoot) {
    const SeriesChoice step = builtinChoice(0);
    const ComputedSeries series = exactSeries(step);
    const std::vector<Jump> jumps = jumpsOf(step);
    EXPECT_NEAR(measuresOf(step, series, jumps, 15, Weights::lanczos).overshootPercent, 1.17,
                0.005);
    for (int n = 15; n <= kMaxHarmonics; n += 2) {
        EXPECT_LT(measuresOf(step, series, jumps, n, Weights::lanczos).overshootPercent, 1.2) << n;
    }
    for (int n = 1; n <= kMaxHarmonics; n += 7) {
        EXPECT_EQ(measuresOf(step, series, jumps, n, Weights::fejer).overshootPercent, 0.0) << n;
    }
    EXPECT_EQ(weightOf(Weights::none, 3, 7), 1.0);
    EXPECT_DOUBLE_EQ(weightOf(Weights::fejer, 3, 7), 1.0 - 3.0 / 8.0);
    EXPECT_DOUBLE_EQ(weightOf(Weights::lanczos, 4, 7), std::sin(kPi / 2) / (kPi / 2));
    EXPECT_EQ(weightedPartialSum(series, 9, Weights::none, 0.3), partialSumOf(series, 9, 0.3))
        << "unweighted, the curve's own bits";
}

// |t| is continuous, repeated: no jump. Its largest error, at t = 0, is
// 1/2 - (4 / pi^2) times the sum of 1/k^2 over the odd k <= n.
TEST(ConvergenceTest, TheTrianglesLargestErrorAndNoJump) {
    const SeriesChoice triangle = formulaChoice("abs(t)");
    const ComputedSeries series = exactSeries(triangle);
    const std::vector<Jump> jumps = jumpsOf(triangle);
    EXPECT_TRUE(jumps.empty());
    for (const int n : {1, 5, 15, 99}) {
        double odd = 0.0;
        for (int k = 1; k <= n; k += 2) {
            odd += 1.0 / (k * k);
        }
        const Measures measures = measuresOf(triangle, series, jumps, n, Weights::none);
        EXPECT_FALSE(measures.jump);
        EXPECT_EQ(measures.overshootPercent, 0.0);
        EXPECT_NEAR(measures.maxError, 0.5 - 4.0 / (kPi * kPi) * odd, 1e-9) << n;
    }
}

// The measures of the program's own sums against 30-digit integrals and
// extrema of them, stored here: the semicircle's square-root ends, the step's
// peaks at a coarse h, with and without Lanczos' factors.
TEST(ConvergenceTest, TheMeasuresAgreeWithHighPrecisionValues) {
    enum Field { l2, maxError, overshoot };
    const struct {
        std::uint32_t builtin;
        int halvings;
        Weights weights;
        int n;
        Field field;
        double value;
    } cases[] = {
        {1, 4, Weights::none, 99, l2, 0.00160131217028636244},
        {1, 4, Weights::none, 15, l2, 0.0102104449209943644},
        {0, 0, Weights::none, 99, l2, 1.49223430428566218},
        {0, 0, Weights::none, 15, l2, 0.165684001108219962},
        {0, 0, Weights::none, 99, maxError, 2.78682751267908271},
        {0, 0, Weights::lanczos, 97, overshoot, 46.6248250362924914},
    };
    for (const auto& c : cases) {
        const SeriesChoice choice = builtinChoice(c.builtin, c.halvings);
        const Measures m =
            measuresOf(choice, seriesOfChoice(choice), jumpsOf(choice), c.n, c.weights);
        const double got = c.field == l2         ? m.l2Error
                           : c.field == maxError ? m.maxError
                                                 : m.overshootPercent;
        EXPECT_NEAR(got / c.value, 1.0, c.field == l2 ? 1e-6 : 1e-4)
            << "target " << c.builtin << ", n = " << c.n << ", field " << c.field;
    }
}

TEST(ConvergenceTest, JumpsAreFoundInFormulasAndSamples) {
    const std::vector<Jump> pulse = jumpsOf(formulaChoice("abs(t) < 0.5 ? 1 : 0"));
    ASSERT_EQ(pulse.size(), 2u);
    EXPECT_NEAR(pulse[0].at, -0.5, 1e-12);
    EXPECT_EQ(pulse[0].left, 0.0);
    EXPECT_EQ(pulse[0].right, 1.0);
    EXPECT_NEAR(pulse[1].at, 0.5, 1e-12);
    // Samples that rise by 1 across one ulp at 0.31: a jump.
    const Samples steep{{-1.0, 0.31, std::nextafter(0.31, 1.0), 1.0}, {0.0, 0.0, 1.0, 1.0}};
    const std::vector<Jump> sampled = jumpsOf(samplesChoice(steep));
    ASSERT_EQ(sampled.size(), 2u) << "at 0.31, and where the pieces meet at -1";
    EXPECT_NEAR(sampled[0].at, 0.31, 1e-12);
    // Steep but continuous: none; and a cosine series meets itself at the ends.
    EXPECT_TRUE(jumpsOf(formulaChoice("tanh(100*t)", 0, -1.0, 1.0, SeriesKind::cosine)).empty());
    // The sine series of 1 jumps at both ends of its odd extension.
    EXPECT_EQ(jumpsOf(formulaChoice("1", 0, 0.0, 1.0, SeriesKind::sine)).size(), 2u);
}

// A jump of less than a hundredth of the function's range has no overshoot
// worth the name: the sum's ripple beside it is the function's own rise.
TEST(ConvergenceTest, ATinyJumpIsNoJumpForTheOvershoot) {
    const struct {
        double lastValue;  // f(1); f(-1) is 0, and f rises to 1.7 between
        bool jump;
    } cases[] = {{0.01, false}, {0.016, false}, {0.02, true}, {1.0, true}};
    for (const auto& c : cases) {
        const Samples hill{{-1.0, 0.0, 1.0}, {0.0, 1.7, c.lastValue}};
        const SeriesChoice choice = samplesChoice(hill, kMostHalvings);
        NodeHarmonics nodes;
        ComputedSeries series;
        computeSeries(choice, 15, nodes, series);
        const Measures measures = measuresOf(choice, series, jumpsOf(choice), 15, Weights::none);
        EXPECT_EQ(measures.jump, c.jump) << c.lastValue;
        if (!c.jump) {
            EXPECT_EQ(measures.overshootPercent, 0.0) << c.lastValue;
        }
    }
}

// With exact coefficients the RMS error falls as n^-1/2 beside a jump and
// as n^-3/2 beside a kink.
TEST(ConvergenceTest, TheErrorsDecayFallsAsTheFunctionsSmoothnessSays) {
    const struct {
        const char* formula;
        double slope;
    } cases[] = {{"t > 0 ? 1 : -1", -0.5}, {"t", -0.5}, {"abs(t)", -1.5}};
    for (const auto& c : cases) {
        const SeriesChoice choice = formulaChoice(c.formula, kMostHalvings);
        const std::vector<Measures> measures = measuresUpTo(
            choice, exactSeries(choice), jumpsOf(choice), kMaxHarmonics, Weights::none);
        ASSERT_EQ(measures.size(), static_cast<std::size_t>(kMaxHarmonics));
        EXPECT_NEAR(l2Slope(measures, 15, kMaxHarmonics), c.slope, 0.05) << c.formula;
    }
}

}  // namespace
