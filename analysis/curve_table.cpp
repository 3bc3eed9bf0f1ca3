/*
 * Keeps the sine and cosine of every harmonic at a fixed list of points, so that partial sums of
 * many sizes can be drawn without calling them again. A caller asks curveTableFits whether the
 * table still suits, calls startCurveTable where it does not, then extendCurveTable up to the n it
 * wants before reading sums with tabledPartialSum. The coefficients are read from the series at
 * each sum and are not kept here.
 */
#include "analysis/curve_table.h"

#include <cmath>
#include <utility>

// The reset also clears targets and periodic, so the caller fills those in after this call.
void startCurveTable(CurveTable& table, std::vector<double> t, const ComputedSeries& series) {
    table = CurveTable{};
    table.t = std::move(t);
    table.omega = series.coefficients.omega;
    table.origin = series.origin;
}

bool curveTableFits(const CurveTable& table, const std::vector<double>& t,
                    const ComputedSeries& series) {
    // The comparison is exact, since one changed bit would change the sums; the two numbers go
    // first because comparing the points is the long part.
    return table.omega == series.coefficients.omega && table.origin == series.origin &&
           table.t == t;
}

void extendCurveTable(CurveTable& table, int n) {
    if (n <= table.harmonics) {
        return;
    }
    const std::size_t points = table.t.size();
    // Rows have the full width from the start, so values already worked out keep their index as n
    // grows; n must not exceed kMaxHarmonics. Harmonic 3 of point 2 is at 2 * kMaxHarmonics + 2.
    const std::size_t row = kMaxHarmonics;
    table.cosines.resize(points * row);
    table.sines.resize(points * row);
    for (std::size_t i = 0; i < points; ++i) {
        // As evaluatePartialSum forms it, of partialSumOf's t - origin.
        const double u = table.t[i] - table.origin;
        for (int j = table.harmonics + 1; j <= n; ++j) {
            const double x = static_cast<double>(j) * table.omega * u;
            table.cosines[i * row + static_cast<std::size_t>(j - 1)] = std::cos(x);
            table.sines[i * row + static_cast<std::size_t>(j - 1)] = std::sin(x);
        }
    }
    table.harmonics = n;
}

double tabledPartialSum(const ComputedSeries& series, int n, const CurveTable& table,
                        std::size_t point) {
    const FourierSeries& s = series.coefficients;
    const double* cosines = table.cosines.data() + point * kMaxHarmonics;
    const double* sines = table.sines.data() + point * kMaxHarmonics;
    const double constant = s.a[0] * 0.5;
    double harmonics = 0.0;
    for (int j = 1; j <= n; ++j) {
        harmonics = harmonics + (s.b[j] * sines[j - 1] + s.a[j] * cosines[j - 1]);
    }
    // The constant goes in last: adding it first would round differently and lose the bit-for-bit
    // match the header promises.
    return constant + harmonics;
}
