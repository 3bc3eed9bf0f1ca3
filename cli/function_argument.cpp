/*
 * Checks the texts of --function and --interval with the analysis parsers and words their errors
 * alike, with a mark under the place. The interval has to be read first, as a function is checked
 * on it.
 */
#include "cli/function_argument.h"

#include <algorithm>

#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "analysis/series_choice.h"
#include "show/tokens.h"
#include "show/told.h"
#include "starts/printable.h"

namespace {

// "what: column C: message", the text, and a ^ under the column: under the
// text as it is shown, its control bytes written out (printable.h).
std::string locatedError(const char* what, const std::string& text, const ExpressionError& problem,
                         const Words& words) {
    std::string error =
        sayWith(words, "%s: %s", {what, told(words, describedTargetError(problem))});
    // Columns count from 1; 0 means that the error has no place to mark.
    if (problem.column > 0) {
        const auto column = static_cast<std::size_t>(problem.column - 1);
        const std::size_t within = std::min(column, text.size());
        // The part before the column is measured as printed, since control bytes may widen it. A
        // column past the end adds the difference: for 5 plain characters and column 6, 5 spaces
        // put the ^ just after the text.
        const std::size_t shownColumn =
            printable(text.substr(0, within)).size() + (column - within);
        error += '\n';
        error += printable(text);
        error += '\n';
        error.append(shownColumn, ' ');
        error += '^';
    }
    return error;
}

}  // namespace

bool checkFunctionArgument(const std::string& text, const Interval& interval, std::string& error,
                           const Words& words) {
    Expression expression;
    ExpressionError problem;
    // The compiled expression is dropped; callers learn whether it compiles.
    if (compileTargetOn(text, interval, expression, problem)) {
        return true;
    }
    error = locatedError("--function", text, problem, words);
    return false;
}

bool checkIntervalArgument(const std::string& text, Interval& interval, std::string& error,
                           const Words& words) {
    ExpressionError problem;
    if (parseInterval(text, interval, problem)) {
        return true;
    }
    error = locatedError("--interval", text, problem, words);
    return false;
}
