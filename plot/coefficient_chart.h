// The coefficient view's chart: |a_k| and |b_k| of a series, k = 0 ... 99
// across, on a log scale from 1e-8 to 10 up, the computed values beside the
// reference values, so that where the quadrature leaves the true ones shows.
//
// Each k has two columns, a_k's a little left of k and b_k's a little right
// (k = 0 only a_0). A computed value is a dot, in colour 10 for k <= n (the
// terms of the sum shown) and 2 for the rest; a reference value is a short
// dash in colour 12, so that a dot on its dash is a value that is right.
// Values below 1e-8, such as the zeros of an odd function's a_k, lie on the
// bottom line, values above 10 on the top one. A vertical line in colour 7
// marks k = n. The axes are yellow with white ticks and labels, as the
// curves' are.
//
// Draws within the frame's screen rectangle, below the caption lines at its
// top, and leaves the drawing colour at 15 for the captions.
#pragma once

#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/reference.h"
#include "analysis/series_forms.h"
#include "i18n/words.h"
#include "plot/plot_frame.h"

// weights: where not empty, w_k for k = 0 ... n (convergence.h), and the
// weighted values w_k a_k and w_k b_k of the terms shown are drawn beside
// the computed ones, as smaller dots in colour 11.
//
// form: the trigonometric form's |a_k| and |b_k|, as above; the amplitudes
// A_k at each k, with the phases phi_k in a strip under them from -pi to pi;
// or |c_k| for k = -99 ... 99, with a mark at -n and n.
void drawCoefficientChart(const PlotFrame& frame, const FourierSeries& series,
                          const ReferenceCoefficients& reference, int n,
                          const std::vector<double>& weights = {},
                          SeriesForm form = SeriesForm::trigonometric,
                          const Words& words = Words{});
