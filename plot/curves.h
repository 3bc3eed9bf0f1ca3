// The two dotted curves of one frame, sampled across the frame's whole x range:
// the partial sum with n harmonics in colour 10 and the current target in
// colour 12, one pixel each per sample, the target's put second so it wins a
// shared pixel. Points outside the frame are skipped, and so are those where a
// value is not finite. With periodic, the target is drawn as its periodic
// extension (targets.h) instead of itself. Changes neither record nor the
// drawing colour.
#pragma once

#include <vector>

#include "analysis/convergence.h"
#include "analysis/curve_table.h"
#include "analysis/fourier_series.h"
#include "analysis/series_choice.h"
#include "plot/plot_frame.h"

void plotCurves(const PlotFrame& frame, const FourierSeries& series, int n, bool periodic = false);

// The same for the series of a choice (series_choice.h): its partial sum, and
// the choice's function or its extension; the sum weighted as given
// (convergence.h). The demo's series on [-1, 1] gives the same points.
// dotSize: each dot a square of so many pixels, for print (1 ... 3).
void plotSeriesCurves(const PlotFrame& frame, const SeriesChoice& choice,
                      const ComputedSeries& series, int n, bool periodic,
                      Weights weights = Weights::none, int dotSize = 1);

// The same from a table of the sum's harmonics at the frame's samples
// (curve_table.h: its points curve_points' sampleXs, its targets filled),
// unweighted, n no more than its harmonics: the same dots, for a fraction of
// the work when only n changes.
void plotTabledCurves(const PlotFrame& frame, const ComputedSeries& series, const CurveTable& table,
                      int n, int dotSize = 1);

// The samples' x of the frame, for such a table.
std::vector<double> curveSamples(const PlotFrame& frame);
