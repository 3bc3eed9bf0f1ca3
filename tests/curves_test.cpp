// The two dotted curves of a frame.
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "analysis/demo_series.h"
#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "headless_fixture.h"
#include "plot/curves.h"

namespace {

using CurvesTest = HeadlessTest;

// Picks the setPixel calls of one colour, where args holds column, row and colour in that order.
// The calls stay in the order drawn, and the tests below rely on that: entry i of the target's
// dots is taken as the i-th sample drawn.
std::vector<GfxCall> pixelsOfColour(const std::vector<GfxCall>& calls, int colour) {
    std::vector<GfxCall> matching;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(matching),
                 [colour](const GfxCall& c) { return c.args[2] == colour; });
    return matching;
}

TEST_F(CurvesTest, SamplesTheWholeRangeAndNeverTheEdgeColumns) {
    for (std::uint32_t target = 0; target < kTargetCount; ++target) {
        const FourierSeries series = demoSeries(target);
        for (int n : {1, 15}) {
            // Each pass starts from an empty record, so the comparison of totals at its end counts
            // the calls of this target and this n alone.
            clearRecordedCalls();
            plotCurves(demoFrame(), series, n);
            for (const GfxCall& c : callsOf(GfxOp::setPixel)) {
                ASSERT_GE(c.args[0], 1) << "target " << target;
                ASSERT_LE(c.args[0], 1022) << "target " << target;
                ASSERT_TRUE(c.args[2] == 10 || c.args[2] == 12);
            }
            ASSERT_EQ(recordedCalls().size(), callsOf(GfxOp::setPixel).size())
                << "plotting sets no colour and draws nothing but pixels";
        }
    }

    // The step is drawn at every sample but the 801st, x = 3.999999999999918,
    // which maps to column 1023.99, past the last drawable one: 800 dots on
    // 800 distinct columns, and the 222 columns between them stay empty.
    const FourierSeries step = demoSeries(0);
    // The loop above leaves the last target's dots in the record; uncleared, they would mix their
    // columns with the step's.
    clearRecordedCalls();
    plotCurves(demoFrame(), step, 3);
    std::set<int> columns;
    for (const GfxCall& c : pixelsOfColour(callsOf(GfxOp::setPixel), 12)) {
        columns.insert(c.args[0]);
    }
    EXPECT_EQ(columns.size(), 800u);
    EXPECT_EQ(*columns.begin(), 1);
    EXPECT_EQ(*columns.rbegin(), 1022);
    // Samples lie 1023 / 800 = 1.28 columns apart, so a column is skipped about every fourth or
    // fifth dot: the fourth sample falls at 4.84 and the fifth at 6.12, which leaves column 5
    // empty.
    for (int empty : {5, 10, 14, 19}) {
        EXPECT_EQ(columns.count(empty), 0u) << empty;
    }
}

TEST_F(CurvesTest, TheStepSwitchesRowsAfterThe401stSample) {
    const FourierSeries step = demoSeries(0);
    plotCurves(demoFrame(), step, 15);
    const std::vector<GfxCall> target = pixelsOfColour(callsOf(GfxOp::setPixel), 12);
    ASSERT_EQ(target.size(), 800u);
    // i counts from 0, so i < 401 takes in samples 1 ... 401. Row 512 is the step's -1 and row 256
    // its +1.
    for (std::size_t i = 0; i < target.size(); ++i) {
        EXPECT_EQ(target[i].args[1], i < 401 ? 512 : 256) << "sample " << i + 1;
    }
    EXPECT_EQ(target[0].args[0], 1);
    EXPECT_EQ(target[400].args[0], 512) << "the 401st sample, -4.1e-14, still left of 0";
    EXPECT_EQ(target[401].args[0], 513);
}

TEST_F(CurvesTest, TheCubeIsDrawnOnlyWhereItStaysOnThePlot) {
    const FourierSeries cube = demoSeries(3);
    plotCurves(demoFrame(), cube, 15);
    const std::vector<GfxCall> target = pixelsOfColour(callsOf(GfxOp::setPixel), 12);
    ASSERT_EQ(target.size(), 289u);
    // Samples 257 ... 545, at columns toScreenX of -4 + 0.01 * (k - 1).
    EXPECT_EQ(target.front().args[0], static_cast<int>(toScreenX(demoFrame(), -4.0 + 2.56)));
    EXPECT_EQ(target.back().args[0], static_cast<int>(toScreenX(demoFrame(), -4.0 + 5.44)));
}

TEST_F(CurvesTest, TheTargetWinsAPixelBothCurvesReach) {
    // With 15 harmonics the step's partial sum crosses its target many times.
    const FourierSeries step = demoSeries(0);
    plotCurves(demoFrame(), step, 15);
    std::map<std::pair<int, int>, int> colours;  // bit 1: partial sum, bit 2: target
    for (const GfxCall& c : callsOf(GfxOp::setPixel)) {
        // The record tells which curves reached a pixel, the surface only which colour was left
        // there. A value of 3 means both did, and then the target's 12 must have stayed.
        colours[{c.args[0], c.args[1]}] |= c.args[2] == 10 ? 1 : 2;
    }
    int shared = 0;
    for (const auto& [point, which] : colours) {
        const int expected = which == 1 ? 10 : 12;
        EXPECT_EQ(pixelAt(headlessSurface(), point.first, point.second), expected);
        shared += which == 3;
    }
    // Without a shared pixel the loop would pass whatever the drawing order.
    EXPECT_GT(shared, 0) << "the fixture must make the curves meet";
}

TEST_F(CurvesTest, AnEmptyOrNaNRangeDrawsNothing) {
    const FourierSeries step = demoSeries(0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The NaN cases matter because every ordered comparison with NaN is false: a guard written as
    // xMin >= xMax would let them through.
    for (const auto& [xMin, xMax] : {std::pair{4.0, -4.0}, {1.0, 1.0}, {nan, 4.0}, {-4.0, nan}}) {
        PlotFrame frame = demoFrame();
        frame.xMin = xMin;
        frame.xMax = xMax;
        clearRecordedCalls();
        plotCurves(frame, step, 15);
        EXPECT_TRUE(recordedCalls().empty()) << xMin << " ... " << xMax;
    }
}

}  // namespace
