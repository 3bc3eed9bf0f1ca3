// How a formula reaches evaluateTarget and computeCoefficients while their
// files link none of the formula language: setTargetExpression
// (expression_target.cpp) sets these, and until then they are null.
#pragma once

struct FourierSeries;

// The formula's value at t.
using FormulaValue = double (*)(double t);
extern FormulaValue formulaValue;

// computeCoefficients for the formula: a[0] ... a[terms], b[1] ... b[terms],
// each integral times scale.
using FormulaCoefficients = void (*)(FourierSeries& series, double h, double scale);
extern FormulaCoefficients formulaCoefficients;

// The one such computation: from formulaValue's values at the nodes
// (expression_target.cpp).
void coefficientsFromNodeValues(FourierSeries& series, double h, double scale);
