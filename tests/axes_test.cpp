// The axes: every call they make, against the tick tables of the driver's frame.
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "plot/axes.h"

namespace {

using AxesTest = HeadlessTest;

struct Tick {
    const char* label;
    int column;
    int row;
};

// The rows fit 384 - value * 767 / 6, rounded: 0.6 gives 307.3, so 307, and -0.6 gives 460.7, so
// 461. The mark for -3 comes to 768, one row below the picture's last.
const Tick kYTicks[] = {
    {"-3", 512, 768},   {"-2.7", 512, 729}, {"-2.4", 512, 691}, {"-2.1", 512, 652},
    {"-1.8", 512, 614}, {"-1.5", 512, 576}, {"-1.2", 512, 537}, {"-0.9", 512, 499},
    {"-0.6", 512, 461}, {"-0.3", 512, 422}, {"0", 512, 384},    {"0.3", 512, 346},
    {"0.6", 512, 307},  {"0.9", 512, 269},  {"1.2", 512, 231},  {"1.5", 512, 192},
    {"1.8", 512, 154},  {"2.1", 512, 116},  {"2.4", 512, 77},   {"2.7", 512, 39},
};

// Likewise 512 + value * 1023 / 8: -3.6 gives 51.65, so column 52.
const Tick kXTicks[] = {
    {"-3.6", 52, 384}, {"-2.8", 154, 384}, {"-2", 256, 384}, {"-1.2", 359, 384}, {"-0.4", 461, 384},
    {"0.4", 563, 384}, {"1.2", 665, 384},  {"2", 768, 384},  {"2.8", 870, 384},  {"3.6", 972, 384},
};

// drawText's third is the text scale in force.
GfxCall call(GfxOp op, int a0, int a1, int a2, int a3, const std::string& text = "") {
    // Arguments an operation does not use are 0, since the comparison covers all four.
    return GfxCall{op, {a0, a1, a2, a3}, text};
}

// Calls are compared as text, so a mismatch prints both in full.
std::string describe(const GfxCall& c) {
    return std::to_string(static_cast<int>(c.op)) + "(" + std::to_string(c.args[0]) + "," +
           std::to_string(c.args[1]) + "," + std::to_string(c.args[2]) + "," +
           std::to_string(c.args[3]) + ",\"" + c.text + "\")";
}

TEST_F(AxesTest, CallsMatchTheTickTables) {
    std::vector<GfxCall> expected = {
        call(GfxOp::setDrawColor, 14, 0, 0, 0),
        call(GfxOp::drawLine, 512, 0, 512, 767),
        call(GfxOp::drawLine, 0, 383, 1023, 383),
        call(GfxOp::setDrawColor, 15, 0, 0, 0),
    };
    // The order counts too, as calls are compared by position: an x tick follows every second y
    // tick, so i = 1 brings the first of the ten and i = 19 the last.
    for (int i = 0; i < 20; ++i) {
        const Tick& y = kYTicks[i];
        expected.push_back(call(GfxOp::drawFilledEllipse, y.column, y.row, 2, 1));
        expected.push_back(call(GfxOp::drawText, y.column, y.row, 1, 0, y.label));
        if (i % 2 == 1) {
            const Tick& x = kXTicks[i / 2];
            expected.push_back(call(GfxOp::drawFilledEllipse, x.column, x.row, 1, 3));
            expected.push_back(call(GfxOp::drawText, x.column, x.row - 10, 1, 0, x.label));
        }
    }
    drawAxes(demoFrame());
    const std::vector<GfxCall>& calls = recordedCalls();
    // A wrong count ends the test here, before the loop could index past the shorter list.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(describe(calls[i]), describe(expected[i])) << "call " << i;
    }
}

TEST_F(AxesTest, LeavesWhiteInForceAndRedrawsTheSamePixels) {
    // A colour the axes do not use, so the white found at the end must have been set by drawAxes
    // itself.
    setDrawColor(3);
    drawAxes(demoFrame());
    // A copy, kept to compare with the surface after the second drawing.
    const Surface first = headlessSurface();
    EXPECT_EQ(pixelAt(first, 512, 0), 14);
    EXPECT_EQ(pixelAt(first, 512, 600), 14);
    EXPECT_EQ(pixelAt(first, 512, 767), 15)
        << "the -3 mark, centred below the last row, reaches it";
    EXPECT_EQ(pixelAt(first, 0, 383), 14);
    EXPECT_EQ(pixelAt(first, 1023, 383), 14);
    EXPECT_EQ(pixelAt(first, 51, 384), 15) << "the -3.6 mark is 3 pixels wide";
    EXPECT_EQ(pixelAt(first, 53, 384), 15);
    EXPECT_EQ(pixelAt(first, 50, 384), 0);

    drawAxes(demoFrame());
    EXPECT_EQ(headlessSurface().pixels, first.pixels);

    // The colour is not set again after clearing, so the letter shows what drawAxes left in force.
    clearScreen();
    drawText(0, 0, "W");
    int white = 0;
    for (const std::uint8_t pixel : headlessSurface().pixels) {
        ASSERT_TRUE(pixel == 0 || pixel == 15);
        white += pixel == 15;
    }
    EXPECT_GT(white, 0) << "text after the axes comes out white";
}

// A frame too tall for float ticks (a constant of 1e57: its ticks round to
// infinity) draws its axes with the ticks held off the picture, nothing
// overflowing on the way.
TEST_F(AxesTest, TicksOfAFrameBeyondFloatAreHeldOffThePicture) {
    PlotFrame frame = demoFrame();
    // The ends still fit a double but lie far beyond the largest float, about 3.4e38.
    frame.yMin = -1e57;
    frame.yMax = 1e57;
    drawAxes(frame);
    // The second way of drawing value ticks meets the same frame, and its marks join the axes' in
    // the record checked below.
    drawValueTicks(frame, 512, captionBlock(3, captionRight(frame)));
    for (const GfxCall& tick : callsOf(GfxOp::drawFilledEllipse)) {
        const int row = tick.args[1];
        // A mark sits on the middle row or exactly at the limit of 2^30 either way. Converting an
        // infinite float to int is undefined in C++, so the value has to be held before it becomes
        // a row.
        EXPECT_TRUE(row == 384 || row == (1 << 30) || row == -(1 << 30)) << row;
    }
}

}  // namespace
