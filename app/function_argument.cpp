/*
 * Checks a formula by compiling it on the default Interval; the compiled expression is dropped,
 * and just the verdict and the message are kept.
 */
#include "app/function_argument.h"

#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "analysis/series_choice.h"

bool checkFunctionArgument(const std::string& text, std::string& error) {
    const Interval interval;
    Expression expression;
    ExpressionError problem;
    if (compileTarget(text, interval.start, interval.end,
                      panelWidthsOn(interval.start, interval.end), expression, problem)) {
        return true;
    }
    error = "--function: " + describeTargetError(problem);
    if (problem.column > 0) {
        // Columns count from 1: column 3 puts two spaces before the ^.
        error += "\n" + text + "\n" +
                 std::string(static_cast<std::size_t>(problem.column - 1), ' ') + "^";
    }
    return false;
}
