// The whole run, against the headless layer: the order of every operation.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/targets.h"
#include "demo/demo.h"
#include "headless_fixture.h"

namespace {

using SequenceTest = HeadlessTest;

// One picture's worth of calls. What is recorded before the first clearScreen, the opening and the
// first axes, belongs to no frame.
struct Frame {
    std::vector<GfxCall> calls;  // from its clearScreen to its delayMs
};

// Tells where axes begin by the change to colour 14. The count of 61 below holds only while
// nothing else in the run sets that colour.
bool startsAxes(const GfxCall& c) {
    return c.op == GfxOp::setDrawColor && c.args[0] == 14;
}

// The 60 frames are 4 functions with 1 to 15 terms each.
TEST_F(SequenceTest, SixtyFramesThenOneKeyThenClose) {
    resetHeadless();
    EXPECT_EQ(runDemo(), 0);
    const std::vector<GfxCall>& calls = recordedCalls();
    // Fewer calls would make the fixed indexes 0 to 3 below read past the end.
    ASSERT_GE(calls.size(), 4u);

    // Set-up: open, the two sizes once each, then the first axes.
    EXPECT_EQ(calls[0].op, GfxOp::openWindow);
    EXPECT_EQ(calls[0].args, (std::array<int, 4>{1024, 768, 0, 0}));
    EXPECT_EQ(calls[0].text, "Quorvane - Tessmarid");
    EXPECT_EQ(calls[1].op, GfxOp::maxColumn);
    EXPECT_EQ(calls[2].op, GfxOp::maxRow);
    EXPECT_TRUE(startsAxes(calls[3]));
    EXPECT_EQ(callsOf(GfxOp::maxColumn).size(), 1u);
    EXPECT_EQ(callsOf(GfxOp::maxRow).size(), 1u);
    EXPECT_EQ(callsOf(GfxOp::openWindow).size(), 1u);

    // The end: the key wait right after the 60th pause, then closeWindow(-2).
    ASSERT_EQ(calls.back().op, GfxOp::closeWindow);
    EXPECT_EQ(calls.back().args[0], -2);
    EXPECT_EQ(calls[calls.size() - 2].op, GfxOp::waitKey);
    EXPECT_EQ(calls[calls.size() - 3].op, GfxOp::delayMs);

    std::vector<Frame> frames;
    for (const GfxCall& c : calls) {
        if (c.op == GfxOp::clearScreen) {
            frames.emplace_back();
        }
        // Skips the set-up calls, for which no frame has been opened yet.
        if (!frames.empty()) {
            frames.back().calls.push_back(c);
        }
    }
    // The last frame has also gathered the two closing calls. Without them it ends in its pause
    // like the others, as the loop below expects.
    frames.back().calls.resize(frames.back().calls.size() - 2);  // waitKey, closeWindow
    ASSERT_EQ(frames.size(), 60u);
    EXPECT_EQ(callsOf(GfxOp::delayMs).size(), 60u);

    // One set of axes before the first frame, then one in each of the 60.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), startsAxes), 61);

    for (std::size_t f = 0; f < frames.size(); ++f) {
        const std::vector<GfxCall>& frame = frames[f].calls;
        // Frame index 14 gives 15 terms of the first function, and index 15 gives 1 term of the
        // second.
        const int n = static_cast<int>(f % 15) + 1;
        const std::string name = kTargetDisplayNames[f / 15];
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        // clear, axes (4 + 20 * 2 + 10 * 2 calls), curves (pixels), 3 captions, pause.
        ASSERT_GT(frame.size(), 1u + 64u + 3u + 1u);
        EXPECT_EQ(frame[0].op, GfxOp::clearScreen);
        EXPECT_TRUE(startsAxes(frame[1]));
        // Index 0 is the clear and 1 to 64 are the axes' 64 calls, the first of which was checked
        // above.
        for (std::size_t i = 2; i < 65; ++i) {
            EXPECT_NE(frame[i].op, GfxOp::setPixel) << "axes are whole before the curves";
        }
        // The last four calls are three captions and the pause, so in a frame of 100 calls the
        // captions begin at index 96 and the pixels fill 65 to 95.
        const std::size_t captions = frame.size() - 4;
        ASSERT_GT(captions, 65u);
        for (std::size_t i = 65; i < captions; ++i) {
            ASSERT_EQ(frame[i].op, GfxOp::setPixel) << i;
        }
        EXPECT_EQ(frame[captions].text, "f(t) = " + name);
        EXPECT_EQ(frame[captions + 1].text, "Series working interval: [-1,1]");
        EXPECT_EQ(frame[captions + 2].text, "Number of Fourier Terms = " + std::to_string(n));
        EXPECT_EQ(frame.back().op, GfxOp::delayMs);
        EXPECT_EQ(frame.back().args[0], 500);
    }
}

}  // namespace
