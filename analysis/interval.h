// The interval a series is given on, as typed: "A,B", each end a number or a
// constant formula of the language (expression.h), as "0,pi", "-pi,pi",
// "0,2*pi", "0,8". Errors are values, located as a formula's are: the column
// counts from the start of the whole text.
#pragma once

#include <string>

#include "analysis/expression.h"

inline constexpr double kLargestEnd = 1000.0;       // |A|, |B| at most
inline constexpr double kShortestInterval = 0.001;  // B - A at least

struct Interval {
    double start = -1.0;
    double end = 1.0;
    std::string startText = "-1";  // as typed, blanks trimmed
    std::string endText = "1";
    // Both ends typed as multiples of pi (0, or a text that names pi with a
    // value a whole multiple of pi / 2): the axis is then marked in multiples
    // of pi / 2.
    bool inPi = false;
    bool operator==(const Interval&) const = default;
};

// The demo's [-1, 1].
bool isDemoInterval(const Interval& interval);

// Reads "A,B": false, with the column and what is wrong, for a text that is
// not two constant ends, finite, with A < B, B - A >= kShortestInterval and
// |A|, |B| <= kLargestEnd.
bool parseInterval(const std::string& text, Interval& interval, ExpressionError& error);

// "A,B" as typed, as parseInterval reads it back; "[A,B]" for a caption.
std::string intervalText(const Interval& interval);
std::string intervalCaption(const Interval& interval);
