// A formula as the target: the built-ins written as formulas give their
// coefficients and frames bit for bit; a formula that is not finite on a node,
// or unbounded between them, is refused; where it is not finite off the interval the curve skips
// it; and the periodic extension.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "app/explorer_state.h"
#include "app/explorer_texts.h"
#include "headless_fixture.h"
#include "plot/curves.h"
#include "plot/scene.h"
#include "shown_pictures.h"

namespace {

constexpr int kTermsPerTarget = 15;
constexpr int kTargetColour = 12;

const char* const kBuiltinsAsFormulas[kTargetCount] = {
    "t > 0 ? 1 : -1",
    "abs(t) <= 1 ? sqrt(1 - t*t) : 0",
    "(t + 2)*0.1*(t + 1)*t*(t - 1)*(t - 3)",
    "t*t*t",
};

Expression compiled(const char* text) {
    Expression expression;
    ExpressionError error;
    EXPECT_TRUE(compileTarget(text, -1.0, 1.0, panelWidthsOn(-1.0, 1.0), expression, error))
        << text << ": " << describeTargetError(error);
    return expression;
}

FourierSeries coefficientsOf(std::uint32_t target, double h) {
    targetIndex = target;
    FourierSeries series{};
    beginTarget(series, kMaxHarmonics);
    computeCoefficients(series, h);
    return series;
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(OwnFunctionTest, TheBuiltinsAsFormulasGiveTheirCoefficientsBitForBitAtEveryH) {
    for (std::uint32_t target = 0; target < kTargetCount; ++target) {
        setTargetExpression(compiled(kBuiltinsAsFormulas[target]));
        for (const double h : panelWidthsOn(-1.0, 1.0)) {
            const FourierSeries builtin = coefficientsOf(target, h);
            const FourierSeries formula = coefficientsOf(kExpressionTarget, h);
            for (int k = 0; k <= kMaxHarmonics; ++k) {
                ASSERT_TRUE(sameBits(formula.a[k], builtin.a[k]))
                    << kBuiltinsAsFormulas[target] << " h " << h << " a_" << k;
                ASSERT_TRUE(k == 0 || sameBits(formula.b[k], builtin.b[k]))
                    << kBuiltinsAsFormulas[target] << " h " << h << " b_" << k;
            }
        }
    }
    targetIndex = 0;
}

TEST(OwnFunctionTest, TheBuiltinsAsFormulasDrawTheDemosFramesPixelForPixel) {
    const std::vector<Surface> demo = demoFrames();
    resetHeadless();
    const PlotFrame frame = openSceneWindow();
    for (std::uint32_t target = 0; target < kTargetCount; ++target) {
        setTargetExpression(compiled(kBuiltinsAsFormulas[target]));
        FourierSeries series = coefficientsOf(kExpressionTarget, kSimpsonPanelWidth);
        for (int n = 1; n <= kTermsPerTarget; ++n) {
            // The caption names the target as the demo does, so that only the
            // curves could differ.
            drawScene(frame, series, kTargetDisplayNames[target], n);
            ASSERT_EQ(headlessSurface().pixels, demo[target * kTermsPerTarget + n - 1].pixels)
                << kBuiltinsAsFormulas[target] << " with " << n << " terms";
        }
    }
    targetIndex = 0;
}

TEST(OwnFunctionTest, AFormulaNotFiniteOrUnboundedIsRefusedWithWhere) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1/t", "f(t) is not finite at t = 0"},
        {"sqrt(t)", "f(t) is not finite at t = -1"},
        {"ln(t + 1)", "f(t) is not finite at t = -1"},
        {"1/(t - 0.5)", "f(t) is not finite at t = 0.5"},
        {"1/(t-0.3)", "f(t) is not finite at t = 0.3"},  // 0.3 happens to be a node
        {"1/(1 - t)", "f(t) is not finite at t = 1"},
        {"1/0", "f(t) is not finite anywhere on [-1, 1]"},
        {"sqrt(-1)", "f(t) is not finite anywhere on [-1, 1]"},
        {"sqrt(t - 2)", "f(t) is not finite anywhere on [-1, 1]"},
        // Poles between the nodes, where every node's value is finite.
        {"1/(t-0.31)", "f(t) is unbounded near t = 0.31"},
        {"1/(t+0.31)", "f(t) is unbounded near t = -0.31"},
        {"tan(1.6*t)", "f(t) is unbounded near t = 0.9817"},
        {"t > 0 ? 1/t : 0", "f(t) is unbounded near t = 0"},  // 1.6e15 at the node 6e-16
        {"1/sqrt(abs(t-0.31))", "f(t) is unbounded near t = 0.31"},
        {"tan(pi*t/2)", "f(t) is unbounded near t = 1"},  // 1.6e16 at t = 1, finite by rounding
        {"1e-9/(t-0.31) + 1", "f(t) is unbounded near t = 0.31"},
        // Infinite between two nodes, on the scan's grid.
        {"exp(1/(t-0.31))", "f(t) is not finite at t = 0.310938"},
        // Bounded, however tall or steep, and a singularity of ln's slow growth.
        {"1/((t-0.31)^2 + 1e-12)", ""},
        {"exp(30*t)", ""},
        {"1/(t - 1.0000001)", ""},
        {"sin(1000*t)", ""},
        {"ln(abs(t-0.31))", ""},
        {"floor(10*t)", ""},
    };
    for (const auto& c : cases) {
        Expression expression;
        ExpressionError error;
        const bool accepted =
            compileTarget(c.text, -1.0, 1.0, panelWidthsOn(-1.0, 1.0), expression, error);
        EXPECT_EQ(accepted, c.message[0] == '\0') << c.text;
        EXPECT_EQ(error.column, 0) << c.text;
        EXPECT_EQ(describeTargetError(error), c.message) << c.text;
    }
    Expression expression;
    ExpressionError error;
    EXPECT_FALSE(compileTarget("log(t)", -1.0, 1.0, panelWidthsOn(-1.0, 1.0), expression, error));
    EXPECT_EQ(describeTargetError(error), "column 1: unknown function 'log'; use ln or log10");
}

class OwnCurveTest : public HeadlessTest {};

TEST_F(OwnCurveTest, WhereTheFormulaIsNotFiniteOffTheIntervalTheCurveSkipsIt) {
    // NaN for 1 < |t| < 2, and infinite from t = 2 on.
    setTargetExpression(compiled("t < 2 ? sqrt(1 - t*t) : 1/(t - t)"));
    const FourierSeries series = coefficientsOf(kExpressionTarget, kSimpsonPanelWidth);
    plotCurves(demoFrame(), series, 5);
    const Surface& picture = headlessSurface();
    int inside = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (pixelAt(picture, x, y) == kTargetColour) {
                ASSERT_TRUE(x >= 383 && x <= 640) << "a red point at column " << x;
                ++inside;
            }
        }
    }
    EXPECT_GT(inside, 150) << "the semicircle itself is drawn";
    targetIndex = 0;
}

TEST(OwnFunctionTest, ThePeriodicExtensionRepeatsTheIntervalAsTheSeriesConverges) {
    FourierSeries series{};
    beginTarget(series, 1);
    targetIndex = 0;  // the step: -1 on (-1, 0], +1 on (0, 1)
    const struct {
        double t;
        double expected;
    } cases[] = {
        {0.5, 1.0}, {-0.5, -1.0}, {1.5, -1.0}, {2.5, 1.0}, {-1.5, 1.0}, {-3.5, 1.0}, {3.9, -1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(evaluatePeriodicTarget(series, c.t), c.expected) << c.t;
    }
    targetIndex = 3;  // the cube: inside the interval the same value, bit for bit
    for (double t = -1.0; t < 1.0; t += 0.01) {
        EXPECT_TRUE(sameBits(evaluatePeriodicTarget(series, t), evaluateTarget(t))) << t;
    }
    targetIndex = 0;
}

}  // namespace
