#include "app/function_argument.h"

#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "app/explorer_state.h"
#include "plot/scene.h"

bool checkFunctionArgument(const std::string& text, std::string& error) {
    FourierSeries interval{};
    beginTarget(interval, 0);
    Expression expression;
    ExpressionError problem;
    if (compileTarget(text, interval.t0, interval.t1, panelWidthsOffered(), expression, problem)) {
        return true;
    }
    error = "--function: " + describeTargetError(problem);
    if (problem.column > 0) {
        error += "\n" + text + "\n" +
                 std::string(static_cast<std::size_t>(problem.column - 1), ' ') + "^";
    }
    return false;
}
