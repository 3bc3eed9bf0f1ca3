// Series choices as the tests make them (series_choice.h), and their
// coefficients.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "analysis/expression.h"
#include "analysis/samples.h"
#include "analysis/series_choice.h"

// The formula text on [start, end], its kind and halvings; a test fails
// where it does not compile.
inline SeriesChoice formulaChoice(const std::string& text, int halvings = 0, double start = -1.0,
                                  double end = 1.0, SeriesKind kind = SeriesKind::full) {
    SeriesChoice choice;
    ExpressionError error;
    // A failed compile is recorded but does not stop the test: the choice is still returned, with
    // whatever formula is left in it.
    EXPECT_TRUE(compileExpression(text, choice.function.formula, error))
        << text << ": " << describeError(error);
    choice.function.source = FunctionSource::formula;
    choice.halvings = halvings;
    choice.interval.start = start;
    choice.interval.end = end;
    choice.kind = kind;
    return choice;
}

// The interval is not taken from the samples: it keeps SeriesChoice's default, as does the kind.
inline SeriesChoice samplesChoice(const Samples& samples, int halvings = 0) {
    SeriesChoice choice;
    choice.function.source = FunctionSource::samples;
    choice.function.samples = samples;
    choice.halvings = halvings;
    return choice;
}

// Sets no source, so it relies on the default one being the built-in functions. The tests pass 0
// for the step and 1 for the semicircle.
inline SeriesChoice builtinChoice(std::uint32_t builtin, int halvings = 0) {
    SeriesChoice choice;
    choice.function.builtin = builtin;
    choice.halvings = halvings;
    return choice;
}

// The cache lives for one call, so no harmonics carry over from one choice to the next.
inline ComputedSeries seriesOfChoice(const SeriesChoice& choice, int terms = kMaxHarmonics) {
    NodeHarmonics cache;
    ComputedSeries series;
    computeSeries(choice, terms, cache, series);
    return series;
}

// Returned by value, since the series it is taken from is a temporary.
inline FourierSeries coefficientsOfChoice(const SeriesChoice& choice, int terms = kMaxHarmonics) {
    return seriesOfChoice(choice, terms).coefficients;
}
