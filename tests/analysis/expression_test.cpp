// The formula language: values of accepted expressions as a table, each also
// printed back and parsed again to the same values; bad input as a table of
// messages and columns; and the four built-in targets, written as formulas,
// bit for bit the same at every node and sample.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/expression.h"
#include "analysis/targets.h"

namespace {

// One row of the value table. Rows whose formula has no t pass 0 for it. The expected value may be
// INFINITY, NAN or -0.0, so a row has to be compared through sameValue and not with ==.
struct ValueCase {
    const char* text;
    double t;
    double expected;
};

// Equality by bits, with one exception: two NaNs match whatever their sign or payload, since a NaN
// computed at run time need not have the bits of the NAN macro. Comparing bytes tells -0.0 from
// 0.0, which == would not; the row ceil(-0.5) expects -0.0 and would also pass with 0.0 under ==.
bool sameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// Each row goes through two checks: its value at the row's own t, then a round trip in which the
// canonical text is compiled again and both expressions are evaluated side by side.
TEST(ExpressionTest, AcceptedExpressionsHaveTheirValuesAndPrintBackToThem) {
    // Many rows are chosen so that a wrong grouping changes the number. 2^3^2 is 2^9 = 512, where
    // grouping from the left gives 64; -t^2 at 2 is -4 and not 4; 1 || 0 && 0 is 1 because &&
    // binds tighter, where the other order gives 0. The conditional groups to the right: 1 ? 2 : 3
    // ? 4 : 5 is 2, and (1 ? 2 : 3) ? 4 : 5 would be 4. The row mod(-1, 2) expects 1, where C's
    // fmod gives -1.
    const ValueCase cases[] = {
        {"2", 0, 2},
        {"0.5", 0, 0.5},
        {".5", 0, 0.5},
        {"1e-3", 0, 1e-3},
        {"2E+2", 0, 200},
        {" t ", 0.3, 0.3},
        {"pi", 0, std::numbers::pi},
        {"e", 0, std::numbers::e},
        {"-t^2", 2, -4},
        {"2^-t", 1, 0.5},
        {"2^3^2", 0, 512},
        {"(2^3)^2", 0, 64},
        {"1 - 2 - 3", 0, -4},
        {"8/2/2", 0, 2},
        {"2*-t", 3, -6},
        {"-(-t)", 3, 3},
        {"+t", 3, 3},
        {"1 + 2*3", 0, 7},
        {"t > 0 ? 1 : -1", 0.5, 1},
        {"t > 0 ? 1 : -1", 0, -1},
        {"0 ? 1 : 0 ? 2 : 3", 0, 3},
        {"1 ? 2 : 3 ? 4 : 5", 0, 2},
        {"!t", 0, 1},
        {"!t", 2, 0},
        {"1 < 2 && 2 < 3", 0, 1},
        {"0 || 0", 0, 0},
        {"1 || 0 && 0", 0, 1},
        {"t <= 1", 1, 1},
        {"t >= 1", 0.5, 0},
        {"t == 1", 1, 1},
        {"t != 1", 1, 0},
        {"1 + (t < 0)", -1, 2},
        {"abs(-2)", 0, 2},
        {"sign(-3)", 0, -1},
        {"sign(0)", 0, 0},
        {"sqrt(4)", 0, 2},
        {"exp(0)", 0, 1},
        {"ln(e)", 0, 1},
        {"log10(1000)", 0, 3},
        {"sin(pi/2)", 0, 1},
        {"cos(0)", 0, 1},
        {"tan(0)", 0, 0},
        {"asin(1)", 0, std::numbers::pi / 2},
        {"acos(1)", 0, 0},
        {"atan(0)", 0, 0},
        {"sinh(0) + cosh(0) + tanh(0)", 0, 1},
        {"floor(-0.5)", 0, -1},
        {"ceil(-0.5)", 0, -0.0},
        {"round(2.5)", 0, 3},
        {"min(1, 2)", 0, 1},
        {"max(1,2)", 0, 2},
        {"mod(-1, 2)", 0, 1},
        {"mod(5, 3)", 0, 2},
        {"1/t", 0, INFINITY},
        {"sqrt(t)", -1, NAN},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.text);
        Expression expression;
        ExpressionError error;
        // An ASSERT ends the whole test at the first formula refused, because evaluating an
        // expression that did not compile would say nothing.
        ASSERT_TRUE(compileExpression(c.text, expression, error)) << describeError(error);
        EXPECT_TRUE(sameValue(evaluateExpression(expression, c.t), c.expected))
            << evaluateExpression(expression, c.t);
        Expression again;
        ASSERT_TRUE(compileExpression(expression.canonical, again, error))
            << expression.canonical << ": " << describeError(error);
        // Several t, as one alone can hide a bracket lost in printing: -t^2 and (-t)^2 agree at 0
        // but not at 3. The negative ones also take sqrt(t) to NaN, which sameValue accepts on
        // both sides.
        for (const double t : {-1.5, -0.25, 0.0, 0.7, 3.0}) {
            EXPECT_TRUE(sameValue(evaluateExpression(again, t), evaluateExpression(expression, t)))
                << expression.canonical << " at " << t;
        }
    }
}

// Joins the given number of copies of text; zero or a negative count gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// Printed back without blanks and with only the brackets that the binding of
// the operators needs, so that it stays within the limits of what it came from.
TEST(ExpressionTest, TheCanonicalFormKeepsOnlyTheBracketsNeeded) {
    // Pairs of input and canonical text. Brackets stay where dropping them would regroup the
    // formula: 1-(2-3) is 2, while 1-2-3 is -4. They go where the grouping is the default one, as
    // in 2^(3^2). Numbers are rewritten too, .5 as 0.5 and 1e-3 as 0.001, and a unary plus
    // disappears.
    const std::pair<const char*, const char*> cases[] = {
        {"-t^2", "-t^2"},
        {"(-2)^2", "(-2)^2"},
        {"2^-t", "2^-t"},
        {"2^(3^2)", "2^3^2"},
        {"(2^3)^2", "(2^3)^2"},
        {"(1 - 2) - 3", "1-2-3"},
        {"1 - (2 - 3)", "1-(2-3)"},
        {"1 - -t", "1--t"},
        {"-(1 + 2)", "-(1+2)"},
        {"((t))", "t"},
        {"+t", "t"},
        {"t > 0 ? 1 : -1", "t>0?1:-1"},
        {"(t ? 1 : 2) ? 3 : 4", "(t?1:2)?3:4"},
        {"t ? 1 : (2 ? 3 : 4)", "t?1:2?3:4"},
        {"!(t > 0)", "!(t>0)"},
        {"1 < 2 == 1", "1<2==1"},
        {"min(1, 2)", "min(1,2)"},
        {"0.1 + .5 + 1e-3 + 2e30", "0.1+0.5+0.001+2e+30"},
        {"pi*e", "pi*e"},
    };
    for (const auto& [text, canonical] : cases) {
        Expression expression;
        ExpressionError error;
        ASSERT_TRUE(compileExpression(text, expression, error)) << text;
        EXPECT_EQ(expression.canonical, canonical) << text;
    }
}

// The text is a std::string and not a C string because one row has a NUL byte inside it, which
// would end a C string early, and others are built at run time.
struct ErrorCase {
    std::string text;
    // Counted from 1. It can lie one past the end when something is missing there: sin(t has 5
    // characters and is reported at column 6.
    int column;
    const char* message;  // a part of it
};

// Each row checks three results of a refusal: the column, a part of the message, and an expression
// left without code. The limits of length and depth are then tried from their allowed side.
TEST(ExpressionTest, BadInputIsToldWithItsColumn) {
    // Since ^ groups to the right, each further one nests a level deeper without a bracket. The
    // n-th ^ stands at column 2n, so the 65th, the first past the limit of 64, is at column 130.
    // The text is 131 characters long, under the limit of 200, so the depth is what refuses it.
    std::string powers = repeated("^2", 65);  // 2^2^...^2
    powers.insert(0, 1, '2');
    const ErrorCase cases[] = {
        {"", 1, "type a function of t"},
        {"   ", 1, "type a function of t"},
        {"sin(t", 6, "')' expected, for the '(' at column 4"},
        {"t +", 4, "expected after '+'"},
        {"2 3", 3, "missing operator between '2' and '3'"},
        {"2t", 2, "missing operator between '2' and 't'"},
        {"foo(t)", 1, "unknown function 'foo'"},
        {"x", 1, "unknown name 'x'; the variable is t"},
        {"sin(t, 2)", 1, "sin takes 1 argument, here 2"},
        {"min(t)", 1, "min takes 2 arguments, here 1"},
        {"t ? 1", 6, "':' expected"},
        {"1e999", 1, "the number 1e999 is too large"},
        {"t $ 2", 3, "unexpected '$'"},
        {"t + \xc3\xa9", 5, "not ASCII"},
        {std::string("t\0", 2), 2, "a NUL byte"},
        {std::string(201, 't'), 201, "longer than 200 characters"},
        {std::string(65, '(') + "t" + std::string(65, ')'), 65, "nested more than 64 deep"},
        {"log(t)", 1, "unknown function 'log'; use ln or log10"},
        {"(t))", 4, "')' without its '('"},
        {"sin", 4, "'(' expected after sin"},
        {".", 1, "a digit expected after '.'"},
        {")", 1, "a number, t, a function or '(' expected"},
        {"t = 1", 3, "unexpected '='"},
        // Other languages' notation, told what to write here, at the same column.
        {"|t|", 1, "unexpected '|': write abs(t) for |t|"},
        {"2*|t - 1|", 3, "unexpected '|': write abs(t - 1) for |t - 1|"},
        {"t|1", 2, "unexpected '|': write abs(t) for |t|, and || for or"},
        {"t**2", 3, "unexpected '*': a power is written with ^, as t^2"},
        {"(t+1)**3", 7, "unexpected '*': a power is written with ^, as t^2"},
        {"t * *2", 5, "unexpected '*'"},
        {"2*\u03c0*t", 3, "not ASCII: write pi for \u03c0"},
        {"t\u00b2", 2, "not ASCII: write ^2 for \u00b2"},
        {"t\u00b3 - t", 2, "not ASCII: write ^3 for \u00b3"},
        {"2\u00b7t", 2, "not ASCII: write * for a product"},
        {"2 \u00d7 t", 3, "not ASCII: write * for a product"},
        {"\u2212t", 1, "not ASCII: write - for \u2212"},
        {std::string(65, '-') + "t", 65, "nested more than 64 deep"},
        {powers, 130, "nested more than 64 deep"},
    };
    for (const ErrorCase& c : cases) {
        // Cut to 40 characters to keep the trace readable, as the longest row has 201.
        SCOPED_TRACE(c.text.substr(0, 40));
        // A new expression for each row, so that code left by one row cannot affect the check of
        // the next.
        Expression expression;
        ExpressionError error;
        EXPECT_FALSE(compileExpression(c.text, expression, error));
        EXPECT_EQ(error.column, c.column) << error.message;
        // A search for a part, so the wording around it may change without touching the table.
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
        EXPECT_TRUE(expression.code.empty());
    }
    // The accepted side of the depth limit: 64 brackets compile, while the row with 65 is refused
    // at the 65th. With only the refused row, a limit set too low could go unnoticed.
    Expression deepest;
    ExpressionError fine;
    EXPECT_TRUE(compileExpression(std::string(64, '(') + "t" + std::string(64, ')'), deepest, fine))
        << "64 levels are allowed";
    // Built by hand, so the format of the column prefix is checked apart from the parser.
    ExpressionError error{8, "')' expected"};
    EXPECT_EQ(describeError(error), "column 8: ')' expected");
}

// Compares the compiled formula with evaluateTarget, which computes the function that the global
// targetIndex selects. Agreement is to the bit, so the order of operations in a formula matters:
// floating-point products regrouped can round differently.
TEST(ExpressionTest, TheBuiltInTargetsAsFormulasGiveTheirBitsEverywhere) {
    // Indexed by targetIndex, so the order must follow that of the targets. If kTargetCount grows
    // without a formula added here, the last entries are null pointers.
    const char* formulas[kTargetCount] = {
        "t > 0 ? 1 : -1",
        "abs(t) <= 1 ? sqrt(1 - t*t) : 0",
        "(t + 2)*0.1*(t + 1)*t*(t - 1)*(t - 3)",
        "t*t*t",
    };
    for (std::uint32_t target = 0; target < kTargetCount; ++target) {
        SCOPED_TRACE(formulas[target]);
        Expression expression;
        ExpressionError error;
        ASSERT_TRUE(compileExpression(formulas[target], expression, error));
        // Must be set before the loops below, or evaluateTarget would answer for another target
        // than the formula of this round.
        targetIndex = target;
        // Simpson's nodes at the finest h, each the previous plus the spacing,
        // and the curves' samples across -4 ... 4.
        for (double t = -1.0; t <= 1.0; t = t + 0.0015625) {
            ASSERT_TRUE(sameValue(evaluateExpression(expression, t), evaluateTarget(t))) << t;
        }
        // Runs past the working interval, so the semicircle's branch for abs(t) > 1 is compared
        // too.
        for (double t = -4.0; t < 4.0; t = t + 0.01) {
            ASSERT_TRUE(sameValue(evaluateExpression(expression, t), evaluateTarget(t))) << t;
        }
        // Points that the sums above may miss by rounding. Both zeros take the step's -1 branch,
        // and the cube of -0.0 is -0.0, a sign that sameValue sees. The number just above 1 must
        // give the semicircle's 0, where the square root alone would be NaN.
        for (const double t : {0.0, -0.0, 1.0, -1.0, std::nextafter(1.0, 2.0)}) {
            ASSERT_TRUE(sameValue(evaluateExpression(expression, t), evaluateTarget(t))) << t;
        }
    }
    // The index is global and outlives this test, so it is put back to the first target for
    // whatever runs next in the same program.
    targetIndex = 0;
}

}  // namespace
