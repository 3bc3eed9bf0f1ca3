// The partial sum written out, in one of its three forms (series_forms.h):
//   S_5(t) = 1.273 sin(pi t) + 0.4244 sin(3 pi t) + 0.2546 sin(5 pi t)
// each coefficient to 4 significant figures (2.000 where it only rounds to
// a whole number), none written where it is exactly 1, a term whose
// coefficient is below 1e-5 of the largest left out (and a part of a
// complex c_k), as plain text in the font's characters or as LaTeX:
//   S_{5}(t) = 1.273\sin(\pi t) + 0.4244\sin(3\pi t) + 0.2546\sin(5\pi t)
// The frequencies are written as multiples of pi where they are a fraction
// with a small denominator of it (pi t, 3 pi t/2), else as fractions (2 t,
// t/2), else to 4 figures; a half-range series' origin the same way, as
// sin(pi (t - 1)/2). The amplitude-phase form gives the constant as a_0/2
// and each term as A_k cos(k w u - phi_k); the complex one c_0, then c_k and
// c_-k for k = 1 ... n.
//
// A fraction before a factor is bracketed in every form, "(4/pi^2) cos(pi t)",
// "-(2/pi^2) e^(i pi t)"; a shifted argument once, "cos(t + pi)"; in LaTeX
// the number leads an exponent, "e^{3i\pi t}", and a fraction stands in
// \left( \right).
//
// With exact, the values are the reference's (exactSeriesOf, series_choice.h):
// each that is (p/q) pi^m, m from -2 to 2 and |p|, q <= 1000, to 1e-13 of it,
// is written so, the others to 4 figures, and only those below 1e-9 of the
// largest left out:
//   S_5(t) = (4/pi) sin(pi t) + (4/(3 pi)) sin(3 pi t) + (4/(5 pi)) sin(5 pi t)
//   S_{5}(t) = \frac{4}{\pi}\sin(\pi t) + ...
#pragma once

#include <string>

#include "analysis/series_forms.h"

std::string writtenSum(const ComputedSeries& series, int n, SeriesForm form, bool latex,
                       bool exact = false);
