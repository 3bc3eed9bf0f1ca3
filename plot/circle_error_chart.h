// The epicycles' second view: the L2 error of a shape's reconstruction
// (colour 10) against its circles, 1 ... the most, each a dot joined to the
// next, on log-log axes, with a grey line at the circles shown. The errors'
// axis spans the whole decades that hold them, at least two.
//
// Draws within the frame's screen rectangle, below the caption lines at its
// top, as the other charts do, and leaves the drawing colour at 15.
#pragma once

#include <vector>

#include "i18n/words.h"
#include "plot/plot_frame.h"

// errors[c - 1] with c circles.
void drawCircleErrorChart(const PlotFrame& frame, const std::vector<double>& errors, int circles,
                          const Words& words = Words{});
