// The convergence view's chart: the RMS error (colour 10) and the largest
// error (colour 12) of S_n against n = 1 ... 99, each a dot joined to the
// next, on log-log axes, with a grey line at the n shown. The errors' axis
// spans the whole decades that hold them, at least two. Where the
// quadrature's own error takes over, the curves turn up: the picture to see.
// Where the function jumps, a panel under it plots the overshoot (colour 11)
// against n from 0 %, with a dashed line (colour 13) at the limit the sums
// tend to: Wilbraham-Gibbs' 8.949 %, and with Lanczos' factors also theirs,
// about 1.2 %; the legend names them.
//
// Draws within the frame's screen rectangle, below the caption lines at its
// top, as the coefficient chart does, and leaves the drawing colour at 15.
#pragma once

#include <vector>

#include "analysis/convergence.h"
#include "i18n/words.h"
#include "plot/plot_frame.h"

// measures[n - 1] for n = 1 ... measures.size().
void drawConvergenceChart(const PlotFrame& frame, const std::vector<Measures>& measures, int n,
                          Weights weights = Weights::none, const Words& words = Words{});
