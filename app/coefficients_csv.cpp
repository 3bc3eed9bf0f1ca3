/*
 * Builds the table in memory, one string with a row for each harmonic from 0 to n, so both
 * coefficient sets must reach index n.
 */
#include "app/coefficients_csv.h"

#include <cstdio>

std::string coefficientsCsv(const FourierSeries& series, const ReferenceCoefficients& reference,
                            int n, const std::string& heading, Weights weights) {
    std::string table = heading.empty() ? "" : "# " + heading + "\n";
    const bool weighted = weights != Weights::none;
    table += weighted ? "k,a_k,b_k,a_k_reference,b_k_reference,a_k_weighted,b_k_weighted\n"
                      : "k,a_k,b_k,a_k_reference,b_k_reference\n";
    char row[240];
    for (int k = 0; k <= n; ++k) {
        const double b = k == 0 ? 0.0 : series.b[k];
        std::snprintf(row, sizeof row, "%d,%.17g,%.17g,%.17g,%.17g\n", k, series.a[k], b,
                      reference.a[k], reference.b[k]);
        table += row;
        if (weighted) {
            // The constant term skips weightOf and keeps its full value.
            const double w = k == 0 ? 1.0 : weightOf(weights, k, n);
            // Takes off the row's newline so that the weighted columns continue the same line;
            // their own format ends it again.
            table.pop_back();
            std::snprintf(row, sizeof row, ",%.17g,%.17g\n", w * series.a[k], w * b);
            table += row;
        }
    }
    return table;
}
