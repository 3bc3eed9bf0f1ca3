// The two dotted curves of a frame (curves.h) for the series of any choice
// (series_choice.h), summed afresh or read from a table of its harmonics.
#pragma once

#include <vector>

#include "analysis/convergence.h"
#include "analysis/curve_table.h"
#include "analysis/series_choice.h"
#include "plot/plot_frame.h"

// The curves of a choice's series: its partial sum, and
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
