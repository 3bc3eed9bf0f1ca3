/*
 * Turns a typed pair "A,B" into an interval whose ends may be constant expressions. parseInterval
 * splits the text at its one comma, and parseEnd compiles, evaluates and checks each part, A
 * before B, so the first fault met is the one reported. The ends are then checked against each
 * other, and the typed texts are kept for printing the interval back.
 */
#include "analysis/interval.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.141592653589793;
// The share applies to the count of half pis, and is absolute below one.
constexpr double kPiShare = 1e-12;  // of the end: how near a multiple of pi / 2 counts

// For blank text the offset is the text's length; otherwise it counts the blanks dropped in front.
std::string trimmed(const std::string& text, std::size_t& offset) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        offset = text.size();
        return "";
    }
    offset = first;
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One end, the part of text from column (1-based) on: it is compiled with
// blanks in place of what stands before it, so that a column in the
// expression's message, even one it names inside the message, is the whole
// text's.
bool parseEnd(const std::string& part, int column, const char* which, double& value,
              ExpressionError& error) {
    std::size_t offset = 0;
    const std::string end = trimmed(part, offset);
    if (end.empty()) {
        error = errorAt(
            column, {{saidAbove("%s is missing: write the interval as A,B, as 0,pi"), {which}}});
        return false;
    }
    Expression expression;
    if (!compileExpression(std::string(static_cast<std::size_t>(column) - 1, ' ') + part,
                           expression, error)) {
        return false;
    }
    // For "0, t" the second part starts at column 3 with one blank before the t, so the error
    // points at column 4.
    const int at = column + static_cast<int>(offset);
    if (readsT(expression)) {
        error = errorAt(at, {{saidAbove("%s is a number, and no function of t"), {which}}});
        return false;
    }
    // The end does not read t by now, so the 0 passed here has no effect.
    value = evaluateExpression(expression, 0.0);
    if (!std::isfinite(value)) {
        error = errorAt(at, {{saidAbove("%s is not finite"), {which}}});
        return false;
    }
    if (std::abs(value) > kLargestEnd) {
        error = errorAt(
            at,
            {{saidAbove("%s is %s, not a number from -%s to %s"),
              {which, shortNumber(value), shortNumber(kLargestEnd), shortNumber(kLargestEnd)}}});
        return false;
    }
    return true;
}

// The text must mention pi, so a decimal close to it does not count. For pi/3 the quotient is
// 0.667, a third away from 1, and the answer is false; 2*pi gives 4 and true.
bool halfPiMultiple(const std::string& text, double value) {
    if (value == 0.0) {
        return true;  // 0 pi
    }
    if (text.find("pi") == std::string::npos) {
        return false;
    }
    const double halves = value / (kPi / 2.0);
    return std::abs(halves - std::round(halves)) <= kPiShare * std::max(1.0, std::abs(halves));
}

}  // namespace

bool isDemoInterval(const Interval& interval) {
    return interval.start == -1.0 && interval.end == 1.0;
}

bool parseInterval(const std::string& text, Interval& interval, ExpressionError& error) {
    error = ExpressionError{};
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        error = errorAt(1, {{saidAbove("write the interval as A,B, as 0,pi or -1,1")}});
        return false;
    }
    // Commas inside a call count too, so "0,max(1,2)" is refused here.
    if (text.find(',', comma + 1) != std::string::npos) {
        error = errorAt(static_cast<int>(text.find(',', comma + 1)) + 1,
                        {{saidAbove("an interval has two ends: write A,B")}});
        return false;
    }
    // The result is gathered in a local, so the caller's interval stays as it was on every
    // failure.
    Interval read;
    const std::string startPart = text.substr(0, comma);
    const std::string endPart = text.substr(comma + 1);
    if (!parseEnd(startPart, 1, "A", read.start, error) ||
        !parseEnd(endPart, static_cast<int>(comma) + 2, "B", read.end, error)) {
        return false;
    }
    // Equal ends are refused as well.
    if (!(read.start < read.end)) {
        error = errorAt(static_cast<int>(comma) + 2, {{saidAbove("B must be larger than A")}});
        return false;
    }
    // As typed, 1,1.001 is 0.001 long; as doubles a little less.
    if (read.end - read.start < kShortestInterval * (1.0 - 1e-9)) {
        error = errorAt(static_cast<int>(comma) + 2,
                        {{saidAbove("the interval is shorter than 0.001")}});
        return false;
    }
    std::size_t ignored = 0;
    read.startText = trimmed(startPart, ignored);
    read.endText = trimmed(endPart, ignored);
    // Both ends must pass: "0,pi" does, "0,1" does not.
    read.inPi =
        halfPiMultiple(read.startText, read.start) && halfPiMultiple(read.endText, read.end);
    interval = read;
    return true;
}

// Blanks around the ends are gone: " 0 , pi " comes back as "0,pi".
std::string intervalText(const Interval& interval) {
    return interval.startText + "," + interval.endText;
}

std::string intervalCaption(const Interval& interval) {
    std::string caption = "[";
    caption += intervalText(interval);
    caption += ']';
    return caption;
}
