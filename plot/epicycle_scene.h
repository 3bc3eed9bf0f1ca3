// The epicycles: a closed shape drawn by a chain of turning circles
// (analysis/closed_curve.h). Over the picture under the caption lines, the
// shape faintly, the trail the chain's tip has drawn from s = 0 to s, the
// chain's circles and their radii from c_0, and the tip. The world is the
// shape's box with a margin, one scale both ways, centred.
//
// Draws from an empty surface and leaves the drawing colour at 15 for the
// captions.
#pragma once

#include <vector>

#include "analysis/closed_curve.h"
#include "plot/plot_frame.h"

// One curve of the shape and its chain: trail, the tip's points from s = 0
// on, as far as s.
struct EpicycleCurve {
    const std::vector<Complex>& shape;
    const std::vector<Epicycle>& chain;
    std::vector<Complex> trail;
};

// The frame of the shapes' points within window, below row top: x right, y up.
PlotFrame epicycleFrame(const PlotFrame& window, const std::vector<std::vector<Complex>>& shapes,
                        int top);

// The frame seen factor times as close, about the world point at, which is
// then at the middle of its pixels, a quarter pixel off a pixel's edge.
PlotFrame zoomedAbout(const PlotFrame& frame, Complex at, double factor);

// Each curve with its chain's centre and first `circles` turning circles, at s.
void drawEpicycleScene(const PlotFrame& frame, const std::vector<EpicycleCurve>& curves,
                       int circles, double s);
