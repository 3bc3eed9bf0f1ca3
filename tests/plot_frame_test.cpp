// The world-to-screen mapping and the strict inside test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plot/plot_frame.h"

namespace {

// The driver's frame in a 1024 x 768 window.
constexpr PlotFrame kDemo{-4.0, 4.0, -3.0, 3.0, 0, 1023, 0, 767};

// Every comparison with NaN is false, so NaN slips past a range check that is phrased as "not
// outside"; the cases below use it to catch that.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The left world edge lands on 1, not 0, and the right edge on 1023 + 1 = 1024. World 0 is
// halfway: 1023 / 2 + 1 = 512.5, drawn in column 512. On y the scale is flipped, so the top, 3,
// gives 1 and the bottom, -3, gives 768.
TEST(PlotFrameTest, MapsWorldToScreenWithTheOnePixelShift) {
    const struct {
        bool column;
        double world;
        double screen;
        int pixel;
    } cases[] = {
        {true, -4.0, 1.0, 1},
        {true, 0.0, 512.5, 512},
        {true, 4.0, 1024.0, 1024},
        {false, 3.0, 1.0, 1},
        {false, 0.0, 384.5, 384},
        {false, -3.0, 768.0, 768},
        {false, 1.0, 767.0 - 767.0 * 4.0 / 6.0 + 1.0, 256},
        {false, -1.0, 767.0 - 767.0 * 2.0 / 6.0 + 1.0, 512},
    };
    for (const auto& c : cases) {
        const double screen = c.column ? toScreenX(kDemo, c.world) : toScreenY(kDemo, c.world);
        // Exact equality on doubles: regrouping the mapping's arithmetic can change the last bit
        // and fail here.
        EXPECT_EQ(screen, c.screen) << (c.column ? "x " : "y ") << c.world;
        EXPECT_EQ(static_cast<int>(screen), c.pixel) << (c.column ? "x " : "y ") << c.world;
    }
    // The table computes these two with a formula of its own; the literals pin the values
    // independently.
    EXPECT_NEAR(toScreenY(kDemo, 1.0), 256.6666666666667, 1e-12);
    EXPECT_NEAR(toScreenY(kDemo, -1.0), 512.3333333333333, 1e-12);
}

// Asymmetric world and an offset, non-square screen rectangle: swapped axes,
// an unflipped y or a dropped offset all show.
TEST(PlotFrameTest, UsesEveryFieldOfAnOffsetFrame) {
    // 200 columns over 2 world units make 100 a unit, and 400 rows over 40 make 10 a unit. So y =
    // 0, ten units above the bottom, gives 450 - 100 + 1 = 351.
    const PlotFrame frame{1.0, 3.0, -10.0, 30.0, 100, 300, 50, 450};
    EXPECT_EQ(toScreenX(frame, 1.0), 101.0);
    EXPECT_EQ(toScreenX(frame, 2.0), 201.0);
    EXPECT_EQ(toScreenX(frame, 3.0), 301.0);
    EXPECT_EQ(toScreenY(frame, 30.0), 51.0);
    EXPECT_EQ(toScreenY(frame, -10.0), 451.0);
    EXPECT_EQ(toScreenY(frame, 0.0), 351.0);
}

// The arguments are screen coordinates, and both bounds are excluded: 0 < x < 1023 and 0 < y <
// 767. The right world edge, mapped to 1024, is therefore outside.
TEST(PlotFrameTest, InsideIsStrictAndRejectsNonFiniteValues) {
    const struct {
        double x;
        double y;
        bool inside;
    } cases[] = {
        {1.0, 1.0, true},        {1024.0, 100.0, false}, {100.0, 768.0, false},
        {0.0, 100.0, false},     {1023.0, 100.0, false}, {0.5, 100.0, true},
        {1022.999, 100.0, true}, {100.0, 0.0, false},    {100.0, 767.0, false},
        {100.0, 0.5, true},      {100.0, 766.999, true}, {kNaN, 100.0, false},
        {100.0, kNaN, false},    {kInf, 100.0, false},   {-kInf, 100.0, false},
        {100.0, kInf, false},    {100.0, -kInf, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(insideFrame(kDemo, c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

// Casting a double that does not fit an int is undefined behaviour, so values from 2^30 up become
// 2^30, far negative ones -2^30, and NaN goes to the negative end. 1073741823.5 is still below the
// limit and truncates normally.
TEST(PlotFrameTest, APixelIsTheTruncationHeldFarOffWhereItWouldOverflow) {
    const struct {
        double screen;
        int pixel;
    } cases[] = {
        {3.7, 3},           {-0.5, 0},       {-3.7, -3},           {1073741823.5, 1073741823},
        {1e300, 1 << 30},   {kInf, 1 << 30}, {-1e300, -(1 << 30)}, {-kInf, -(1 << 30)},
        {kNaN, -(1 << 30)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pixelOf(c.screen), c.pixel) << c.screen;
    }
}

// World y = 3 is drawn on row 1; a value a little above 3, up to 3 + 6/767,
// lands between rows 0 and 1 and is drawn on row 0; world y = -3 is not drawn.
TEST(PlotFrameTest, RowsAtTheTopAndBottomEdges) {
    EXPECT_TRUE(insideFrame(kDemo, 10.0, toScreenY(kDemo, 3.0)));
    EXPECT_TRUE(insideFrame(kDemo, 10.0, toScreenY(kDemo, 3.0078)));
    EXPECT_EQ(static_cast<int>(toScreenY(kDemo, 3.0078)), 0);
    // 6 / 767 is one row in world units. The extra 1e-12 moves the result about 1.3e-10 of a row,
    // far more than rounding near 767, so each check falls clearly on its side of the strict
    // bound.
    EXPECT_FALSE(insideFrame(kDemo, 10.0, toScreenY(kDemo, 3.0 + 6.0 / 767.0 + 1e-12)));
    EXPECT_FALSE(insideFrame(kDemo, 10.0, toScreenY(kDemo, -3.0)));
    EXPECT_TRUE(insideFrame(kDemo, 10.0, toScreenY(kDemo, -3.0 + 6.0 / 767.0 + 1e-12)));
}

}  // namespace
