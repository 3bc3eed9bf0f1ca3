#include "app/coefficients_csv.h"

#include <cstdio>

std::string coefficientsCsv(const FourierSeries& series, const ReferenceCoefficients& reference,
                            int n, const std::string& heading) {
    std::string table = heading.empty() ? "" : "# " + heading + "\n";
    table += "k,a_k,b_k,a_k_reference,b_k_reference\n";
    char row[160];
    for (int k = 0; k <= n; ++k) {
        const double b = k == 0 ? 0.0 : series.b[k];
        std::snprintf(row, sizeof row, "%d,%.17g,%.17g,%.17g,%.17g\n", k, series.a[k], b,
                      reference.a[k], reference.b[k]);
        table += row;
    }
    return table;
}
