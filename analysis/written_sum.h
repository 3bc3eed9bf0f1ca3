// The partial sum written out, in one of its three forms (series_forms.h):
//   S_5(t) = 1.273 sin(pi t) + 0.4244 sin(3 pi t) + 0.2546 sin(5 pi t)
// each coefficient to 4 significant figures, a term whose coefficient is
// below 1e-5 of the largest left out (and a part of a complex c_k), as plain
// text in the font's characters or as LaTeX:
//   S_{5}(t) = 1.273\sin(\pi t) + 0.4244\sin(3\pi t) + 0.2546\sin(5\pi t)
// The frequencies are written as multiples of pi where they are a fraction
// with a small denominator of it (pi t, 3 pi t/2), else as fractions (2 t,
// t/2), else to 4 figures; a half-range series' origin the same way, as
// sin(pi (t - 1)/2). The amplitude-phase form gives the constant as a_0/2
// and each term as A_k cos(k w u - phi_k); the complex one c_0, then c_k and
// c_-k for k = 1 ... n.
#pragma once

#include <string>

#include "analysis/series_forms.h"

std::string writtenSum(const ComputedSeries& series, int n, SeriesForm form, bool latex);
