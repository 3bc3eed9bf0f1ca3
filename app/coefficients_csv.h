// The coefficients as a CSV table, for a spreadsheet:
//   k,a_k,b_k,a_k_reference,b_k_reference
// then one row for each k = 0 ... n, every number with 17 significant digits,
// so that it reads back as the same double; b_0 is 0. The computed values are
// the series' (Simpson's rule at its h), the reference ones to 1e-10. A
// heading, where given, comes first, as a '#' line: what the series is of
// where that is not the demo's interval as a full series. With weights, two
// more columns, a_k_weighted,b_k_weighted: the values the sum of n uses, a_0
// unweighted.
#pragma once

#include <string>

#include "analysis/convergence.h"
#include "analysis/fourier_series.h"
#include "analysis/reference.h"

std::string coefficientsCsv(const FourierSeries& series, const ReferenceCoefficients& reference,
                            int n, const std::string& heading = "",
                            Weights weights = Weights::none);
