/*
 * Writes a Fourier series' coefficients beside their reference values as CSV text, in one of three
 * forms. coefficientsCsv first turns the reference into a series of its own, so that rowOf can ask
 * both for the same k in the same way. The column names come from headerOf and the numbers from
 * the loop over k, so the two have to change together.
 */
#include "show/coefficients_csv.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// One row's two values, computed and reference.
struct Row {
    // rowOf fills these by position, and they are printed in the same order after k.
    double first = 0.0;
    double second = 0.0;
    double firstReference = 0.0;
    double secondReference = 0.0;
};

const char* headerOf(SeriesForm form, bool weighted) {
    switch (form) {
        case SeriesForm::amplitudePhase:
            return weighted ? "k,A_k,phi_k,A_k_reference,phi_k_reference,A_k_weighted\n"
                            : "k,A_k,phi_k,A_k_reference,phi_k_reference\n";
        case SeriesForm::complex:
            return weighted ? "k,re_c_k,im_c_k,re_c_k_reference,im_c_k_reference,"
                              "re_c_k_weighted,im_c_k_weighted\n"
                            : "k,re_c_k,im_c_k,re_c_k_reference,im_c_k_reference\n";
        case SeriesForm::trigonometric:
            break;
    }
    return weighted ? "k,a_k,b_k,a_k_reference,b_k_reference,a_k_weighted,b_k_weighted\n"
                    : "k,a_k,b_k,a_k_reference,b_k_reference\n";
}

Row rowOf(const FourierSeries& series, const FourierSeries& exact, int k, SeriesForm form) {
    if (form == SeriesForm::amplitudePhase) {
        const Phasor computed = phasorOf(series, k);
        const Phasor reference = phasorOf(exact, k);
        return {computed.amplitude, computed.phase, reference.amplitude, reference.phase};
    }
    if (form == SeriesForm::complex) {
        const ComplexCoefficient computed = complexCoefficientOf(series, k);
        const ComplexCoefficient reference = complexCoefficientOf(exact, k);
        return {computed.re, computed.im, reference.re, reference.im};
    }
    // b_0 is given as 0 without reading series.b[0]. This branch indexes by k, so k must not be
    // negative; only the complex form starts below 0.
    return {series.a[k], k == 0 ? 0.0 : series.b[k], exact.a[k], exact.b[k]};
}

}  // namespace

std::string csvHeading(const std::string& heading) {
    std::string lines;
    for (std::size_t from = 0; from < heading.size();) {
        const std::size_t end = std::min(heading.find('\n', from), heading.size());
        lines += "# " + heading.substr(from, end - from) + "\n";
        // Without a last newline end is the size, and from passes it, which ends the loop: "a\nb"
        // moves from through 0, 2 and 4.
        from = end + 1;
    }
    return lines;
}

double unsignedZero(double value) {
    return value + 0.0;  // -0 + 0 is +0; every other value stays as it is, bit for bit
}

std::string coefficientsCsv(const FourierSeries& series, const ReferenceCoefficients& reference,
                            int n, const std::string& heading, Weights weights, SeriesForm form) {
    const FourierSeries exact = referenceSeries(reference);
    std::string table = csvHeading(heading);
    const bool weighted = weights != Weights::none;
    table += headerOf(form, weighted);
    // A double takes at most 24 characters at %.17g, so k and four values with their commas need
    // at most 111 and the ending null.
    char row[240];
    for (int k = form == SeriesForm::complex ? -n : 0; k <= n; ++k) {
        const Row r = rowOf(series, exact, k, form);
        std::snprintf(row, sizeof row, "%d,%.17g,%.17g,%.17g,%.17g", k, unsignedZero(r.first),
                      unsignedZero(r.second), unsignedZero(r.firstReference),
                      unsignedZero(r.secondReference));
        table += row;
        if (weighted) {
            // The term k = 0 keeps its value, so weightOf is not asked for it. The absolute value
            // gives c_k and c_-k one weight: with n = 3, both k = -3 and k = 3 take
            // weightOf(weights, 3, 3).
            const double w = k == 0 ? 1.0 : weightOf(weights, std::abs(k), n);
            if (form == SeriesForm::amplitudePhase) {
                std::snprintf(row, sizeof row, ",%.17g", unsignedZero(w * r.first));
            } else {
                std::snprintf(row, sizeof row, ",%.17g,%.17g", unsignedZero(w * r.first),
                              unsignedZero(w * r.second));
            }
            table += row;
        }
        table += '\n';
    }
    return table;
}
