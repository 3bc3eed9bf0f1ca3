// How the curves are sampled and put on the screen, shared by the demo's
// curves and a series choice's (curves.h), which live in files of their own
// so that the demo links nothing of the choice's.
#pragma once

#include <vector>

#include "plot/plot_frame.h"
#include "window/window.h"

namespace curve_points {

inline constexpr double kSampleStep = 0.01;  // world x units between samples
// Up to this many columns (right - left: the demo's window) the fixed step
// is kept; a wider frame is sampled twice a column, so that no column of it
// goes without a dot.
inline constexpr int kFixedStepColumns = 1023;
inline constexpr double kSamplesPerColumn = 2.0;

inline double sampleStep(const PlotFrame& frame) {
    const int columns = frame.right - frame.left;
    return columns <= kFixedStepColumns
               ? kSampleStep
               : (frame.xMax - frame.xMin) / (kSamplesPerColumn * static_cast<double>(columns));
}
inline constexpr int kPartialSumColor = 10;
inline constexpr int kTargetColor = 12;

// A curve's dot: the pixel (x, y), or for print a square of size pixels
// around it (1, 2 or 3), its top-left corner at (x - (size - 1) / 2, ...).
inline void setDot(int x, int y, int colour, int size) {
    const int from = -(size - 1) / 2;
    for (int dy = from; dy < from + size; ++dy) {
        for (int dx = from; dx < from + size; ++dx) {
            setPixel(x + dx, y + dy, colour);
        }
    }
}

// Truncation toward zero, only ever of a value that passed insideFrame, which
// no NaN or infinity does.
inline void plotPoint(const PlotFrame& frame, double screenX, double screenY, int colour,
                      int size) {
    if (insideFrame(frame, screenX, screenY)) {
        setDot(static_cast<int>(screenX), static_cast<int>(screenY), colour, size);
    }
}

// The x of each sample across the frame, in order; none where the range is
// empty or either bound NaN. The step is added to the running x, so each
// addition's rounding carries into the next sample: the 401st sample is
// -4.1e-14, not 0. A table of the curves' sums (curve_table.h) is made for
// these same xs.
inline std::vector<double> sampleXs(const PlotFrame& frame) {
    std::vector<double> xs;
    if (!(frame.xMax > frame.xMin)) {
        return xs;
    }
    const double step = sampleStep(frame);
    double x = frame.xMin;
    do {
        xs.push_back(x);
        x = x + step;
    } while (x < frame.xMax);
    return xs;
}

// The two dots of the sample at x: the sum's, then the target's, which wins
// a shared pixel.
inline void plotSample(const PlotFrame& frame, double x, double sum, double target, int size) {
    const double screenX = toScreenX(frame, x);
    plotPoint(frame, screenX, toScreenY(frame, sum), kPartialSumColor, size);
    plotPoint(frame, screenX, toScreenY(frame, target), kTargetColor, size);
}

// The two curves, of sum(x) and target(x), sampled across the frame, dots
// of size pixels.
template <typename Sum, typename Target>
void plotBoth(const PlotFrame& frame, const Sum& sum, const Target& target, int size = 1) {
    for (const double x : sampleXs(frame)) {
        plotSample(frame, x, sum(x), target(x), size);
    }
}

}  // namespace curve_points
