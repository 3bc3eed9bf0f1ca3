// The four targets and their integrands, at the points where a wrong
// comparison or a different order of multiplication shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"

namespace {

struct TargetCase {
    std::uint32_t target;
    double t;
    double expected;  // compared exactly
};

// The neighbours of 0 and 1 among the doubles: a comparison that is off by its equality, or that
// allows a tolerance, gives itself away at these values.
constexpr double kTiny = std::numeric_limits<double>::denorm_min();
const double kAboveOne = std::nextafter(1.0, 2.0);

TEST(TargetsTest, ValuesAreExact) {
    // The step is -1 at 0 itself, for either sign of zero, and 1 from the smallest positive double
    // on. Beyond -1 and 1 the root's target is 0, where the bare formula would give NaN. The last
    // digits of target 2 depend on how its factors are multiplied, so regrouping them can fail the
    // test though the algebra is the same.
    const TargetCase cases[] = {
        {0, 0.0, -1.0},
        {0, -0.0, -1.0},
        {0, kTiny, 1.0},
        {0, -kTiny, -1.0},
        {0, 4.0, 1.0},
        {0, -4.0, -1.0},
        {1, 0.0, 1.0},
        {1, 0.6, 0.8},
        {1, 0.5, 0.8660254037844386},
        {1, 1.0, 0.0},
        {1, -1.0, 0.0},
        {1, kAboveOne, 0.0},
        {1, -kAboveOne, 0.0},
        {1, 4.0, 0.0},
        {1, -4.0, 0.0},
        {2, -2.0, 0.0},
        {2, -1.0, 0.0},
        {2, 0.0, 0.0},
        {2, 1.0, 0.0},
        {2, 3.0, 0.0},
        {2, 0.5, 0.234375},
        {2, 2.0, -2.4000000000000004},
        {2, 4.0, 36.00000000000001},
        {2, -4.0, -84.00000000000001},
        {3, 4.0, 64.0},
        {3, -4.0, -64.0},
        {3, 0.5, 0.125},
    };
    for (const TargetCase& c : cases) {
        // The target is chosen through a variable shared by all the tests, so it is set before
        // every evaluation; the value a previous test left there means nothing.
        targetIndex = c.target;
        EXPECT_EQ(evaluateTarget(c.t), c.expected) << "target " << c.target << " at t = " << c.t;
    }
    targetIndex = 4;
    EXPECT_EQ(evaluateTarget(0.5), 0.0) << "an index past the targets gives 0";
}

TEST(TargetsTest, IntegrandsWeightTheTargetByTheHarmonic) {
    FourierSeries series{};
    // With omega at pi the first sine harmonic is 1 at t = 0.5, so that case shows the step's own
    // value.
    series.omega = 3.141592653589793;
    struct IntegrandCase {
        std::uint32_t target;
        bool sine;
        int n;
        double t;
        double expected;
    };
    const IntegrandCase cases[] = {
        {0, true, 1, 0.5, 1.0},
        {0, false, 3, 0.0, -1.0},
        {3, false, 2, 1.0, 1.0},
        {1, true, 1, 0.5, std::sin(3.141592653589793 * 0.5) * 0.8660254037844386},
        {2, false, 2, 0.5, std::cos(2.0 * 3.141592653589793 * 0.5) * 0.234375},
    };
    for (const IntegrandCase& c : cases) {
        targetIndex = c.target;
        const double value =
            c.sine ? sinIntegrand(series, c.n, c.t) : cosIntegrand(series, c.n, c.t);
        EXPECT_NEAR(value, c.expected, 1e-15)
            << (c.sine ? "sin" : "cos") << " target " << c.target << " n " << c.n << " t " << c.t;
    }
    // Only omega is read: every other field of the record is garbage here.
    series.period = std::nan("");
    // A NaN carries through arithmetic, so had one of these fields entered the product, the exact
    // 1.0 below could not come out.
    series.t0 = series.t1 = std::nan("");
    series.terms = -7;
    targetIndex = 0;
    EXPECT_EQ(sinIntegrand(series, 1, 0.5), 1.0);
}

}  // namespace
