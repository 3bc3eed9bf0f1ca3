// libFuzzer target for the formula language: any bytes at all are compiled,
// and what is accepted is evaluated. Besides no crash and no report from the
// sanitizers, one property: the canonical form of an accepted expression
// compiles again, unless it is too long (its numbers may print longer), and
// gives the same value, bit for bit or NaN for NaN, at each of some t.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "analysis/expression.h"

namespace {

constexpr double kSomeT[] = {-4.0, -1.0, -0.5, -0.0, 0.0, 0.3, 1.0, 2.5};

bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Expression expression;
    ExpressionError error;
    if (!compileExpression(text, expression, error)) {
        if (error.column < 1 || error.message.empty()) {
            std::abort();  // an error must say where and what
        }
        return 0;
    }
    Expression again;
    if (!compileExpression(expression.canonical, again, error)) {
        if (expression.canonical.size() > kLongestExpression) {
            return 0;
        }
        std::abort();  // the canonical form of an accepted expression is one too
    }
    for (const double t : kSomeT) {
        if (!same(evaluateExpression(expression, t), evaluateExpression(again, t))) {
            std::abort();
        }
    }
    return 0;
}
