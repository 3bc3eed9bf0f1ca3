// The complex series of a closed curve: the transform against a naive DFT, a
// circle's one coefficient, a regular polygon's coefficients (zero but for
// n = 1 mod k, falling as 1/n^2), the chain's order, its tip and its errors
// against the samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "analysis/closed_curve.h"
#include "analysis/curve_sampling.h"

namespace {

// A regular polygon of k corners, radius r about centre, the first at angle 0.
ClosedCurve polygon(int k, double r, Complex centre = {}) {
    ClosedCurve curve;
    for (int i = 0; i < k; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / k;
        curve.points.push_back(centre + std::polar(r, angle));
    }
    return curve;
}

// An uneven closed shape: random points about a circle.
ClosedCurve unevenShape(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> wobble(0.5, 1.5);
    ClosedCurve curve;
    for (int i = 0; i < 37; ++i) {
        curve.points.push_back(std::polar(wobble(random), 2.0 * std::numbers::pi * i / 37));
    }
    return curve;
}

TEST(ClosedCurveTest, TheTransformIsTheNaiveDftsAtEverySize) {
    for (const std::size_t m : {1u, 2u, 8u, 64u, 4096u}) {
        const std::vector<Complex> samples = arcLengthSamples(unevenShape(7), m);
        std::vector<Complex> fast = samples;
        fourierTransform(fast);
        double worst = 0.0;
        for (std::size_t j = 0; j<m; j += m> 64 ? 61 : 1) {
            Complex naive(0.0, 0.0);
            for (std::size_t k = 0; k < m; ++k) {
                naive += samples[k] *
                         std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>(j * k % m) /
                                             static_cast<double>(m));
            }
            worst = std::max(worst, std::abs(naive - fast[j]));
        }
        EXPECT_LT(worst, 1e-12 * static_cast<double>(m)) << m << " samples";
    }
}

TEST(ClosedCurveTest, SamplesAreEvenlySpacedByArcLength) {
    // A 2 x 1 rectangle: its 6 units of length in 12 steps of 0.5.
    const ClosedCurve rectangle{{{0, 0}, {2, 0}, {2, 1}, {0, 1}}};
    EXPECT_DOUBLE_EQ(curveLength(rectangle), 6.0);
    const std::vector<Complex> samples = arcLengthSamples(rectangle, 12);
    const std::vector<Complex> expected{{0, 0}, {0.5, 0}, {1, 0}, {1.5, 0}, {2, 0}, {2, 0.5},
                                        {2, 1}, {1.5, 1}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}};
    ASSERT_EQ(samples.size(), expected.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
        EXPECT_NEAR(std::abs(samples[k] - expected[k]), 0.0, 1e-15) << k;
    }
    // A repeated point is a segment of no length, passed over.
    const ClosedCurve repeated{{{0, 0}, {2, 0}, {2, 0}, {2, 1}, {0, 1}}};
    EXPECT_NEAR(std::abs(arcLengthSamples(repeated, 12)[5] - Complex(2, 0.5)), 0.0, 1e-15);
}

TEST(ClosedCurveTest, ACircleIsOneCoefficientOfItsRadius) {
    // The samples of a regular 4096-gon are its corners, on the circle, but
    // for the rounding of 4096 lengths summed.
    const Complex centre(1.0, -0.5);
    const std::vector<Complex> c =
        curveCoefficients(arcLengthSamples(polygon(4096, 2.0, centre), kCurveSamples));
    EXPECT_NEAR(std::abs(c[0] - centre), 0.0, 1e-12);
    EXPECT_NEAR(std::abs(c[1]), 2.0, 1e-12);
    double others = 0.0;
    for (std::size_t j = 2; j < c.size(); ++j) {
        others = std::max(others, std::abs(c[j]));
    }
    EXPECT_LT(others, 1e-12);
}

TEST(ClosedCurveTest, ARegularPolygonsCoefficientsAreThoseOfOneModKFallingAsTheSquare) {
    for (const int k : {4, 8}) {
        const std::vector<Complex> c =
            curveCoefficients(arcLengthSamples(polygon(k, 1.0), kCurveSamples));
        const std::vector<Epicycle> chain = epicyclesOf(c, 60, CircleOrder::frequency);
        for (const Epicycle& circle : chain) {
            const int residue = ((circle.n - 1) % k + k) % k;
            if (residue != 0) {
                EXPECT_LT(std::abs(circle.c), 1e-13) << k << "-gon, n = " << circle.n;
            } else {
                // c_n = c_1 / n^2, but for the samples' aliasing, near 1e-5 here.
                EXPECT_NEAR(std::abs(circle.c) * circle.n * circle.n / std::abs(c[1]), 1.0, 1e-3)
                    << k << "-gon, n = " << circle.n;
            }
        }
    }
}

TEST(ClosedCurveTest, TheChainIsInItsOrderAndItsTipIsTheSum) {
    const std::vector<Complex> samples = arcLengthSamples(unevenShape(3), kCurveSamples);
    const std::vector<Complex> c = curveCoefficients(samples);
    const std::vector<Epicycle> byFrequency = epicyclesOf(c, 3, CircleOrder::frequency);
    std::vector<int> frequencies(byFrequency.size());
    std::transform(byFrequency.begin(), byFrequency.end(), frequencies.begin(),
                   [](const Epicycle& circle) { return circle.n; });
    EXPECT_EQ(frequencies, (std::vector<int>{0, 1, -1, 2, -2, 3, -3}));
    const std::vector<Epicycle> byRadius = epicyclesOf(c, 200, CircleOrder::radius);
    ASSERT_EQ(byRadius.size(), 401u);
    EXPECT_EQ(byRadius[0].n, 0) << "the centre first, whatever its size";
    for (std::size_t i = 2; i < byRadius.size(); ++i) {
        EXPECT_GE(std::abs(byRadius[i - 1].c), std::abs(byRadius[i].c)) << i;
    }
    // With every circle the tip passes through each sample.
    for (const std::size_t k : {0u, 1000u, 4095u}) {
        const double s = static_cast<double>(k) / kCurveSamples;
        const Complex sum = chainTip(byRadius, 400, s);
        EXPECT_LT(std::abs(sum - samples[k]), 0.02) << k;
        Complex direct(0.0, 0.0);
        for (const Epicycle& circle : byRadius) {
            direct += circle.c * std::polar(1.0, 2.0 * std::numbers::pi * circle.n * s);
        }
        EXPECT_LT(std::abs(sum - direct), 1e-12);
    }
    // The trail over a turn is the tip at each step, negative frequencies too.
    const std::vector<Complex> trail = chainTrail(byRadius, 400, 512);
    ASSERT_EQ(trail.size(), 513u);
    for (const std::size_t j : {0u, 1u, 77u, 256u, 512u}) {
        EXPECT_LT(std::abs(trail[j] - chainTip(byRadius, 400, j / 512.0)), 1e-12) << j;
    }
    EXPECT_EQ(chainTrail(byRadius, 0, 8), std::vector<Complex>(9, byRadius[0].c));
    std::vector<Complex> grown = chainTrail(byRadius, 150, 512);
    addToTrail(grown, byRadius, 150, 400, 512);
    EXPECT_EQ(grown, trail) << "grown circle by circle, the same to the last bit";
}

TEST(ClosedCurveTest, TheErrorsAreTheSamplesOwnAndFallWithTheCircles) {
    const std::vector<Complex> samples = arcLengthSamples(unevenShape(5), kCurveSamples);
    const std::vector<Complex> c = curveCoefficients(samples);
    const std::vector<Epicycle> chain = epicyclesOf(c, 100, CircleOrder::radius);
    const std::vector<double> errors = chainErrors(c, chain);
    ASSERT_EQ(errors.size(), chain.size());
    for (const int circles : {0, 1, 5, 50, 200}) {
        double sum = 0.0;
        for (std::size_t k = 0; k < samples.size(); ++k) {
            sum += std::norm(samples[k] -
                             chainTip(chain, circles, static_cast<double>(k) / kCurveSamples));
        }
        EXPECT_NEAR(errors[static_cast<std::size_t>(circles)], std::sqrt(sum / kCurveSamples),
                    1e-12)
            << circles << " circles";
    }
    for (std::size_t i = 1; i < errors.size(); ++i) {
        EXPECT_LE(errors[i], errors[i - 1]) << i;
    }
}

}  // namespace
