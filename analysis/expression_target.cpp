// The formula as the target of kExpressionTarget: its value, and the
// coefficients of any such target from its values at the nodes.
#include <cmath>
#include <cstddef>
#include <vector>

#include "analysis/expression.h"
#include "analysis/fourier_series.h"
#include "analysis/simpson.h"
#include "analysis/target_hooks.h"
#include "analysis/targets.h"

namespace {

// cos(k w t) and sin(k w t) at every node, k = 1 ... terms, stored by k then
// node: they do not depend on the target, so they are kept for the last
// interval, panel width and omega, and a new formula at the same h costs only
// its sums. Like targetIndex, this is for one thread at a time.
struct NodeHarmonics {
    double t0 = 0.0;
    double t1 = 0.0;
    double h = 0.0;
    double omega = 0.0;
    int terms = 0;
    std::size_t nodes = 0;
    std::vector<double> cosines;
    std::vector<double> sines;
};

NodeHarmonics& nodeHarmonics() {
    static NodeHarmonics table;
    return table;
}

// The table for the series and h, built afresh unless the one kept serves.
// The arguments are cosIntegrand's and sinIntegrand's (targets.cpp), so the
// products are theirs, bit for bit.
const NodeHarmonics& harmonicsAt(const FourierSeries& series, double h,
                                 const std::vector<double>& nodes) {
    NodeHarmonics& table = nodeHarmonics();
    if (table.t0 == series.t0 && table.t1 == series.t1 && table.h == h &&
        table.omega == series.omega && table.terms >= series.terms) {
        return table;
    }
    table =
        NodeHarmonics{series.t0, series.t1, h, series.omega, series.terms, nodes.size(), {}, {}};
    table.cosines.reserve(nodes.size() * static_cast<std::size_t>(series.terms));
    table.sines.reserve(nodes.size() * static_cast<std::size_t>(series.terms));
    for (int k = 1; k <= series.terms; ++k) {
        for (const double t : nodes) {
            const double x = static_cast<double>(k) * series.omega * t;
            table.cosines.push_back(std::cos(x));
            table.sines.push_back(std::sin(x));
        }
    }
    return table;
}

Expression& targetFormula() {
    static Expression expression;
    return expression;
}

double valueOfFormula(double t) {
    return evaluateExpression(targetFormula(), t);
}

}  // namespace

// A formula costs far more to evaluate than a built-in, so it is evaluated once
// at each node, by the a_0 integral, and those values serve every harmonic.
// simpsonIntegral visits the same nodes in the same order on every call.
void coefficientsFromNodeValues(FourierSeries& series, double h, double scale) {
    const std::size_t count =
        static_cast<std::size_t>(2 * std::lround((series.t1 - series.t0) / h) + 1);
    std::vector<double> nodes;
    std::vector<double> values;
    nodes.reserve(count);
    values.reserve(count);
    series.a[0] = simpsonIntegral(series.t0, series.t1, h,
                                  [&](double t) {
                                      nodes.push_back(t);
                                      values.push_back(evaluateTarget(t));
                                      return values.back();
                                  }) *
                  scale;
    const NodeHarmonics& table = harmonicsAt(series, h, nodes);
    // The two sums are written out: through one shared lambda they ran at half the speed.
    for (int k = 1; k <= series.terms; ++k) {
        const std::size_t first = static_cast<std::size_t>(k - 1) * table.nodes;
        std::size_t node = 0;
        series.a[k] = simpsonIntegral(series.t0, series.t1, h,
                                      [&](double) {
                                          const double f = values[node];
                                          return table.cosines[first + node++] * f;
                                      }) *
                      scale;
        node = 0;
        series.b[k] = simpsonIntegral(series.t0, series.t1, h,
                                      [&](double) {
                                          const double f = values[node];
                                          return table.sines[first + node++] * f;
                                      }) *
                      scale;
    }
}

void setTargetExpression(const Expression& expression) {
    targetFormula() = expression;
    formulaValue = expression.code.empty() ? nullptr : valueOfFormula;
    formulaCoefficients = coefficientsFromNodeValues;
}
