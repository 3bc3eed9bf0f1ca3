/*
 * Turns two-column text into a sampled function or the points of a closed curve, evaluates the
 * function and writes it back as text. Both parsers hand a lambda to one row reader, which splits
 * and checks each line; the lambda then applies the rules of its own kind and stores the row. An
 * error carries its line and a Saying, from which the English message is made. A parse that fails
 * leaves its result empty. Evaluation relies on what parsing enforces: at least two samples, with
 * t rising strictly.
 */
#include "analysis/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "analysis/curve_sampling.h"
#include "analysis/formula_target.h"

namespace {

constexpr const char* kHeader = "t,f";
constexpr int kShortestDigits = 17;  // %.17g reads back as the same double

// Taking off the \r as well lets files with Windows line ends through.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The field as a number; false when it is not one, whole.
bool numberOf(const std::string& field, double& value) {
    // strtod on an empty text stops at its terminator, so the test below would take an empty field
    // for 0.
    if (field.empty()) {
        return false;
    }
    char* end = nullptr;
    value = std::strtod(field.c_str(), &end);
    // Trailing characters make it no number, but "inf" and "nan" pass here and are left to the
    // caller's finite check.
    return *end == '\0';
}

std::string numberText(double value) {
    // The shortest of %.15g ... %.17g that reads back as the same double.
    char text[32];
    // 0.1 is done at 15 digits; 0.1 + 0.2 needs all 17, 0.30000000000000004, since the shorter
    // texts read back as 0.3.
    for (int digits = 15; digits <= kShortestDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) {
            break;
        }
    }
    return text;
}

}  // namespace

namespace {

// A UTF-8 byte-order mark, which editors on Windows write first.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Each row of two numbers, as the dialects of parseSamples write them, given
// to take with its line and texts; take gives nothing or what is wrong with it.
// The first row may be a header, the names of the columns a and b: a row
// with no number where a number belongs. A byte-order mark is passed over.
template <typename Take>
bool readRows(const std::string& text, const char* a, const char* b, SamplesError& error,
              Take take) {
    int line = 0;
    bool header = false;
    bool anyRow = false;
    std::size_t from = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (from < text.size()) {
        std::size_t to = text.find('\n', from);
        if (to == std::string::npos) {
            // The last line may lack its newline; from then lands past the end and the loop stops.
            to = text.size();
        }
        std::string row = text.substr(from, to - from);
        from = to + 1;
        // Counted before blank and comment lines are skipped, so that an error names the line as
        // an editor numbers it.
        ++line;
        // Cut before trimming, so that a line with nothing but a comment becomes empty and is
        // skipped.
        if (const std::size_t comment = row.find('#'); comment != std::string::npos) {
            row.erase(comment);
        }
        row = trimmed(row);
        if (row.empty()) {
            continue;
        }
        // What spreadsheets write too: ; or a tab between the columns, and
        // then a decimal comma in the numbers.
        const char separator = row.find(';') != std::string::npos    ? ';'
                               : row.find('\t') != std::string::npos ? '\t'
                                                                     : ',';
        const std::size_t comma = row.find(separator);
        std::string aText = trimmed(row.substr(0, comma));
        std::string bText = comma == std::string::npos ? "" : trimmed(row.substr(comma + 1));
        // "1,5;2,5" gives 1.5 and 2.5. With a comma as the separator this must not happen: "1,5,2"
        // is refused below for its third field.
        if (separator != ',') {
            std::replace(aText.begin(), aText.end(), ',', '.');
            std::replace(bText.begin(), bText.end(), ',', '.');
        }
        double x = 0.0;
        double y = 0.0;
        // Both fields must fail to read: "t,f" is a header, while "t,1" goes on and is reported as
        // an error. A second row of names is an error too.
        if (!header && !anyRow && !numberOf(aText, x) && !numberOf(bText, y)) {
            header = true;  // names for the columns, before the first row
            continue;
        }
        anyRow = true;
        Saying problem;
        if (comma == std::string::npos || bText.find(separator) != std::string::npos ||
            (separator != ',' && bText.find(';') != std::string::npos)) {
            problem = {{saidAbove("'%s' is not a row of two values, %s,%s"), {row, a, b}}};
        } else if (!numberOf(aText, x)) {
            problem = {{saidAbove("%s '%s' is not a number"), {a, aText}}};
        } else if (!numberOf(bText, y)) {
            problem = {{saidAbove("%s '%s' is not a number"), {b, bText}}};
        } else if (!std::isfinite(x) || !std::isfinite(y)) {
            // Reached by "inf", "nan" and numbers too large for a double, such as 1e999, which
            // strtod turns into infinity.
            problem = {{saidAbove("%s is not finite"), {std::isfinite(x) ? b : a}}};
        } else {
            problem = take(x, y, aText, bText);
        }
        if (!problem.empty()) {
            error = samplesErrorAt(line, problem);
            return false;
        }
    }
    return true;
}

}  // namespace

bool parseSamples(const std::string& text, double t0, double t1, Samples& samples,
                  SamplesError& error) {
    samples = Samples{};
    error = SamplesError{};
    // For errors found once the rows are read; it also drops the rows already stored.
    const auto fail = [&](int line, const Saying& said) {
        error = samplesErrorAt(line, said);
        samples = Samples{};
        return false;
    };
    const bool read = readRows(
        text, "t", "f", error,
        [&samples](double t, double f, const std::string& tText, const std::string& fText) {
            if (std::abs(f) > kLargestTargetValue) {
                return Saying{{saidAbove("f %s: too large to integrate"), {fText}}};
            }
            // An equal t is refused too: two samples at one t would make evaluateSamples divide by
            // zero.
            if (!samples.t.empty() && !(t > samples.t.back())) {
                return Saying{{saidAbove("t = %s does not rise above the t before it, %s"),
                               {tText, numberText(samples.t.back())}}};
            }
            // Tested before the row is stored, so exactly kMostSamples rows are still accepted.
            if (samples.t.size() == kMostSamples) {
                return Saying{{saidAbove("more than 100000 rows")}};
            }
            samples.t.push_back(t);
            samples.f.push_back(f);
            return Saying{};
        });
    if (!read) {
        samples = Samples{};
        return false;
    }
    // Must come before samplesProblemOn, which reads the first and last sample without checking
    // that there are any.
    if (samples.t.size() < 2) {
        return fail(0, {{saidAbove("too few rows: %s, at least 2 are needed"),
                         {std::to_string(samples.t.size())}}});
    }
    if (const Saying problem = samplesProblemOn(samples, t0, t1); !problem.empty()) {
        return fail(0, problem);
    }
    return true;
}

Saying samplesProblemOn(const Samples& samples, double t0, double t1) {
    // Samples that reach beyond the interval are fine, and ends that meet t0 and t1 exactly count
    // as covering it.
    if (samples.t.front() <= t0 && samples.t.back() >= t1) {
        return {};
    }
    return {{saidAbove("the samples cover [%s, %s], not all of [%s, %s]"),
             {numberText(samples.t.front()), numberText(samples.t.back()), numberText(t0),
              numberText(t1)}}};
}

SamplesError samplesErrorAt(int line, const Saying& said) {
    return SamplesError{line, saidText(said), said};
}

std::string describeSamplesError(const SamplesError& error) {
    return saidText(describedSamplesError(error));
}

Saying describedSamplesError(const SamplesError& error) {
    Saying said;
    if (error.line > 0) {
        said.push_back({saidAbove("line %s: %s"), {std::to_string(error.line)}});
    }
    said.insert(said.end(), error.said.begin(), error.said.end());
    return said;
}

double evaluateSamples(const Samples& samples, double t) {
    const std::vector<double>& ts = samples.t;
    // Written as a negation so that a NaN t, which fails both comparisons, also gives NaN.
    if (!(t >= ts.front() && t <= ts.back())) {
        return std::nan("");
    }
    // The first sample above t, or the last for t at the end.
    const std::size_t above = std::min<std::size_t>(
        static_cast<std::size_t>(std::upper_bound(ts.begin(), ts.end(), t) - ts.begin()),
        ts.size() - 1);
    // above is at least 1, because t is not below the first sample. With t = {-1, 0, 1} and f =
    // {1, 0, 1}, evaluating at -0.5 finds above = 1, below = 0 and gives (1 * 0.5 + 0 * 0.5) / 1 =
    // 0.5. At t = 1 the search runs off the end, and the clamp picks the last pair.
    const std::size_t below = above - 1;
    const std::vector<double>& f = samples.f;
    return (f[below] * (ts[above] - t) + f[above] * (t - ts[below])) / (ts[above] - ts[below]);
}

std::string samplesCsv(const Samples& samples) {
    // The row reader skips this line as a header, neither name being a number.
    std::string csv = std::string(kHeader) + "\n";
    for (std::size_t i = 0; i < samples.t.size(); ++i) {
        csv += numberText(samples.t[i]) + "," + numberText(samples.f[i]) + "\n";
    }
    return csv;
}

// Unlike samples, points may come in any order and repeat, since a curve can turn back or cross
// itself; what is refused is a path without length.
bool parsePoints(const std::string& text, ClosedCurve& curve, SamplesError& error) {
    curve = ClosedCurve{};
    error = SamplesError{};
    const bool read =
        readRows(text, "x", "y", error,
                 [&curve](double x, double y, const std::string& xText, const std::string& yText) {
                     if (std::abs(x) > kLargestCoordinate || std::abs(y) > kLargestCoordinate) {
                         // When both coordinates are too large, x is the one reported.
                         return Saying{{saidAbove("%s %s: beyond 1e9"),
                                        {std::abs(x) > kLargestCoordinate ? "x" : "y",
                                         std::abs(x) > kLargestCoordinate ? xText : yText}}};
                     }
                     if (curve.points.size() == kMostSamples) {
                         return Saying{{saidAbove("more than 100000 rows")}};
                     }
                     curve.points.emplace_back(x, y);
                     return Saying{};
                 });
    // Testing read first keeps the error of a bad row from being replaced by one about the whole
    // file.
    if (read && curve.points.size() < 2) {
        error = samplesErrorAt(0, {{saidAbove("too few rows: %s, at least 2 are needed"),
                                    {std::to_string(curve.points.size())}}});
    } else if (read && !(curveLength(curve) > 0.0)) {
        error = samplesErrorAt(0, {{saidAbove("the points are all one: a path of zero length")}});
    }
    if (!read || !error.message.empty()) {
        curve = ClosedCurve{};
        return false;
    }
    return true;
}
