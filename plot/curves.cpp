#include "plot/curves.h"

#include "analysis/targets.h"
#include "window/window.h"

namespace {

constexpr double kSampleStep = 0.01;  // world x units between samples
constexpr int kPartialSumColor = 10;
constexpr int kTargetColor = 12;

// Truncation toward zero, only ever of a value that passed insideFrame, which
// no NaN or infinity does.
void plotPoint(const PlotFrame& frame, double screenX, double screenY, int colour) {
    if (insideFrame(frame, screenX, screenY)) {
        setPixel(static_cast<int>(screenX), static_cast<int>(screenY), colour);
    }
}

}  // namespace

void plotCurves(const PlotFrame& frame, const FourierSeries& series, int n, bool periodic) {
    if (!(frame.xMax > frame.xMin)) {
        return;  // also when either bound is NaN
    }
    // The step is added to the running x, so each addition's rounding carries
    // into the next sample: the 401st sample is -4.1e-14, not 0.
    double x = frame.xMin;
    do {
        const double screenX = toScreenX(frame, x);
        plotPoint(frame, screenX, toScreenY(frame, evaluatePartialSum(series, n, x)),
                  kPartialSumColor);
        const double target = periodic ? evaluatePeriodicTarget(series, x) : evaluateTarget(x);
        plotPoint(frame, screenX, toScreenY(frame, target), kTargetColor);
        x = x + kSampleStep;
    } while (x < frame.xMax);
}
