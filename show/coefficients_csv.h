// The coefficients as a CSV table, for a spreadsheet:
//   k,a_k,b_k,a_k_reference,b_k_reference
// then one row for each k = 0 ... n, every number with 17 significant digits,
// so that it reads back as the same double; b_0 is 0. The computed values are
// the series' (Simpson's rule at its h), the reference ones to 1e-10. A
// heading, where given, comes first, a '#' line for each of its lines: what
// the series is of where that is not the demo's interval as a full series,
// and where h is too coarse for the terms. With weights, two
// more columns, a_k_weighted,b_k_weighted: the values the sum of n uses, a_0
// unweighted.
//
// In the other forms (series_forms.h) the same rows, with the form's values:
//   amplitude-phase  k,A_k,phi_k,A_k_reference,phi_k_reference[,A_k_weighted]
//                    for k = 0 ... n (the weights leave phi_k as it is)
//   complex          k,re_c_k,im_c_k,re_c_k_reference,im_c_k_reference
//                    [,re_c_k_weighted,im_c_k_weighted] for k = -n ... n
// A zero is printed 0, never -0.
#pragma once

#include <string>

#include "analysis/convergence.h"
#include "analysis/fourier_series.h"
#include "analysis/reference.h"
#include "analysis/series_forms.h"

std::string coefficientsCsv(const FourierSeries& series, const ReferenceCoefficients& reference,
                            int n, const std::string& heading = "", Weights weights = Weights::none,
                            SeriesForm form = SeriesForm::trigonometric);

// The value, with a zero printed as 0, never -0: a table read by a person.
double unsignedZero(double value);

// The heading's lines as the tables write them, "# " before each; "" for "".
std::string csvHeading(const std::string& heading);
