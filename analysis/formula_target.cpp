#include "analysis/formula_target.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/simpson.h"
#include "analysis/unbounded.h"

namespace {

// The first node where f is not finite, in the order the rule takes them, then
// at their exact places; NaN when there is none.
double firstNonFiniteNode(const Expression& expression, double t0, double t1, double h) {
    double found = std::nan("");
    simpsonIntegral(t0, t1, h, [&](double t) {
        if (std::isnan(found) && !std::isfinite(evaluateExpression(expression, t))) {
            found = t;
        }
        return 0.0;
    });
    const long spacings = 2 * std::lround((t1 - t0) / h);
    for (long i = 0; std::isnan(found) && i <= spacings; ++i) {
        // Whole numbers times the ends, so that the middle of [-1, 1] is 0 exactly.
        const double t = (t0 * static_cast<double>(spacings - i) + t1 * static_cast<double>(i)) /
                         static_cast<double>(spacings);
        if (!std::isfinite(evaluateExpression(expression, t))) {
            found = t;
        }
    }
    return found;
}

// Whether f is not finite at any node for h: then it is so on the whole interval.
bool notFiniteAtAnyNode(const Expression& expression, double t0, double t1, double h) {
    bool finiteSomewhere = false;
    simpsonIntegral(t0, t1, h, [&](double t) {
        finiteSomewhere = finiteSomewhere || std::isfinite(evaluateExpression(expression, t));
        return 0.0;
    });
    return !finiteSomewhere;
}

// The value of largest size at the nodes of h, 0 where every one is within
// kLargestTargetValue.
double tooLargeAtNode(const Expression& expression, double t0, double t1, double h) {
    double found = 0.0;
    const int panels = static_cast<int>(std::lround((t1 - t0) / h));
    for (int i = 0; i <= panels; ++i) {
        const double f = evaluateExpression(expression, t0 + (t1 - t0) * i / panels);
        // Of two the same size, the positive: "reaches 1e+160" for 1e160*t.
        const bool larger =
            std::abs(f) > std::abs(found) || (std::abs(f) == std::abs(found) && f > found);
        if (std::abs(f) > kLargestTargetValue && larger) {
            found = f;
        }
    }
    return found;
}

ExpressionError placedError(const char* format, double t) {
    return errorAt(0, {{format, {shortNumber(t + 0.0)}}});
}

}  // namespace

bool compileTarget(const std::string& text, double t0, double t1,
                   const std::vector<double>& panelWidths, Expression& expression,
                   ExpressionError& error) {
    if (!compileExpression(text, expression, error)) {
        return false;
    }
    for (const double h : panelWidths) {
        const double t = firstNonFiniteNode(expression, t0, t1, h);
        if (std::isnan(t)) {
            continue;
        }
        if (notFiniteAtAnyNode(expression, t0, t1,
                               *std::min_element(panelWidths.begin(), panelWidths.end()))) {
            error = errorAt(0, {{saidAbove("f(t) is not finite anywhere on [%s, %s]"),
                                 {shortNumber(t0), shortNumber(t1)}}});
        } else {
            error = placedError(saidAbove("f(t) is not finite at t = %s"), t);
        }
        expression = Expression{};
        return false;
    }
    const BoundCheck check =
        checkBounded([&expression](double t) { return evaluateExpression(expression, t); }, t0, t1);
    if (check.kind != BoundCheck::Kind::bounded) {
        error = placedError(check.kind == BoundCheck::Kind::unbounded
                                ? saidAbove("f(t) is unbounded near t = %s")
                                : saidAbove("f(t) is not finite at t = %s"),
                            check.at);
        expression = Expression{};
        return false;
    }
    const double h = *std::min_element(panelWidths.begin(), panelWidths.end());
    if (const double large = tooLargeAtNode(expression, t0, t1, h); large != 0.0) {
        error = placedError(saidAbove("f(t) reaches %s: too large to integrate"), large);
        expression = Expression{};
        return false;
    }
    return true;
}

std::string describeTargetError(const ExpressionError& error) {
    return saidText(describedTargetError(error));
}

Saying describedTargetError(const ExpressionError& error) {
    return error.column > 0 ? describedError(error) : errorSaying(error);
}
