// The two dotted curves of one frame, sampled across the frame's whole x range:
// the partial sum with n harmonics in colour 10 and the current target in
// colour 12, one pixel each per sample, the target's put second so it wins a
// shared pixel. Points outside the frame are skipped, and so are those where a
// value is not finite. With periodic, the target is drawn as its periodic
// extension (targets.h) instead of itself. Changes neither record nor the
// drawing colour.
#pragma once

#include "analysis/fourier_series.h"
#include "plot/plot_frame.h"

void plotCurves(const PlotFrame& frame, const FourierSeries& series, int n, bool periodic = false);
