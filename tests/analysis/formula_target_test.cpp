// A formula as the function of a series: the built-ins written as formulas
// give their coefficients bit for bit at every panel width; a formula that is
// not finite on a node, or unbounded between them, is refused with where;
// and the extension repeats the interval.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "analysis/formula_target.h"
#include "analysis/fourier_series.h"
#include "analysis/series_choice.h"
#include "analysis/targets.h"
#include "choices.h"

namespace {

const char* const kBuiltinsAsFormulas[kTargetCount] = {
    "t > 0 ? 1 : -1",
    "abs(t) <= 1 ? sqrt(1 - t*t) : 0",
    "(t + 2)*0.1*(t + 1)*t*(t - 1)*(t - 3)",
    "t*t*t",
};

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(FormulaTargetTest, TheBuiltinsAsFormulasGiveTheirCoefficientsBitForBitAtEveryH) {
    for (std::uint32_t target = 0; target < kTargetCount; ++target) {
        for (int halvings = kFewestHalvings; halvings <= kMostHalvings; ++halvings) {
            const FourierSeries builtin = coefficientsOfChoice(builtinChoice(target, halvings));
            const FourierSeries formula =
                coefficientsOfChoice(formulaChoice(kBuiltinsAsFormulas[target], halvings));
            for (int k = 0; k <= kMaxHarmonics; ++k) {
                ASSERT_TRUE(sameBits(formula.a[k], builtin.a[k]))
                    << kBuiltinsAsFormulas[target] << " halvings " << halvings << " a_" << k;
                ASSERT_TRUE(k == 0 || sameBits(formula.b[k], builtin.b[k]))
                    << kBuiltinsAsFormulas[target] << " halvings " << halvings << " b_" << k;
            }
        }
    }
}

TEST(FormulaTargetTest, AFormulaNotFiniteOrUnboundedIsRefusedWithWhere) {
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
        // Finite, but past what its square and energy can hold.
        {"1e160*t", "f(t) reaches 1e+160: too large to integrate"},
        {"-1e200*t*t", "f(t) reaches -1e+200: too large to integrate"},
        {"1e140*t", ""},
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

TEST(FormulaTargetTest, TheExtensionRepeatsTheIntervalAsTheSeriesConverges) {
    // The step: -1 on (-1, 0], +1 on (0, 1); the demo's own and the record's.
    FourierSeries series{};
    series.t0 = -1.0;
    series.t1 = 1.0;
    targetIndex = 0;
    const SeriesChoice step = builtinChoice(0);
    const struct {
        double t;
        double expected;
    } cases[] = {
        {0.5, 1.0}, {-0.5, -1.0}, {1.5, -1.0}, {2.5, 1.0}, {-1.5, 1.0}, {-3.5, 1.0}, {3.9, -1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(evaluatePeriodicTarget(series, c.t), c.expected) << c.t;
        EXPECT_EQ(extensionValue(step, c.t), c.expected) << c.t;
    }
    // The cube: inside the interval the same value, bit for bit.
    targetIndex = 3;
    const SeriesChoice cube = builtinChoice(3);
    for (double t = -1.0; t < 1.0; t += 0.01) {
        EXPECT_TRUE(sameBits(evaluatePeriodicTarget(series, t), evaluateTarget(t))) << t;
        EXPECT_TRUE(sameBits(extensionValue(cube, t), evaluateTarget(t))) << t;
    }
    targetIndex = 0;
}

}  // namespace
