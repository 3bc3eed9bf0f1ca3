// How the curves are sampled and put on the screen, shared by the demo's
// curves and a series choice's (curves.h), which live in files of their own
// so that the demo links nothing of the choice's.
#pragma once

#include "plot/plot_frame.h"
#include "window/window.h"

namespace curve_points {

inline constexpr double kSampleStep = 0.01;  // world x units between samples
inline constexpr int kPartialSumColor = 10;
inline constexpr int kTargetColor = 12;

// Truncation toward zero, only ever of a value that passed insideFrame, which
// no NaN or infinity does.
inline void plotPoint(const PlotFrame& frame, double screenX, double screenY, int colour) {
    if (insideFrame(frame, screenX, screenY)) {
        setPixel(static_cast<int>(screenX), static_cast<int>(screenY), colour);
    }
}

// The two curves, of sum(x) and target(x), sampled across the frame.
template <typename Sum, typename Target>
void plotBoth(const PlotFrame& frame, const Sum& sum, const Target& target) {
    if (!(frame.xMax > frame.xMin)) {
        return;  // also when either bound is NaN
    }
    // The step is added to the running x, so each addition's rounding carries
    // into the next sample: the 401st sample is -4.1e-14, not 0.
    double x = frame.xMin;
    do {
        const double screenX = toScreenX(frame, x);
        plotPoint(frame, screenX, toScreenY(frame, sum(x)), kPartialSumColor);
        plotPoint(frame, screenX, toScreenY(frame, target(x)), kTargetColor);
        x = x + kSampleStep;
    } while (x < frame.xMax);
}

}  // namespace curve_points
