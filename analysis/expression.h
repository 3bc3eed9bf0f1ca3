// A function of t typed by the user, as a small language of its own:
//
//   numbers      2  0.5  .5  1e-3         the variable t, the constants pi and e
//   arithmetic   + - * / ^ ( )            ^ is right-associative and binds tighter
//                                         than unary minus: -t^2 is -(t^2), 2^-t works
//   comparisons  < <= > >= == !=          1 for true, 0 for false
//   logic        && || !  c ? a : b       for piecewise functions: t > 0 ? 1 : -1
//   functions    abs sign sqrt exp ln log10 sin cos tan asin acos atan sinh cosh
//                tanh floor ceil round (one argument), min max mod (two)
//
// Written here, not taken from a library: Debian ships expression libraries
// only as native binaries, which the WebAssembly build cannot link, and the
// one with the best messages reports errors by throwing, which the browser
// build does not catch. Errors are values: each names its column (1-based)
// and what is wrong. Input is refused past kLongestExpression characters or
// kDeepestNesting levels of nesting, so that no input can exhaust the stack.
//
// The evaluation follows the expression's order of operations exactly, in
// IEEE double: "(t + 2)*0.1*(t + 1)*t*(t - 1)*(t - 3)" gives the built-in
// quintic's bits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/said.h"

inline constexpr std::size_t kLongestExpression = 200;  // characters
inline constexpr int kDeepestNesting = 64;              // levels of parentheses and operators

// A compiled expression: a program for a small stack machine.
struct Expression {
    std::vector<std::uint8_t> code;  // operations, in the order they are done
    std::vector<double> numbers;     // the constants the program pushes, in order
    std::string canonical;           // the expression printed back, fully bracketed
};

struct ExpressionError {
    int column = 0;       // 1-based; 0 when there is no error
    std::string message;  // in English: saidText(said)
    Saying said = {};     // the same, for the layers above to say in any language
};

// Compiles text; on failure, error says where and what, and the result is empty.
bool compileExpression(const std::string& text, Expression& expression, ExpressionError& error);

// The error at column (0 for none given) that said tells, its message its English.
ExpressionError errorAt(int column, Saying said);

// The error's message as a Saying: its said, or for one made with its
// message alone that message as it stands.
Saying errorSaying(const ExpressionError& error);

// "column C: message", and the same as a Saying.
std::string describeError(const ExpressionError& error);
Saying describedError(const ExpressionError& error);

// A number as %g prints it, for a message's part.
std::string shortNumber(double value);

// The expression's value at t.
double evaluateExpression(const Expression& expression, double t);

// Whether the expression reads t at all: a constant such as 2*pi does not.
bool readsT(const Expression& expression);
