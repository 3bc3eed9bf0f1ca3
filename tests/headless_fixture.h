// Tests that draw through window.h get the headless layer with a fresh
// 1024 x 768 picture and an empty call record.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "plot/plot_frame.h"
#include "window/headless.h"
#include "window/window.h"

class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetHeadless();
        setRecording(true);
        setFrameSink(nullptr);
        openWindow(1024, 768, "test", 0, 0, false, true);
        clearRecordedCalls();
    }

    void TearDown() override { setFrameSink(nullptr); }

    static std::vector<GfxCall> callsOf(GfxOp op) {
        std::vector<GfxCall> matching;
        std::copy_if(recordedCalls().begin(), recordedCalls().end(), std::back_inserter(matching),
                     [op](const GfxCall& call) { return call.op == op; });
        return matching;
    }

    // The driver's frame in a 1024 x 768 window.
    static PlotFrame demoFrame() { return PlotFrame{-4.0, 4.0, -3.0, 3.0, 0, 1023, 0, 767}; }
};
