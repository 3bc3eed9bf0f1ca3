// Targets given as formulas: the five presets, and the check that makes a
// formula a target at all.
#pragma once

#include <array>
#include <vector>

#include "analysis/expression.h"

struct Preset {
    const char* slug;     // in file names and links
    const char* formula;  // as shown
};

inline constexpr std::array<Preset, 5> kPresets{{
    {"triangle", "abs(t)"},
    {"sawtooth", "t"},
    {"parabola", "t^2"},
    {"pulse", "abs(t) < 0.5 ? 1 : 0"},
    {"exponential", "exp(t)"},
}};

// The largest |f(t)| a target may reach: its square, its energy and its
// coefficients stay finite on any interval the programs take.
inline constexpr double kLargestTargetValue = 1e150;

// Compiles text as a target: true when it is a valid expression that is
// finite at every node of the Simpson rule on [t0, t1] for each panel width,
// both as the rule adds its way across (0.05 reaches 6.04e-16, not 0) and at
// the nodes' exact places, so that 1/t is refused at t = 0; and bounded
// between them (unbounded.h). Otherwise error says why: the expression's own
// error with its column, or, with column 0, "f(t) is not finite at t = 0",
// "f(t) is not finite anywhere on [-1, 1]" (not at a single node of the
// finest h), "f(t) is unbounded near t = 0.31" or, past kLargestTargetValue
// at a node, "f(t) reaches 1e+160: too large to integrate".
bool compileTarget(const std::string& text, double t0, double t1,
                   const std::vector<double>& panelWidths, Expression& expression,
                   ExpressionError& error);

// The error as a line: "column C: message", or the message alone when it has
// no column.
std::string describeTargetError(const ExpressionError& error);
Saying describedTargetError(const ExpressionError& error);
