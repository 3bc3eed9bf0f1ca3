// Series on other intervals and half-range ones, as the explorer shows them:
// t on [0, pi] as a sine series against a stored picture, the plot fitted to
// what it shows, the axes' ticks, and I and X in whole headless runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/choices.h"
#include "analysis/series_choice.h"
#include "explorer/explorer.h"
#include "files/png_file.h"
#include "plot/series_frame.h"
#include "shown_pictures.h"
#include "window/headless.h"
#include "window/keys.h"

namespace {

constexpr double kPi = std::numbers::pi;
const PlotFrame kWindow{-4.0, 4.0, -3.0, 3.0, 0, 1023, 0, 767};

ExplorerStart onInterval(const std::string& formula, const char* interval, SeriesKind kind,
                         int terms) {
    ExplorerStart start;
    startWithFormula(start, formula);
    start.shown.target = kOwnTarget;
    start.shown.terms = terms;
    start.shown.kind = kind;
    ExpressionError error;
    EXPECT_TRUE(parseInterval(interval, start.shown.interval, error)) << interval;
    return start;
}

TEST(IntervalFramesTest, TOnZeroToPiAsASineSeriesAgainstItsFixture) {
    const std::vector<Surface> shown =
        picturesFrom({}, onInterval("t", "0,pi", SeriesKind::sine, 9));
    ASSERT_FALSE(shown.empty());
    expectFixture(shown.front(), "sine-t-0-pi-09.png");
    EXPECT_TRUE(drewText("Series working interval: [0,pi], sine series"));
}

// Two periods of the extension each side of the interval's centre; up, the
// demo's 3 where it holds f and its overshoot, else a round size that does.
// The demo's four keep its -3 ... 3; any other function gets an axis that
// fits its extension with room for the overshoot, 0 in view, on a round step.
TEST(IntervalFramesTest, ThePlotFitsTheSeries) {
    const struct {
        const char* what;
        SeriesChoice choice;
        double xMin, xMax, yMin, yMax;
    } cases[] = {
        {"the step", builtinChoice(0), -4.0, 4.0, -3.0, 3.0},
        {"the exponential, never negative: no empty lower half", formulaChoice("exp(t)"), -4.0, 4.0,
         -0.6, 3.4},
        {"4 t, seen whole", formulaChoice("4*t"), -4.0, 4.0, -6.0, 6.0},
        {"100 t", formulaChoice("100*t"), -4.0, 4.0, -150.0, 150.0},
        {"t on [0, 8]", formulaChoice("t", 0, 0.0, 8.0), -12.0, 20.0, -1.8, 10.2},
        {"t on [0, pi] as a sine series, period 2 pi, its odd extension",
         formulaChoice("t", 0, 0.0, kPi, SeriesKind::sine), kPi / 2 - 4 * kPi, kPi / 2 + 4 * kPi,
         -5.0, 5.0},
    };
    for (const auto& c : cases) {
        const PlotFrame frame = seriesFrame(kWindow, c.choice);
        EXPECT_DOUBLE_EQ(frame.xMin, c.xMin) << c.what;
        EXPECT_DOUBLE_EQ(frame.xMax, c.xMax) << c.what;
        EXPECT_NEAR(frame.yMin, c.yMin, 1e-12) << c.what;
        EXPECT_NEAR(frame.yMax, c.yMax, 1e-12) << c.what;
        EXPECT_EQ(frame.right, kWindow.right) << c.what;
    }
}

// Ticks at each end of the interval, at round values or multiples of pi / 2,
// none whose label would touch another's.
TEST(IntervalFramesTest, TheTicksMarkTheEndsAndKeepTheirLabelsApart) {
    const struct {
        const char* interval;
        SeriesKind kind;
        std::vector<std::string> some;  // labels that must be there
    } cases[] = {
        {"0,pi", SeriesKind::sine, {"\xE3", "\xE3/2", "-\xE3", "2\xE3", "7\xE3/2"}},
        {"-pi,pi", SeriesKind::full, {"-\xE3", "\xE3", "3\xE3"}},
        {"0,8", SeriesKind::full, {"8", "2", "4", "-10", "18"}},
        {"0,2*pi", SeriesKind::cosine, {"2\xE3"}},
        {"100,100.5", SeriesKind::full, {"100", "100.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        SeriesChoice choice = formulaChoice("1");
        ExpressionError error;
        ASSERT_TRUE(parseInterval(c.interval, choice.interval, error));
        choice.kind = c.kind;
        const PlotFrame frame = seriesFrame(kWindow, choice);
        const std::vector<AxisTick> ticks = intervalTicks(frame, choice.interval);
        for (const std::string& label : c.some) {
            EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(), [&](const AxisTick& tick) {
                return tick.label == label;
            })) << label;
        }
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            const double left = toScreenX(frame, ticks[i - 1].value);
            const double right = toScreenX(frame, ticks[i].value);
            EXPECT_GE(right - left, 8.0 * ticks[i - 1].label.size() + 8.0)
                << ticks[i - 1].label << " and " << ticks[i].label << " touch";
        }
        EXPECT_GE(ticks.size(), 4u);
    }
}

// I types the interval, X goes round the kinds; an interval on which the
// function shown is no target is refused with why, and everything else stays.
TEST(IntervalFramesTest, IAndXChangeTheIntervalAndTheKind) {
    std::vector<int> keys = concat({'i'}, std::vector<int>(4, kKeyBackspace));  // "-1,1"
    keys = concat(concat(keys, typing("0,pj")), {kKeyReturn});
    keys =
        concat(concat(keys, {kKeyEnd, kKeyBackspace}), typing("i"));  // the cursor was at the error
    keys = concat(keys, {kKeyReturn, 'x', kKeyRight});
    ExplorerStart start;
    start.shown.target = 2;
    picturesFrom(keys, start);
    EXPECT_TRUE(drewText("column 3: unknown name 'pj'; the variable is t"));
    EXPECT_TRUE(drewText("Series working interval: [0,pi]"));
    EXPECT_TRUE(drewText("Series working interval: [0,pi], sine series"));
    EXPECT_TRUE(drewText("Number of Fourier Terms = 2"));
    EXPECT_EQ(headlessPage().shownState, "f=quintic&n=2&i=0,pi&s=sine");

    std::vector<int> refused = concat({'i'}, std::vector<int>(4, kKeyBackspace));
    refused = concat(concat(refused, typing("-2,1")), {kKeyReturn, kKeyEscape, kKeyRight});
    ExplorerStart root;
    startWithFormula(root, "sqrt(t + 1)");
    root.shown.target = kOwnTarget;
    picturesFrom(refused, root);
    EXPECT_TRUE(drewText("f(t) is not finite at t = -2"));
    EXPECT_TRUE(drewText("Number of Fourier Terms = 2"));
    EXPECT_EQ(headlessPage().shownState, "f=sqrt(t%20%2B%201)&n=2");
}

}  // namespace
