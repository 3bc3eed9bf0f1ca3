// The partial sums of one series at a fixed list of points, for any number of
// terms up to those worked out: cos and sin of j omega (t - origin) are kept
// by point, then j, so that a sum of n terms costs 2 n multiplications a
// point, read in order, and gives evaluatePartialSum's bits (fourier_series.h). The caller keeps
// the table while the points, omega and origin stay, and extends it as n grows.
#pragma once

#include <cstddef>
#include <vector>

#include "analysis/series_choice.h"

struct CurveTable {
    std::vector<double> t;  // the points
    double omega = 0.0;
    double origin = 0.0;
    int harmonics = 0;            // j = 1 ... harmonics are kept
    std::vector<double> cosines;  // by j, then point
    std::vector<double> sines;
    std::vector<double> targets;  // the caller's: the function drawn with the sum, at each point
    bool periodic = false;        // whether targets are the function's periodic extension
};

// A table of no harmonics for the points, of series' omega and origin.
void startCurveTable(CurveTable& table, std::vector<double> t, const ComputedSeries& series);

// Whether the table was started for these points and this series' omega and origin.
bool curveTableFits(const CurveTable& table, const std::vector<double>& t,
                    const ComputedSeries& series);

// Works out the harmonics up to n, where the table has fewer.
void extendCurveTable(CurveTable& table, int n);

// partialSumOf(series, n, table.t[point]), bit for bit; n <= table.harmonics.
double tabledPartialSum(const ComputedSeries& series, int n, const CurveTable& table,
                        std::size_t point);
