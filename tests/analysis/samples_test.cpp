// A function of samples: the piecewise-linear function against closed forms,
// its coefficients, samples of abs(t) against the formula bit for bit, bad
// files as a table of messages and lines, and the CSV read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/samples.h"
#include "analysis/series_choice.h"
#include "choices.h"

namespace {

// Checks functions given as rows of samples, from parsing to coefficients. The numeric tests build
// Samples in memory, wrap them with samplesChoice and let coefficientsOfChoice integrate them,
// then compare with closed forms or with a typed formula of the same function. The parsing tests
// run parseSamples over short texts and read a refusal through describeSamplesError, so the exact
// wording of the messages is pinned too. Each test builds its own samples, and the tests may run
// in any order.
constexpr double kPi = std::numbers::pi;

// Relies on Samples declaring t before f. Nothing here checks that t rises or that both lists are
// equally long, so the caller must pass rows that fit.
Samples samplesOf(std::vector<double> t, std::vector<double> f) {
    return Samples{std::move(t), std::move(f)};
}

// Stricter than ==, which takes 0.0 and -0.0 as equal, and unlike == it also accepts two NaNs of
// the same pattern.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(SamplesTest, PiecewiseLinearFunctionsAndTheirCoefficientsAgainstClosedForms) {
    struct Case {
        const char* what;
        Samples samples;
        // Plain function pointers, so the lambdas in the table cannot capture anything.
        double (*f)(double t);
        // a_0 is twice the mean, as the series halves it: the constant 0.5 has a_0 = 1.
        double (*a)(int k);  // the true a_k, k >= 0
        double (*b)(int k);  // the true b_k, k >= 1
    };
    const Case cases[] = {
        {"a constant", samplesOf({-1, 1}, {0.5, 0.5}), [](double) { return 0.5; },
         [](int k) { return k == 0 ? 1.0 : 0.0; }, [](int) { return 0.0; }},
        {"a line", samplesOf({-1.5, 0.25, 1}, {-1.5, 0.25, 1}), [](double t) { return t; },
         [](int) { return 0.0; },
         [](int k) { return 2.0 * (k % 2 == 1 ? 1.0 : -1.0) / (k * kPi); }},
        {"a triangle, its kink at a sample", samplesOf({-1, 0, 1}, {1, 0, 1}),
         [](double t) { return std::fabs(t); },
         [](int k) {
             // Odd k gives -4/(k pi)^2, about -0.4053 for k = 1, and even k gives 0. k = 0 needs
             // its own branch, as the quotient would be 0/0.
             return k == 0 ? 1.0 : 2.0 * ((k % 2 == 0 ? 1.0 : -1.0) - 1.0) / (k * k * kPi * kPi);
         },
         [](int) { return 0.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 0.0625 is a power of two, so the additions are exact and the loop ends on t = 1 itself,
        // after 33 points.
        for (double t = -1.0; t <= 1.0; t += 0.0625) {
            EXPECT_NEAR(evaluateSamples(c.samples, t), c.f(t), 1e-15) << t;
        }
        // There is no extrapolation: just past either end sample the value is NaN. For the line,
        // those points are -1.51 and 1.01.
        EXPECT_TRUE(std::isnan(evaluateSamples(c.samples, c.samples.t.front() - 0.01)));
        EXPECT_TRUE(std::isnan(evaluateSamples(c.samples, c.samples.t.back() + 0.01)));
        const FourierSeries series =
            coefficientsOfChoice(samplesChoice(c.samples, kMostHalvings), 10);
        for (int k = 0; k <= 10; ++k) {
            EXPECT_NEAR(series.a[k], c.a(k), 1e-8) << "a_" << k;
            // The test of k comes first because the line's closed form divides by k, and b_0 would
            // be infinite.
            EXPECT_TRUE(k == 0 || std::fabs(series.b[k] - c.b(k)) < 1e-8) << "b_" << k;
        }
    }
}

// Samples of abs(t) at -1, -0.5, 0, 0.5, 1 are the formula, bit for bit:
// the piecewise-linear form is exact there.
TEST(SamplesTest, SamplesOfAbsGiveTheFormulasCoefficientsBitForBit) {
    const Samples samples = samplesOf({-1, -0.5, 0, 0.5, 1}, {1, 0.5, 0, 0.5, 1});
    // Each count of halvings puts the quadrature nodes elsewhere, so agreement at one panel width
    // would not prove it at the others.
    for (int halvings = kFewestHalvings; halvings <= kMostHalvings; ++halvings) {
        // abs(t) on [-1, 1] and, as the samples, not a number outside.
        const FourierSeries sampled = coefficientsOfChoice(samplesChoice(samples, halvings));
        const FourierSeries typed =
            coefficientsOfChoice(formulaChoice("abs(t) <= 1 ? abs(t) : 0/0", halvings));
        for (int k = 0; k <= kMaxHarmonics; ++k) {
            ASSERT_TRUE(sameBits(sampled.a[k], typed.a[k]))
                << "halvings " << halvings << " a_" << k;
            ASSERT_TRUE(k == 0 || sameBits(sampled.b[k], typed.b[k]))
                << "halvings " << halvings << " b_" << k;
        }
    }
}

TEST(SamplesTest, BadFilesAreRefusedWithTheLineAndWhatIsWrong) {
    std::string tooMany;
    // The <= makes one row more than the limit. The t values lie 0.00002 apart, which the six
    // decimals of std::to_string still tell apart; were two to print alike, the refusal would be
    // for a t that does not rise.
    for (std::size_t i = 0; i <= kMostSamples; ++i) {
        tooMany += std::to_string(-1.0 + 2.0 * static_cast<double>(i) / kMostSamples) + ",0\n";
    }
    const struct {
        const char* what;
        std::string text;
        const char* message;  // "" where the file is good
    } cases[] = {
        {"good, with a header, comments, blanks and CRLF",
         "t,f\r\n# measured\r\n\r\n-1, 0 # start\r\n 1 ,2\r\n", ""},
        {"a comment first, then the header", "# scope\ntime,volts\n-1,0\n1,1\n", ""},
        {"a spreadsheet's ; and decimal commas", "t;f\r\n-1;0,5\r\n1,0;-1,25\r\n", ""},
        {"a spreadsheet's tabs", "t\tf\n-1\t0,5\n1\t2\n", ""},
        {"not a number, with ;", "t;f\n-1;0\n0;abc\n1;1\n", "line 3: f 'abc' is not a number"},
        {"three values, with ;", "-1;0;4\n1;1\n",
         "line 1: '-1;0;4' is not a row of two values, t,f"},
        {"three values, with a tab", "-1\t0\t4\n1\t1\n",
         "line 1: '-1\t0\t4' is not a row of two values, t,f"},
        {"not a number", "-1,0\n0,abc\n1,1\n", "line 2: f 'abc' is not a number"},
        {"not a number in t", "t,f\n-1,0\nx,1\n", "line 3: t 'x' is not a number"},
        {"one value", "-1,0\n0\n1,1\n", "line 2: '0' is not a row of two values, t,f"},
        {"three values", "-1,0,4\n1,1\n", "line 1: '-1,0,4' is not a row of two values, t,f"},
        {"t not rising", "-1,0\n0.5,1\n0.5,2\n1,0\n",
         "line 3: t = 0.5 does not rise above the t before it, 0.5"},
        {"t falling", "-1,0\n1,1\n0,2\n", "line 3: t = 0 does not rise above the t before it, 1"},
        {"too few rows", "t,f\n-1,0\n", "too few rows: 1, at least 2 are needed"},
        {"empty", "", "too few rows: 0, at least 2 are needed"},
        {"short of 1", "-1,0\n0.99,1\n", "the samples cover [-1, 0.99], not all of [-1, 1]"},
        {"short of -1", "-0.5,0\n2,1\n", "the samples cover [-0.5, 2], not all of [-1, 1]"},
        {"infinite", "-1,0\n0,inf\n1,1\n", "line 2: f is not finite"},
        {"too large to be finite", "-1,0\n0,1e999\n1,1\n", "line 2: f is not finite"},
        {"finite, but too large to integrate", "-1,1e308\n1,-1e308\n",
         "line 1: f 1e308: too large to integrate"},
        {"just past the largest", "-1,0\n1,-1.1e150\n",
         "line 2: f -1.1e150: too large to integrate"},
        {"not a number at all", "-1,0\nnan,1\n1,1\n", "line 2: t is not finite"},
        {"a header after a row", "-1,0\nt,f\n1,1\n", "line 2: t 't' is not a number"},
        // A byte-order mark, which Windows editors write first, is passed over.
        {"a byte-order mark and no header", "\xEF\xBB\xBF-1,0\n1,2\n", ""},
        {"a byte-order mark and a header", "\xEF\xBB\xBFt,f\n-1,0\n1,2\n", ""},
        // A first row is a header only where it holds no number at all.
        {"a first row half a number", "x,0\n-1,0\n1,2\n", "line 1: t 'x' is not a number"},
        {"a first row with a bad number", "-1,O\n1,2\n", "line 1: f 'O' is not a number"},
        {"more than 100000 rows", tooMany, "line 100001: more than 100000 rows"},
    };
    for (const auto& c : cases) {
        Samples samples;
        SamplesError error;
        const bool accepted = parseSamples(c.text, -1.0, 1.0, samples, error);
        EXPECT_EQ(accepted, c.message[0] == '\0') << c.what << ": " << describeSamplesError(error);
        // An accepted text has to leave the error describing itself as an empty string, so this
        // comparison covers the good files too.
        EXPECT_EQ(describeSamplesError(error), c.message) << c.what;
        // A refusal leaves no rows behind, even where good ones came before the bad one, as in
        // "-1,0\n0,abc\n1,1\n".
        EXPECT_EQ(samples.t.empty(), !accepted) << c.what;
    }
}

// With ; between the values, a comma belongs to the number: "4,25;-1,5" is the pair 4.25 and -1.5,
// not four values.
TEST(SamplesTest, ASpreadsheetsDecimalCommaIsAPoint) {
    Samples samples;
    SamplesError error;
    ASSERT_TRUE(parseSamples("t;f\n0;0,5\n4,25;-1,5\n8;2\n", 0.0, 8.0, samples, error))
        << describeSamplesError(error);
    EXPECT_EQ(samples.t, (std::vector<double>{0.0, 4.25, 8.0}));
    EXPECT_EQ(samples.f, (std::vector<double>{0.5, -1.5, 2.0}));
}

TEST(SamplesTest, TheCsvReadsBackBitForBit) {
    // Values that a short decimal form would change: the neighbours of -1 and 0.1, and thirds,
    // need up to 17 significant digits, and -1e-300 needs its exponent.
    const Samples samples = samplesOf({-1.0000000000000002, -0.1, 1.0 / 3.0, 1.5},
                                      {std::nextafter(0.1, 1.0), -1e-300, 2.0 / 3.0, 7});
    Samples back;
    SamplesError error;
    ASSERT_TRUE(parseSamples(samplesCsv(samples), -1.0, 1.0, back, error))
        << describeSamplesError(error) << "\n"
        << samplesCsv(samples);
    // Stops here on a lost row, since the loop below indexes back by the length of samples.
    ASSERT_EQ(back.t.size(), samples.t.size());
    for (std::size_t i = 0; i < samples.t.size(); ++i) {
        EXPECT_TRUE(sameBits(back.t[i], samples.t[i])) << i;
        EXPECT_TRUE(sameBits(back.f[i], samples.f[i])) << i;
    }
}

}  // namespace
