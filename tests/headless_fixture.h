// Tests that draw through window.h get the headless layer with a fresh
// 1024 x 768 picture and an empty call record.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "gfx/headless.h"
#include "gfx/window.h"
#include "plot/plot_frame.h"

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
        for (const GfxCall& call : recordedCalls()) {
            if (call.op == op) {
                matching.push_back(call);
            }
        }
        return matching;
    }

    // The driver's frame in a 1024 x 768 window.
    static PlotFrame demoFrame() { return PlotFrame{-4.0, 4.0, -3.0, 3.0, 0, 1023, 0, 767}; }
};
