// The interval as typed: good ends, numbers and constant formulas, and bad
// ones as a table of messages and the columns they point at.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "analysis/interval.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(IntervalTest, EndsAreNumbersOrConstantFormulas) {
    // The row 1,1.001 sits at the shortest length allowed. In doubles 1.001 - 1 comes out slightly
    // below 0.001, so a plain comparison of the difference with 0.001 would refuse it. The ends
    // -1000 and 1000 are themselves allowed.
    const struct {
        const char* text;
        double start;
        double end;
        // True when both ends are multiples of pi/2; one end that is not, as pi/3 or 8, makes it
        // false.
        bool inPi;
        const char* caption;
    } cases[] = {
        {"-1,1", -1.0, 1.0, false, "[-1,1]"},
        {"0,pi", 0.0, kPi, true, "[0,pi]"},  // 0 is 0 pi
        {"0,8", 0.0, 8.0, false, "[0,8]"},
        {"-pi,pi", -kPi, kPi, true, "[-pi,pi]"},
        {"pi/2, 2*pi", kPi / 2, 2 * kPi, true, "[pi/2,2*pi]"},
        {" 0 , 8 ", 0.0, 8.0, false, "[0,8]"},
        {"-1000,1000", -1000.0, 1000.0, false, "[-1000,1000]"},
        {"1,1.001", 1.0, 1.001, false, "[1,1.001]"},
        {"-pi,pi/3", -kPi, kPi / 3, false, "[-pi,pi/3]"},  // pi/3 is no multiple of pi/2
    };
    for (const auto& c : cases) {
        Interval interval;
        ExpressionError error;
        ASSERT_TRUE(parseInterval(c.text, interval, error)) << c.text << ": " << error.message;
        EXPECT_EQ(interval.start, c.start) << c.text;
        EXPECT_DOUBLE_EQ(interval.end, c.end) << c.text;
        EXPECT_EQ(interval.inPi, c.inPi) << c.text;
        EXPECT_EQ(intervalCaption(interval), c.caption) << c.text;
        // The text written for an interval must parse back to exactly the same end. This is
        // stricter than EXPECT_DOUBLE_EQ above, which allows 4 units in the last place.
        Interval again;
        ASSERT_TRUE(parseInterval(intervalText(interval), again, error)) << c.text;
        EXPECT_EQ(again.end, interval.end) << c.text;
    }
    // A default Interval counts as the demo's, which the next test relies on.
    EXPECT_TRUE(isDemoInterval(Interval{}));
}

TEST(IntervalTest, BadIntervalsAreToldWithTheirColumn) {
    // Columns count through the whole text, not within one end. In 0, 2*(pi the missing bracket is
    // at column 9 and the message names the '(' at column 6, both measured from the start. Faults
    // of order or length point at B.
    const struct {
        const char* text;
        int column;
        const char* message;
    } cases[] = {
        {"0", 1, "write the interval as A,B, as 0,pi or -1,1"},
        {"0,1,2", 4, "an interval has two ends: write A,B"},
        {",1", 1, "A is missing: write the interval as A,B, as 0,pi"},
        {"0,", 3, "B is missing: write the interval as A,B, as 0,pi"},
        {"0,pj", 3, "unknown name 'pj'; the variable is t"},
        {"0, 2*(pi", 9, "')' expected, for the '(' at column 6"},
        {"t,1", 1, "A is a number, and no function of t"},
        {"1,0", 3, "B must be larger than A"},
        {"1,1", 3, "B must be larger than A"},
        {"0,0.0001", 3, "the interval is shorter than 0.001"},
        {"0,2000", 3, "B is 2000, not a number from -1000 to 1000"},
        {"0, 1/0", 4, "B is not finite"},
        {"sqrt(-1),1", 1, "A is not finite"},
    };
    for (const auto& c : cases) {
        Interval interval;
        ExpressionError error;
        EXPECT_FALSE(parseInterval(c.text, interval, error)) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text << ": " << error.message;
        EXPECT_EQ(error.message, c.message) << c.text;
        // The interval started as the demo's [-1, 1], so a partial write would show: in 0,2000 the
        // end A is good, and storing its 0 before B is refused would fail here.
        EXPECT_TRUE(isDemoInterval(interval)) << "left as it was: " << c.text;
    }
}

}  // namespace
