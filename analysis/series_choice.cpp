/*
 * Samples a chosen function, integrates it against cosines and sines by the Simpson rule, and
 * evaluates the periodic extension that the series stands for. computeSeries and referenceOf both
 * read the function through functionValue, and both zero the coefficients that a half-range kind
 * lacks. What lasts between calls is the NodeHarmonics table that the caller passes to
 * computeSeries, which harmonicsAt reuses or rebuilds. partialSumOf and exactSeriesOf start from a
 * ComputedSeries, so computeSeries has to fill it first.
 */
#include "analysis/series_choice.h"

#include <algorithm>
#include <cmath>

#include "analysis/formula_target.h"
#include "analysis/simpson.h"
#include "analysis/targets.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;  // 2 kPi exactly: 2 pi / 2 is the demo's omega

bool halfRange(const SeriesChoice& choice) {
    return choice.kind != SeriesKind::full;
}

// The table for the series and h, built afresh unless the one kept serves.
// The arguments are cosIntegrand's and sinIntegrand's (targets.h), of
// u = t - origin, so that a full series has the demo's products bit for bit.
const NodeHarmonics& harmonicsAt(NodeHarmonics& table, const ComputedSeries& series, double h,
                                 const std::vector<double>& nodes) {
    const FourierSeries& s = series.coefficients;
    // The doubles are compared exactly, since any other bits would give other products. Only terms
    // may be larger than asked: the rows are stored by k first, so a table of 50 harmonics begins
    // with the very rows that 20 need.
    if (table.t0 == s.t0 && table.t1 == s.t1 && table.h == h && table.omega == s.omega &&
        table.origin == series.origin && table.terms >= s.terms && table.nodes == nodes.size()) {
        return table;
    }
    // The whole table is replaced, even where only terms has grown, and its record is set together
    // with its rows, so that the test above never passes on rows of another interval or h.
    table = NodeHarmonics{s.t0, s.t1, h, s.omega, series.origin, s.terms, nodes.size(), {}, {}};
    table.cosines.reserve(nodes.size() * static_cast<std::size_t>(s.terms));
    table.sines.reserve(nodes.size() * static_cast<std::size_t>(s.terms));
    for (int k = 1; k <= s.terms; ++k) {
        for (const double t : nodes) {
            const double x = static_cast<double>(k) * s.omega * (t - series.origin);
            table.cosines.push_back(std::cos(x));
            table.sines.push_back(std::sin(x));
        }
    }
    return table;
}

}  // namespace

double panelWidthOf(const SeriesChoice& choice) {
    // ldexp changes only the exponent, so halving adds no rounding to the one division. On [-1,
    // 1], 2 / 40 = 0.05 becomes 0.025 at one halving and 0.2 at -2.
    return std::ldexp((choice.interval.end - choice.interval.start) / kPanels, -choice.halvings);
}

std::vector<double> panelWidthsOn(double start, double end) {
    std::vector<double> widths;
    SeriesChoice choice;
    choice.interval.start = start;
    choice.interval.end = end;
    // Seven widths, from -2 to 4 halvings: on [-1, 1] they run from 0.2 down to 0.003125.
    for (choice.halvings = kFewestHalvings; choice.halvings <= kMostHalvings; ++choice.halvings) {
        widths.push_back(panelWidthOf(choice));
    }
    return widths;
}

double functionValue(const SeriesFunction& function, double t) {
    switch (function.source) {
        case FunctionSource::builtin:
            return builtinTarget(function.builtin, t);
        case FunctionSource::formula:
            return evaluateExpression(function.formula, t);
        case FunctionSource::samples:
            return evaluateSamples(function.samples, t);
    }
    // Reached only by a source outside the three enumerators.
    return 0.0;
}

double extensionValue(const SeriesChoice& choice, double t) {
    // On the interval f as it is: the shift there would round t.
    if (choice.interval.start <= t && t <= choice.interval.end) {
        // Both ends count as inside, so t = end gives f(end). One period later, at end + L, a full
        // series' shift comes to 0 and gives f(start) instead.
        return functionValue(choice.function, t);
    }
    const double width = choice.interval.end - choice.interval.start;
    const double shifted = t - choice.interval.start;
    if (!halfRange(choice)) {
        // floor, not truncation, carries points left of start into the interval too. On [-1, 1], t
        // = -1.5 has shifted = -0.5, whose floor(-0.25) is -1, so f is taken at -1 + 1.5 = 0.5.
        return functionValue(choice.function, choice.interval.start +
                                                  (shifted - width * std::floor(shifted / width)));
    }
    // Over one period 2L of the extension: f itself, then its mirror image.
    const double period = 2.0 * width;
    const double u = shifted - period * std::floor(shifted / period);
    if (u <= width) {
        return functionValue(choice.function, choice.interval.start + u);
    }
    // The second half of the period runs backwards through the interval. With start 0 and L = 1, t
    // = -0.25 gives u = 1.75 and period - u = 0.25, so the cosine kind returns f(0.25) and the
    // sine kind -f(0.25).
    const double mirrored = functionValue(choice.function, choice.interval.start + (period - u));
    return choice.kind == SeriesKind::sine ? -mirrored : mirrored;
}

void computeSeries(const SeriesChoice& choice, int terms, NodeHarmonics& cache,
                   ComputedSeries& series) {
    const double width = choice.interval.end - choice.interval.start;
    // A fresh record, so that no coefficient of an earlier call with more terms stays behind above
    // the new ones.
    series = ComputedSeries{};
    series.kind = choice.kind;
    series.origin = halfRange(choice) ? choice.interval.start : 0.0;
    FourierSeries& s = series.coefficients;
    s.t0 = choice.interval.start;
    s.t1 = choice.interval.end;
    s.terms = terms;
    s.period = halfRange(choice) ? 2.0 * width : width;
    s.omega = halfRange(choice) ? kPi / width : kTwoPi / width;
    // The factor h / 6 is applied inside the rule; the scale always comes
    // last. 2 / period for a full series, as the demo has it; 2 / L for a
    // half-range one.
    const double scale = 2.0 / (halfRange(choice) ? width : s.period);
    const double h = panelWidthOf(choice);

    // Two nodes a panel and one more, as simpsonIntegral visits them: 40 panels make 81. lround
    // removes the rounding of width / h, which may fall just short of a whole number.
    const std::size_t count = static_cast<std::size_t>(2 * std::lround(width / h) + 1);
    std::vector<double> nodes;
    std::vector<double> values;
    nodes.reserve(count);
    values.reserve(count);
    // This pass also does the sampling: for k = 0 the cosine is 1, so the integrand is f itself.
    // nodes and values are kept in the rule's order of calls, start, end, then the interior from
    // left to right, and are therefore not sorted by t.
    s.a[0] = simpsonIntegral(s.t0, s.t1, h,
                             [&](double t) {
                                 nodes.push_back(t);
                                 values.push_back(functionValue(choice.function, t));
                                 return values.back();
                             }) *
             scale;
    // Must follow the a_0 pass, which fills nodes. The reference is to the caller's cache itself,
    // so the cache must not change while the loop below reads from it.
    const NodeHarmonics& table = harmonicsAt(cache, series, h, nodes);
    // The two sums are written out: through one shared lambda they ran at half the speed.
    for (int k = 1; k <= terms; ++k) {
        // Where the row of harmonic k starts: with 81 nodes, k = 3 starts at 162.
        const std::size_t first = static_cast<std::size_t>(k - 1) * table.nodes;
        // The integrands below ignore the t they are given and count calls instead, which works
        // because the rule visits its nodes in the same order each time. The count has to return
        // to 0 before each integral.
        std::size_t node = 0;
        s.a[k] = simpsonIntegral(s.t0, s.t1, h,
                                 [&](double) {
                                     // Read in a statement of its own, before node++ on the next
                                     // line: in one expression the two would have no defined
                                     // order.
                                     const double f = values[node];
                                     return table.cosines[first + node++] * f;
                                 }) *
                 scale;
        node = 0;
        s.b[k] = simpsonIntegral(s.t0, s.t1, h,
                                 [&](double) {
                                     const double f = values[node];
                                     return table.sines[first + node++] * f;
                                 }) *
                 scale;
    }
    // Both integrals were taken for every kind, and over the interval alone the unwanted ones need
    // not vanish, so they are cleared here. For a sine series that includes a_0.
    for (int k = 0; k <= terms; ++k) {
        if (choice.kind == SeriesKind::sine) {
            s.a[k] = 0.0;
        } else if (choice.kind == SeriesKind::cosine) {
            s.b[k] = 0.0;
        }
    }
}

double partialSumOf(const ComputedSeries& series, int n, double t) {
    // The shift is the one harmonicsAt applies to its nodes, so the sum is taken at the same u as
    // the integrals.
    return evaluatePartialSum(series.coefficients, n, t - series.origin);
}

ComputedSeries exactSeriesOf(const ComputedSeries& series, const ReferenceCoefficients& reference) {
    double largest = 0.0;
    for (int k = 0; k <= kMaxHarmonics; ++k) {
        largest = std::max({largest, std::abs(reference.a[k]), std::abs(reference.b[k])});
    }
    const auto cleaned = [largest](double value) {
        // The threshold follows the largest coefficient: with a largest of 2, anything smaller
        // than 2e-9 in size becomes 0. If all are 0 the comparison is false and the 0 is returned
        // as it is.
        return std::abs(value) < kExactZeroShare * largest ? 0.0 : value;
    };
    // Copying first keeps the interval, omega, origin and kind, so partialSumOf treats the result
    // just as it does the Simpson series.
    ComputedSeries exact = series;
    for (int k = 0; k <= kMaxHarmonics; ++k) {
        exact.coefficients.a[k] = cleaned(reference.a[k]);
        exact.coefficients.b[k] = k == 0 ? 0.0 : cleaned(reference.b[k]);
    }
    return exact;
}

ReferenceCoefficients referenceOf(const SeriesChoice& choice) {
    const double width = choice.interval.end - choice.interval.start;
    // The omega and origin are those of computeSeries, so that the two sets of coefficients can be
    // compared one by one. The scale needs no case of its own: a full series' period is the width,
    // so 2 / width serves all three kinds.
    const ReferenceRange range{choice.interval.start, choice.interval.end,
                               halfRange(choice) ? kPi / width : kTwoPi / width,
                               halfRange(choice) ? choice.interval.start : 0.0, 2.0 / width};
    // Only a built-in reports where it jumps; a formula or samples go in with no break points.
    const std::vector<double> breaks =
        choice.function.source == FunctionSource::builtin
            ? builtinJumps(choice.function.builtin, choice.interval.start, choice.interval.end)
            : std::vector<double>{};
    ReferenceCoefficients reference = referenceCoefficientsOf(
        [&choice](double t) { return functionValue(choice.function, t); }, range, breaks);
    for (int k = 0; k <= kMaxHarmonics; ++k) {
        if (choice.kind == SeriesKind::sine) {
            reference.a[k] = 0.0;
        } else if (choice.kind == SeriesKind::cosine) {
            reference.b[k] = 0.0;
        }
    }
    return reference;
}

bool compileTargetOn(const std::string& text, const Interval& interval, Expression& expression,
                     ExpressionError& error) {
    return compileTarget(text, interval.start, interval.end,
                         panelWidthsOn(interval.start, interval.end), expression, error);
}
