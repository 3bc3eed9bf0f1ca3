// The command line's --function EXPR, shared by fourier-explore and
// fourier-export.
#pragma once

#include <string>

#include "analysis/interval.h"
#include "analysis/series_choice.h"
#include "i18n/words.h"

// True when text compiles as a target on the interval and its panel widths.
// Otherwise error is what the programs print after their name:
// "--function: column C: message", then the expression, then a line with a ^
// under the column (no such lines for an error without a column).
bool checkFunctionArgument(const std::string& text, const Interval& interval, std::string& error,
                           const Words& words = Words{});

// --interval A,B as parseInterval reads it, its error told as --function's is.
bool checkIntervalArgument(const std::string& text, Interval& interval, std::string& error,
                           const Words& words = Words{});
