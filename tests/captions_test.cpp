// The three caption lines of a frame.
#include <string>

#include "analysis/targets.h"
#include "headless_fixture.h"
#include "plot/captions.h"

namespace {

using CaptionsTest = HeadlessTest;

TEST_F(CaptionsTest, TextsAndPoints) {
    // One and two digit counts, each with the target name that goes into the first line.
    const struct {
        const char* name;
        int n;
        const char* last;
    } cases[] = {
        {"Step Function", 1, "Number of Fourier Terms = 1"},
        {"sqrt(1 - t^2)", 9, "Number of Fourier Terms = 9"},
        {"0.1*(t + 2)*(t + 1)*t*(t - 1)*(t - 3)", 10, "Number of Fourier Terms = 10"},
        {"t^3", 15, "Number of Fourier Terms = 15"},
    };
    for (const auto& c : cases) {
        // The record grows with every drawing; without this the second case would find six calls
        // instead of three.
        clearRecordedCalls();
        drawCaptions(c.name, c.n);
        const std::vector<GfxCall>& calls = recordedCalls();
        ASSERT_EQ(calls.size(), 3u);
        for (const GfxCall& call : calls) {
            EXPECT_EQ(call.op, GfxOp::drawText);
            EXPECT_EQ(call.args[0], 10);
        }
        // The lines stand 20 rows apart, in the order they are drawn.
        EXPECT_EQ(calls[0].args[1], 10);
        EXPECT_EQ(calls[1].args[1], 30);
        EXPECT_EQ(calls[2].args[1], 50);
        EXPECT_EQ(calls[0].text, std::string("f(t) = ") + c.name);
        EXPECT_EQ(calls[1].text, "Series working interval: [-1,1]");
        EXPECT_EQ(calls[2].text, c.last);
    }
}

TEST_F(CaptionsTest, TheLongestLineIsDrawnWholeInTheColourInForce) {
    setDrawColor(15);
    drawCaptions(kTargetDisplayNames[2], 15);
    // "f(t) = " is 7 characters and the name 37. If the name changes length, the cell examined
    // below has to move with it.
    ASSERT_EQ(callsOf(GfxOp::drawText).front().text.size(), 44u);
    // The 44th cell, columns 354 ... 361 of rows 10 ... 17, holds the final ')'.
    int inLastCell = 0;
    for (int y = 10; y < 18; ++y) {
        for (int x = 10 + 43 * 8; x < 10 + 44 * 8; ++x) {
            inLastCell += pixelAt(headlessSurface(), x, y) == 15;
        }
    }
    // Any lit pixel will do: this shows that the line was not cut short, not what the glyph looks
    // like.
    EXPECT_GT(inLastCell, 0);
    // Nothing but background and the colour set above may appear, so the captions bring no colour
    // of their own.
    for (const std::uint8_t pixel : headlessSurface().pixels) {
        ASSERT_TRUE(pixel == 0 || pixel == 15);
    }
}

}  // namespace
