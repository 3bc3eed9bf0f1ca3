// A function given by samples, measured or drawn: the piecewise-linear
// function through (t[i], f[i]), with t rising strictly, and not a number
// outside [t.front(), t.back()]. Between two samples the value is
//   (f[i] * (t[i+1] - t) + f[i+1] * (t - t[i])) / (t[i+1] - t[i]),
// which is exact where the samples are those of abs(t) at -1, -0.5, 0, 0.5, 1.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/said.h"

inline constexpr std::size_t kMostSamples = 100000;  // rows of a file

struct Samples {
    std::vector<double> t;
    std::vector<double> f;
};

struct SamplesError {
    int line = 0;         // 1-based; 0 for an error of the whole file
    std::string message;  // in English: saidText(said)
    Saying said = {};     // the same, for the layers above to say in any language
};

// The error of line (0 for the whole file) that said tells.
SamplesError samplesErrorAt(int line, const Saying& said);

// Reads "t,f" rows, one a line: blanks around the numbers, a header line
// before the first row, '#' comments and blank lines are allowed; so are
// rows as spreadsheets write them, "t;f" or with a tab between, where a
// decimal comma is then read as the point. The t must
// rise strictly, from at most t0 to at least t1, and every value be a finite
// number; at most kMostSamples rows. False, with the line and what is wrong,
// otherwise.
bool parseSamples(const std::string& text, double t0, double t1, Samples& samples,
                  SamplesError& error);

// Why samples do not serve on [t0, t1]: "the samples cover [-1, 1], not all
// of [0, 8]"; nothing where they cover it. Precondition: at least two samples.
Saying samplesProblemOn(const Samples& samples, double t0, double t1);

// Reads "x,y" rows as the points of a closed curve, in order, in the same
// dialects as parseSamples: every value finite and within
// kLargestCoordinate, at most kMostSamples rows, at least two of them
// and not all one point. False, with the line and what is wrong, otherwise.
bool parsePoints(const std::string& text, ClosedCurve& curve, SamplesError& error);

// "line L: message", or the message alone for the whole file.
std::string describeSamplesError(const SamplesError& error);
Saying describedSamplesError(const SamplesError& error);

// The function's value at t. Precondition: at least two samples.
double evaluateSamples(const Samples& samples, double t);

// The samples as parseSamples reads them back, bit for bit: a header, then
// each row with every number in its shortest exact text.
std::string samplesCsv(const Samples& samples);
