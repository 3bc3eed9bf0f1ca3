// Simpson coefficients and partial sums, against the figures the demo is
// known to show and against closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/simpson.h"
#include "analysis/targets.h"
#include "demo_series.h"

namespace {

constexpr double kPi = kDemoOmega;

// Relative agreement to the digits the figure is given with.
void expectFigure(double actual, double figure, double relative, const char* what) {
    EXPECT_NEAR(actual, figure, std::fabs(figure) * relative) << what;
}

TEST(SimpsonTest, NodesAndWeightsOfTheWorkingInterval) {
    std::vector<double> nodes;
    const double integral = simpsonIntegral(-1.0, 1.0, kSimpsonPanelWidth, [&](double t) {
        nodes.push_back(t);
        return 1.0;
    });
    // (h / 6) * 240 = 2, the interval's length: the weights add up to 240.
    EXPECT_EQ(integral, 2.0);
    ASSERT_EQ(nodes.size(), 81u);
    EXPECT_EQ(nodes[0], -1.0);
    EXPECT_EQ(nodes[1], 1.0);
    EXPECT_EQ(nodes[2], -0.975);
    EXPECT_EQ(nodes[41], 6.036837696399289e-16) << "the 40th interior node, by repeated addition";
    EXPECT_EQ(nodes[80], 0.9750000000000012);

    // A cubic is integrated exactly by Simpson's rule, whatever the weights' scale.
    const double cubic = simpsonIntegral(0.0, 2.0, 0.5, [](double t) { return t * t * t - t; });
    EXPECT_NEAR(cubic, 2.0, 1e-14);
}

// Every panel width the explorer offers: 2 * panels + 1 nodes, the last
// interior one below t1, and weights that still add up to the interval.
TEST(SimpsonTest, EachPanelWidthTakesExactlyItsNodes) {
    const struct {
        double h;
        std::size_t nodes;
    } cases[] = {
        {0.2, 21},     {0.1, 41},      {0.05, 81},       {0.025, 161},
        {0.0125, 321}, {0.00625, 641}, {0.003125, 1281},
    };
    for (const auto& c : cases) {
        std::vector<double> nodes;
        const double length = simpsonIntegral(-1.0, 1.0, c.h, [&](double t) {
            nodes.push_back(t);
            return 1.0;
        });
        ASSERT_EQ(nodes.size(), c.nodes) << "h " << c.h;
        EXPECT_LT(nodes.back(), 1.0) << "h " << c.h;
        EXPECT_NEAR(nodes.back(), 1.0 - c.h / 2.0, 1e-12) << "h " << c.h;
        EXPECT_NEAR(length, 2.0, 1e-13) << "h " << c.h;
        const double cubic =
            simpsonIntegral(-1.0, 1.0, c.h, [](double t) { return t * t * t + t * t; });
        EXPECT_NEAR(cubic, 2.0 / 3.0, 1e-13) << "h " << c.h;
    }
}

TEST(FourierSeriesTest, CoefficientsOfTheFourTargets) {
    const FourierSeries step = demoSeries(0);
    expectFigure(step.a[0], 1.0 / 60.0, 1e-12, "step a0");
    for (int k = 1; k <= 15; ++k) {
        EXPECT_NEAR(step.a[k], 1.0 / 60.0, 1e-12) << "step a" << k;
        if (k % 2 == 0) {
            EXPECT_LT(std::fabs(step.b[k]), 1e-12) << "step b" << k;
        }
    }
    expectFigure(step.b[1], 1.273240, 1e-6, "step b1");
    expectFigure(step.b[3], 0.4244205, 1e-6, "step b3");
    expectFigure(step.b[5], 0.2546822, 1e-6, "step b5");

    const FourierSeries circle = demoSeries(1);
    expectFigure(circle.a[0], 1.569888, 1e-6, "semicircle a0");
    expectFigure(circle.a[1], 0.2855233, 1e-6, "semicircle a1");
    expectFigure(circle.a[2], -0.1070971, 1e-6, "semicircle a2");
    expectFigure(circle.a[3], 0.05981060, 1e-6, "semicircle a3");
    for (int k = 1; k <= 15; ++k) {
        EXPECT_LT(std::fabs(circle.b[k]), 1e-12) << "semicircle b" << k;
    }

    const FourierSeries quintic = demoSeries(2);
    expectFigure(quintic.a[0], 0.02666665625, 1e-9, "quintic a0");
    expectFigure(quintic.a[1], -0.008748257, 1e-6, "quintic a1");
    expectFigure(quintic.b[1], 0.2203332, 1e-6, "quintic b1");
    expectFigure(quintic.b[2], -0.02018935, 1e-6, "quintic b2");

    const FourierSeries cube = demoSeries(3);
    for (int k = 0; k <= 15; ++k) {
        EXPECT_LT(std::fabs(cube.a[k]), 1e-12) << "cube a" << k;
    }
    expectFigure(cube.b[1], 0.2496012, 1e-6, "cube b1");
    expectFigure(cube.b[2], -0.2699332, 1e-6, "cube b2");
    expectFigure(cube.b[3], 0.1978755, 1e-6, "cube b3");
}

// An oracle that shares no code: the exact b_k of the step is 4/(k pi) for odd k.
// The step is smooth on either side of its jump, which sits on a node, so
// Simpson's error bound (b - a)/180 (h/2)^4 max|g''''| holds, with
// g'''' = (k pi)^4 sin. A wrong weighting or scale misses by far more.
TEST(FourierSeriesTest, StepSineCoefficientsApproachTheClosedForm) {
    const FourierSeries step = demoSeries(0);
    const double nodeSpacing = kSimpsonPanelWidth / 2.0;
    for (int k = 1; k <= 15; k += 2) {
        const double bound = 2.0 / 180.0 * std::pow(nodeSpacing, 4) * std::pow(k * kPi, 4);
        EXPECT_NEAR(step.b[k], 4.0 / (k * kPi), bound) << "b" << k;
    }
}

// Past 15 terms the 81 nodes of h = 0.05 alias the step's harmonics: b_39 and
// b_41 come out about 13 times too large. Each halving of h cuts the largest
// error by Simpson's factor of 16, near enough.
TEST(FourierSeriesTest, FinerPanelsBringTheHigherHarmonicsBack) {
    const auto worstError = [](double h) {
        FourierSeries step = demoSeries(0, kMaxHarmonics);
        computeCoefficients(step, h);
        double worst = 0.0;
        for (int k = 1; k <= 41; k += 2) {
            worst = std::max(worst, std::fabs(step.b[k] / (4.0 / (k * kPi)) - 1.0));
        }
        return worst;
    };
    double previous = worstError(0.05);
    EXPECT_GT(previous, 10.0) << "h = 0.05 should alias the 39th and 41st harmonics";
    for (double h : {0.025, 0.0125, 0.00625, 0.003125}) {
        const double worst = worstError(h);
        EXPECT_LT(worst, previous / 10.0) << "h " << h;
        previous = worst;
    }
    EXPECT_LT(worstError(0.0125), 0.003);
}

TEST(FourierSeriesTest, MoreTermsLeaveTheFirstCoefficientsAsTheyWere) {
    for (std::uint32_t target = 0; target < kTargetCount; ++target) {
        const FourierSeries fifteen = demoSeries(target, 15);
        const FourierSeries all = demoSeries(target, kMaxHarmonics);
        for (int k = 0; k <= 15; ++k) {
            EXPECT_EQ(all.a[k], fifteen.a[k]) << "target " << target << " a" << k;
            EXPECT_EQ(all.b[k], fifteen.b[k]) << "target " << target << " b" << k;
        }
    }
}

TEST(FourierSeriesTest, ComputesOnlyTheRequestedCoefficients) {
    targetIndex = 1;
    FourierSeries series{};
    for (int k = 0; k < kCoefficientCapacity; ++k) {
        series.a[k] = series.b[k] = -123.0;
    }
    series.period = 2.0;
    series.omega = kPi;
    series.t0 = -1.0;
    series.t1 = 1.0;
    series.terms = 0;
    computeCoefficients(series);
    expectFigure(series.a[0], 1.569888, 1e-6, "a0");
    EXPECT_EQ(series.a[1], -123.0);
    EXPECT_EQ(series.b[1], -123.0);
    EXPECT_EQ(series.b[0], -123.0);
    for (double t : {-3.0, 0.0, 0.7}) {
        EXPECT_EQ(evaluatePartialSum(series, 0, t), series.a[0] * 0.5) << t;
    }

    series.terms = 3;
    computeCoefficients(series);
    EXPECT_NE(series.a[3], -123.0);
    EXPECT_EQ(series.a[4], -123.0);
    EXPECT_EQ(series.b[4], -123.0);
    EXPECT_EQ(series.b[0], -123.0);
    EXPECT_EQ(series.period, 2.0);
    EXPECT_EQ(series.terms, 3);
}

TEST(FourierSeriesTest, PartialSums) {
    const FourierSeries step = demoSeries(0);
    for (int n = 1; n <= 15; ++n) {
        EXPECT_NEAR(evaluatePartialSum(step, n, 0.0), (2.0 * n + 1.0) / 120.0, 1e-12) << n;
    }
    const FourierSeries cube = demoSeries(3);
    for (int n = 0; n <= 15; ++n) {
        EXPECT_LT(std::fabs(evaluatePartialSum(cube, n, 1.0)), 1e-12) << n;
        EXPECT_LT(std::fabs(evaluatePartialSum(cube, n, -1.0)), 1e-12) << n;
    }
    for (std::uint32_t target = 0; target < kTargetCount; ++target) {
        const FourierSeries series = demoSeries(target);
        for (int n : {1, 7, 15}) {
            for (double t = -4.0; t < 2.0; t += 0.37) {
                EXPECT_NEAR(evaluatePartialSum(series, n, t + 2.0),
                            evaluatePartialSum(series, n, t), 1e-12)
                    << "target " << target << " n " << n << " t " << t;
            }
        }
    }
}

}  // namespace
