/*
 * Compiles a formula in t into a postfix program for a small stack machine and runs that program
 * on doubles. compileExpression checks the length and hands the text to a Parser, whose methods
 * call one another from the loosest binding to the tightest. Each pushes its op once its operands
 * are written, and returns the part's canonical text with its binding. The first error is kept
 * while the calls unwind, and the half-made program is then dropped. evaluateExpression walks the
 * code once, taking the numbers in the order they were pushed, so the two lists must stay in step.
 */
#include "analysis/expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <utility>

namespace {

// Operands come before their op in the code: t+1 is kT, kNumber, kAdd. A new op needs a case in
// applyUnary or applyBinary, or a branch in evaluateExpression; one left out falls through to
// applyBinary, which pops a value and leaves the other as the result, without an error.
enum Op : std::uint8_t {
    kNumber,  // pushes the next of the numbers
    kT,
    kNegate,
    kNot,
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kPower,
    kLess,
    kLessOrEqual,
    kGreater,
    kGreaterOrEqual,
    kEqual,
    kUnequal,
    kAnd,
    kOr,
    kSelect,  // c ? a : b, all three on the stack
    kAbs,
    kSign,
    kSqrt,
    kExp,
    kLn,
    kLog10,
    kSin,
    kCos,
    kTan,
    kAsin,
    kAcos,
    kAtan,
    kSinh,
    kCosh,
    kTanh,
    kFloor,
    kCeil,
    kRound,
    kMin,
    kMax,
    kMod,
};

// arguments is what call() checks the user's count against, and must agree with how many values
// the op takes from the stack: 1 for those in applyUnary, 2 for those in applyBinary. A mismatch
// would shift each value after it.
struct Function {
    std::string_view name;
    Op op;
    int arguments;
};

constexpr std::array<Function, 21> kFunctions{{
    {"abs", kAbs, 1},   {"sign", kSign, 1},   {"sqrt", kSqrt, 1}, {"exp", kExp, 1},
    {"ln", kLn, 1},     {"log10", kLog10, 1}, {"sin", kSin, 1},   {"cos", kCos, 1},
    {"tan", kTan, 1},   {"asin", kAsin, 1},   {"acos", kAcos, 1}, {"atan", kAtan, 1},
    {"sinh", kSinh, 1}, {"cosh", kCosh, 1},   {"tanh", kTanh, 1}, {"floor", kFloor, 1},
    {"ceil", kCeil, 1}, {"round", kRound, 1}, {"min", kMin, 2},   {"max", kMax, 2},
    {"mod", kMod, 2},
}};

// A level with fewer than four operators has slots with an empty symbol, which would match at
// every place; binary() skips them. Within a level the first match wins, so "<=" must stand before
// "<".
struct Binary {
    std::string_view symbol;
    Op op;
};

// The binary operators by precedence, lowest first; each level is
// left-associative. ^ and the unary operators bind tighter than all.
constexpr std::array<std::array<Binary, 4>, 6> kLevels{{
    {{{"||", kOr}}},
    {{{"&&", kAnd}}},
    {{{"==", kEqual}, {"!=", kUnequal}}},
    {{{"<=", kLessOrEqual}, {">=", kGreaterOrEqual}, {"<", kLess}, {">", kGreater}}},
    {{{"+", kAdd}, {"-", kSubtract}}},
    {{{"*", kMultiply}, {"/", kDivide}}},
}};

// The shortest "%g" text that reads back as the same double (std::to_chars
// would do, but the browser build's library lacks it for doubles).
std::string shortestText(double value) {
    // "%.17g" needs at most 24 characters and the closing NUL: sign, digit, point, 16 digits and
    // an exponent such as e-308.
    char printed[32];
    // 2.5 prints as "2" with one digit, which reads back as another value, then as "2.5", which is
    // returned. 17 significant digits are enough for any double, so the loop ends there at the
    // latest.
    for (int digits = 1;; ++digits) {
        std::snprintf(printed, sizeof printed, "%.*g", digits, value);
        if (digits == 17 || std::strtod(printed, nullptr) == value) {
            return printed;
        }
    }
}

const Function* functionNamed(const std::string& word) {
    const auto found =
        std::find_if(kFunctions.begin(), kFunctions.end(),
                     [&word](const Function& function) { return word == function.name; });
    return found == kFunctions.end() ? nullptr : &*found;
}

// The canonical text of a part of an expression, and how tightly it binds:
// kLevels' index + 1 for a binary operator, 0 for c ? a : b, and the two
// above the binary levels for the unary operators and ^; an operand is
// bracketed only where it binds less tightly than its place needs.
struct Part {
    std::string text;
    int binding;
};

constexpr int kTernaryBinding = 0;
// Counted from kLevels' size, so that a level added there moves these up with it: the six levels
// bind at 1 ... 6, the unary operators at 7, ^ at 8 and an atom at 9.
constexpr int kUnaryBinding = static_cast<int>(kLevels.size()) + 1;
constexpr int kPowerBinding = kUnaryBinding + 1;
constexpr int kAtomBinding = kPowerBinding + 1;

// least is the loosest binding the place takes without brackets. In (a+b)*c the sum binds at 5 and
// the product needs 6, so the brackets are written; in (a*b)+c they are left out.
std::string within(const Part& part, int least) {
    return part.binding < least ? "(" + part.text + ")" : part.text;
}

// A recursive-descent parser that emits the stack machine's program as it
// goes, and the canonical text of each part; the first error stops it.
class Parser {
  public:
    // Both are kept as references, so the text and the expression must outlive the parser.
    Parser(const std::string& text, Expression& out) : text_(text), out_(out) {}

    // Blanks are skipped before the test for an empty text, so that blanks alone are told as
    // nothing typed. After a whole expression anything left over is an error too: ternary() stops
    // at the first thing it can't use and doesn't complain of it.
    bool parse(ExpressionError& error) {
        skipBlanks();
        if (at_ == text_.size()) {
            fail(1, {{saidAbove("type a function of t, such as sin(pi*t)")}});
        } else {
            out_.canonical = ternary().text;
            skipBlanks();
            if (!failed() && at_ < text_.size()) {
                extra();
            }
        }
        error = error_;
        return !failed();
    }

  private:
    // Columns count from 1, so column 0 is free to mean that there is no error.
    bool failed() const { return error_.column != 0; }

    void fail(std::size_t column, const Saying& said) {
        // Later failures, met while the calls unwind, don't replace the first, which stands
        // nearest to the cause.
        if (!failed()) {
            error_.column = static_cast<int>(column);
            error_.said = said;
            error_.message = saidText(said);
        }
    }

    int column() const { return static_cast<int>(at_) + 1; }

    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    bool accept(std::string_view symbol) {
        skipBlanks();
        // at_ may be at the end of the text but never past it: there compare sees an empty rest,
        // which matches no symbol, so no bounds test is needed.
        if (text_.compare(at_, symbol.size(), symbol) == 0) {
            // "<" must not take the start of "<=", nor "!" of "!=".
            at_ += symbol.size();
            return true;
        }
        return false;
    }

    // Moves at_ past blanks even where the symbol isn't there. Callers count on it: after a match
    // at_ is the symbol's first character, which they step over themselves.
    bool peekIs(std::string_view symbol) {
        skipBlanks();
        return text_.compare(at_, symbol.size(), symbol) == 0;
    }

    void emit(Op op) { out_.code.push_back(op); }

    // Each construct that nests, a '(', a unary operator, a '^' or a '?',
    // is a level deeper; none may go past kDeepestNesting, so that no input,
    // however nested, can exhaust the stack. symbol: where it stands.
    bool enter(std::size_t symbol) {
        // The caller takes the level off again once the nested part is parsed. After a refusal,
        // depth_ stays raised, which does no harm since the parse has failed.
        if (++depth_ > kDeepestNesting) {
            fail(symbol + 1,
                 {{saidAbove("nested more than %s deep"), {std::to_string(kDeepestNesting)}}});
            return false;
        }
        return true;
    }

    // What follows a complete expression: an operand is an operator missing.
    void extra() {
        const char c = text_[at_];
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '(') {
            fail(static_cast<std::size_t>(column()),
                 {{saidAbove("missing operator between '%s' and '%s'"),
                   {lastToken_, tokenAt(at_)}}});
        } else if (c == ')') {
            fail(static_cast<std::size_t>(column()), {{saidAbove("')' without its '('")}});
        } else {
            unexpected();
        }
    }

    void unexpected() {
        const auto c = static_cast<unsigned char>(text_[at_]);
        Saying said;
        if (c == 0) {
            said = {{saidAbove("unexpected a NUL byte")}};
        } else if (c >= 0x80) {
            said = {{saidAbove("unexpected a character that is not ASCII")}};
        } else if (std::isprint(c) == 0) {
            said = {{saidAbove("unexpected a control character")}};
        } else {
            said = {{saidAbove("unexpected '%s'"), {std::string(1, static_cast<char>(c))}}};
        }
        // A hint, where there is one, takes the place of the general message, as it says what was
        // unexpected as well.
        if (Said meant = suggestion(); meant.format[0] != '\0') {
            said = {std::move(meant)};
        }
        fail(static_cast<std::size_t>(column()), said);
    }

    // The character unexpected, and what the user may have meant by it in the
    // notation of other languages, as one message: |x| for abs(x), ** for a
    // power; or nothing.
    Said suggestion() const {
        // In t**2 binary() takes the first '*' and the second is met where an operand should
        // begin. The characters must touch: "t* *2" gets the general message.
        if (text_[at_] == '*' && at_ > 0 && text_[at_ - 1] == '*') {
            return {saidAbove("unexpected '*': a power is written with ^, as t^2")};
        }
        // Characters of a textbook's, each with what the language writes.
        // The written and the character's own, as "write %s for %s" says them.
        constexpr std::pair<const char*, const char*> kWritten[] = {
            {"\u03c0", "pi"}, {"\u00b2", "^2"}, {"\u00b3", "^3"},
            {"\u00b7", "*"},  {"\u00d7", "*"},  {"\u22c5", "*"},
            {"\u2212", "-"},  {"\u00f7", "/"},  {"\u221a", "sqrt(t)"}};
        for (const auto& [character, written] : kWritten) {
            if (text_.compare(at_, std::char_traits<char>::length(character), character) != 0) {
                continue;
            }
            // Several characters stand for the product, so they share one message that names none
            // of them.
            if (written[0] == '*') {
                return {
                    saidAbove("unexpected a character that is not ASCII: write * for a product")};
            }
            // The root sign is echoed with a t after it, to match the sqrt(t) offered for it; the
            // others are echoed alone.
            return {saidAbove("unexpected a character that is not ASCII: write %s for %s"),
                    {written, std::string(character) + (written[0] == 's' ? "t" : "")}};
        }
        if (text_[at_] != '|') {
            return {};
        }
        constexpr std::size_t kLongestEcho = 40;  // characters of the user's own text
        const std::size_t close = text_.find('|', at_ + 1);
        // The user's own text is put in the hint only if it is not empty, is at most kLongestEcho
        // characters, and its closing '|' is not the start of "||". So |t-1| yields "write
        // abs(t-1) for |t-1|"; anything else gets the general hint.
        if (close != std::string::npos && close > at_ + 1 && close - at_ - 1 <= kLongestEcho &&
            text_.compare(close, 2, "||") != 0) {
            const std::string inner = text_.substr(at_ + 1, close - at_ - 1);
            return {saidAbove("unexpected '|': write abs(%s) for |%s|"), {inner, inner}};
        }
        return {saidAbove("unexpected '|': write abs(t) for |t|, and || for or")};
    }

    std::string tokenAt(std::size_t from) const {
        std::size_t end = from + 1;
        const auto isWord = [](char c) {
            // The cast is needed: where char is signed, a byte from 0x80 up is negative, and
            // isalnum is undefined for it.
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
        };
        if (isWord(text_[from])) {
            while (end < text_.size() && isWord(text_[end])) {
                ++end;
            }
        }
        return text_.substr(from, end - from);
    }

    // Both branches are parsed by ternary() itself, so a?b:c?d:e groups as a?b:(c?d:e) and neither
    // branch needs brackets; a condition that is itself a ternary does. The code holds the
    // condition and both branches one after the other and then kSelect, so both branches are
    // computed at each evaluation.
    Part ternary() {
        Part condition = binary(0);
        if (!failed() && peekIs("?")) {
            if (!enter(at_)) {
                return {};
            }
            ++at_;
            lastToken_ = "?";
            const Part whenTrue = operand("?", [&] { return ternary(); });
            if (!failed() && !accept(":")) {
                fail(static_cast<std::size_t>(column()), {{saidAbove("':' expected")}});
            }
            lastToken_ = ":";
            // Without the test, a missing ':' would have the parser go on reading a branch after
            // the error.
            const Part whenFalse = failed() ? Part{} : operand(":", [&] { return ternary(); });
            --depth_;
            emit(kSelect);
            condition = {
                within(condition, kTernaryBinding + 1) + "?" + whenTrue.text + ":" + whenFalse.text,
                kTernaryBinding};
        }
        return condition;
    }

    // Level n takes its operands from level n + 1, and past the last level from unary(). The loop,
    // not a recursion, makes it left-associative: 1-2-3 emits 1 2 - 3 -, which is -4.
    Part binary(std::size_t level) {
        if (level == kLevels.size()) {
            return unary();
        }
        const int binding = static_cast<int>(level) + 1;
        Part left = binary(level + 1);
        while (!failed()) {
            // "!" alone is no binary operator, and "=" alone is none at all.
            const auto found = std::find_if(
                kLevels[level].begin(), kLevels[level].end(),
                [this](const Binary& op) { return !op.symbol.empty() && peekIs(op.symbol); });
            if (found == kLevels[level].end()) {
                break;
            }
            at_ += found->symbol.size();
            lastToken_ = std::string(found->symbol);
            const Part right = operand(found->symbol, [&] { return binary(level + 1); });
            // Emitted even if the right operand failed: the program is then unfit to run, but
            // compileExpression clears it before it returns.
            emit(found->op);
            // Left-associative: the right operand of a - (b - c) keeps its brackets.
            left = {within(left, binding) + std::string(found->symbol) + within(right, binding + 1),
                    binding};
        }
        return left;
    }

    // The operand after an operator: its absence is told as such.
    template <typename Parse>
    Part operand(std::string_view after, Parse parse) {
        // Only the end of the text is told here: "2+" fails at column 3 with "expected after '+'".
        // A wrong character, as in "2+)", is left to the parser of the operand.
        skipBlanks();
        if (at_ == text_.size()) {
            fail(static_cast<std::size_t>(column()),
                 {{saidAbove("a number, t, a function or '(' expected after '%s'"),
                   {std::string(after)}}});
            return {};
        }
        return parse();
    }

    // The operand is read by unary() again, so signs may be stacked, as in --t, and by way of
    // power(), so that a sign applies to the whole power: -t^2 is -(t^2).
    Part unary() {
        skipBlanks();
        for (const auto& [symbol, op] :
             {std::pair{"-", kNegate}, std::pair{"+", kNegate}, std::pair{"!", kNot}}) {
            // "!=" is left alone here, so that its '!' isn't taken for a negation where an operand
            // is missing before it.
            if (peekIs(symbol) && !peekIs("!=")) {
                if (!enter(at_)) {
                    return {};
                }
                ++at_;
                lastToken_ = symbol;
                const Part inner = operand(symbol, [&] { return unary(); });
                --depth_;
                // Returned before the emit, so the kNegate paired with "+" never reaches the code;
                // inner keeps its own binding, and +t has the canonical text t.
                if (std::string_view(symbol) == "+") {
                    return inner;  // unary plus changes nothing
                }
                emit(op);
                return {std::string(symbol) + within(inner, kUnaryBinding), kUnaryBinding};
            }
        }
        return power();
    }

    // The exponent goes through unary() back to power(), which makes ^ right-associative: 2^3^2
    // emits 2 3 2 ^ ^, that is 2^9 = 512. The base must be an atom to go without brackets, so
    // (2^3)^2 and (-t)^2 keep theirs.
    Part power() {
        Part base = primary();
        if (!failed() && peekIs("^")) {
            if (!enter(at_)) {
                return {};
            }
            ++at_;
            lastToken_ = "^";
            // The exponent may be negated: 2^-t.
            const Part exponent = operand("^", [&] { return unary(); });
            --depth_;
            emit(kPower);
            base = {within(base, kAtomBinding) + "^" + within(exponent, kUnaryBinding),
                    kPowerBinding};
        }
        return base;
    }

    Part primary() {
        skipBlanks();
        if (at_ == text_.size()) {
            fail(static_cast<std::size_t>(column()),
                 {{saidAbove("a number, t, a function or '(' expected")}});
            return {};
        }
        const char c = text_[at_];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            return number();
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            return name();
        }
        if (c == '(') {
            const std::size_t open = at_;
            if (!enter(open)) {
                return {};
            }
            ++at_;
            lastToken_ = "(";
            const Part inner = operand("(", [&] { return ternary(); });
            --depth_;
            if (!failed() && !accept(")")) {
                if (at_ == text_.size()) {
                    fail(static_cast<std::size_t>(column()),
                         {{saidAbove("')' expected, for the '(' at column %s"),
                           {std::to_string(open + 1)}}});
                } else {
                    extra();
                }
            }
            lastToken_ = ")";
            // The brackets leave no trace in the text. inner keeps its binding, and whoever uses
            // it puts them back where they are needed: ((t))+1 becomes t+1.
            return inner;
        }
        if (c == ')') {
            fail(static_cast<std::size_t>(column()),
                 {{saidAbove("a number, t, a function or '(' expected")}});
            return {};
        }
        unexpected();
        return {};
    }

    Part number() {
        const std::size_t start = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            ++at_;
        }
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
                ++at_;
            }
        }
        // A '.' needs a digit on one side at least: "2." and ".5" are numbers, "." alone is not.
        if (at_ == start + 1 && text_[start] == '.') {
            fail(start + 1, {{saidAbove("a digit expected after '.'")}});
            return {};
        }
        // An exponent only where digits follow: "2e" is 2 then the name e.
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            std::size_t digits = at_ + 1;
            if (digits < text_.size() && (text_[digits] == '+' || text_[digits] == '-')) {
                ++digits;
            }
            if (digits < text_.size() && std::isdigit(static_cast<unsigned char>(text_[digits]))) {
                at_ = digits;
                while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
                    ++at_;
                }
            }
        }
        const std::string literal = text_.substr(start, at_ - start);
        errno = 0;
        const double value = std::strtod(literal.c_str(), nullptr);
        if (!std::isfinite(value) || (errno == ERANGE && value != 0.0)) {
            fail(start + 1, {{saidAbove("the number %s is too large"), {literal}}});
            return {};
        }
        lastToken_ = literal;
        emit(kNumber);
        out_.numbers.push_back(value);
        // The text comes from the value and not from what was typed, so 2.50 and 2.5 share the
        // canonical text 2.5. It may be in exponent form, as 1e+05 for 100000, which number()
        // reads back.
        return {shortestText(value), kAtomBinding};
    }

    Part name() {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) {
            ++at_;
        }
        const std::string word = text_.substr(start, at_ - start);
        lastToken_ = word;
        // Looked at before the names, so any word followed by '(' is taken as a call: t(2) is an
        // unknown function, not t with an operator missing. Blanks may stand before the bracket.
        if (peekIs("(")) {
            return call(word, start);
        }
        if (word == "t") {
            emit(kT);
            return {"t", kAtomBinding};
        }
        // A constant is pushed as a number like any other, but its name is kept in the canonical
        // text in place of its digits.
        if (word == "pi" || word == "e") {
            emit(kNumber);
            out_.numbers.push_back(word == "pi" ? std::numbers::pi : std::numbers::e);
            return {word, kAtomBinding};
        }
        if (functionNamed(word) != nullptr) {
            fail(static_cast<std::size_t>(column()),
                 {{saidAbove("'(' expected after %s"), {word}}});
            return {};
        }
        fail(start + 1, {{saidAbove("unknown name '%s'; the variable is t"), {word}}});
        return {};
    }

    // The arguments are whole expressions, each leaving one value on the stack in the order
    // written, and the function's op follows them. An empty list is let through here, so that
    // abs() is told as "abs takes 1 argument, here 0".
    Part call(const std::string& word, std::size_t start) {
        const Function* function = functionNamed(word);
        if (function == nullptr) {
            fail(start + 1, {{word == "log" ? saidAbove("unknown function '%s'; use ln or log10")
                                            : saidAbove("unknown function '%s'"),
                              {word}}});
            return {};
        }
        skipBlanks();
        const std::size_t open = at_;
        if (!enter(open)) {
            return {};
        }
        ++at_;
        std::string arguments;
        int count = 0;
        if (!peekIs(")")) {
            do {
                const Part argument = operand("(", [&] { return ternary(); });
                arguments += (count > 0 ? "," : "") + argument.text;
                ++count;
            } while (!failed() && accept(","));
        }
        --depth_;
        if (!failed() && !accept(")")) {
            if (at_ == text_.size()) {
                fail(static_cast<std::size_t>(column()),
                     {{saidAbove("')' expected, for the '(' at column %s"),
                       {std::to_string(open + 1)}}});
            } else {
                extra();
            }
        }
        // Checked only after the closing bracket, when the count is complete. A wrong count must
        // not pass, since the op would then take too many or too few values from the stack.
        if (!failed() && count != function->arguments) {
            fail(start + 1,
                 {{function->arguments == 1 ? saidAbove("%s takes 1 argument, here %s")
                                            : saidAbove("%s takes %s arguments, here %s"),
                   function->arguments == 1
                       ? std::vector<std::string>{word, std::to_string(count)}
                       : std::vector<std::string>{word, std::to_string(function->arguments),
                                                  std::to_string(count)}}});
        }
        emit(function->op);
        lastToken_ = ")";
        return {word + "(" + arguments + ")", kAtomBinding};
    }

    const std::string& text_;
    Expression& out_;
    // The next character to read, 0 ... text_.size().
    std::size_t at_ = 0;
    // How many nested constructs are open now; side by side they don't add up, so (t)+(t) is never
    // deeper than 1.
    int depth_ = 0;
    // The last token taken, as extra() quotes it; each place that moves at_ past a token that may
    // come before an operand sets it.
    std::string lastToken_;
    ExpressionError error_;
};

double sign(double x) {
    // Both comparisons below are false for NaN, which would otherwise come out as 0.
    if (std::isnan(x)) {
        return x;
    }
    return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0);
}

// The floored modulo: the result has b's sign, so mod(-1, 2) is 1.
double floorMod(double a, double b) {
    // mod(5, -3): 5 / -3 is floored to -2, and 5 - (-3)(-2) = -1. A b of 0 gives NaN.
    return a - b * std::floor(a / b);
}

double truth(bool value) {
    return value ? 1.0 : 0.0;
}

}  // namespace

bool compileExpression(const std::string& text, Expression& expression, ExpressionError& error) {
    // Cleared before the text is read, so text must not be a string held in expression or error,
    // such as the canonical text of the last compile.
    expression = Expression{};
    error = ExpressionError{};
    // evaluateExpression's stack is sized by this limit, so no longer text may reach the parser.
    if (text.size() > kLongestExpression) {
        error.column = static_cast<int>(kLongestExpression) + 1;
        error.said = {
            {saidAbove("longer than %s characters"), {std::to_string(kLongestExpression)}}};
        error.message = saidText(error.said);
        return false;
    }
    Parser parser(text, expression);
    if (!parser.parse(error)) {
        // The caller gets no half-made program: what is left has no code and evaluates to 0.
        expression = Expression{};
        return false;
    }
    return true;
}

Saying errorSaying(const ExpressionError& error) {
    // An error made with its message alone says it as it is.
    return error.said.empty() && !error.message.empty() ? Saying{{"%s", {error.message}}}
                                                        : error.said;
}

// Fills the message and the saying from the same source, as Parser's fail does, so that the two
// agree.
ExpressionError errorAt(int column, Saying said) {
    ExpressionError error{column, saidText(said), said};
    return error;
}

std::string describeError(const ExpressionError& error) {
    return saidText(describedError(error));
}

Saying describedError(const ExpressionError& error) {
    // The column is a saying of its own, put before the error's, so the parts of the error are
    // carried over unchanged.
    Saying said{{saidAbove("column %s: %s"), {std::to_string(error.column)}}};
    const Saying message = errorSaying(error);
    said.insert(said.end(), message.begin(), message.end());
    return said;
}

std::string shortNumber(double value) {
    char text[32];
    // Six significant digits at most: 1234567 becomes 1.23457e+06. Unlike shortestText, the text
    // need not read back as the same value.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

bool readsT(const Expression& expression) {
    // The numbers are kept in a list apart, so no value in the code can be mistaken for kT. The
    // test is of the text, not the result: t-t reads t too.
    return std::find(expression.code.begin(), expression.code.end(), kT) != expression.code.end();
}

namespace {

// x replaced by the unary op's value of it; false for an op that is not one.
bool applyUnary(std::uint8_t op, double& x) {
    switch (op) {
        case kNegate:
            x = -x;
            return true;
        case kNot:
            // NaN differs from 0 and so counts as true, here as in &&, || and c ? a : b: !NaN is
            // 0.
            x = truth(!(x != 0.0));
            return true;
        case kAbs:
            x = std::fabs(x);
            return true;
        case kSign:
            x = sign(x);
            return true;
        case kSqrt:
            x = std::sqrt(x);
            return true;
        case kExp:
            x = std::exp(x);
            return true;
        case kLn:
            x = std::log(x);
            return true;
        case kLog10:
            x = std::log10(x);
            return true;
        case kSin:
            x = std::sin(x);
            return true;
        case kCos:
            x = std::cos(x);
            return true;
        case kTan:
            x = std::tan(x);
            return true;
        case kAsin:
            x = std::asin(x);
            return true;
        case kAcos:
            x = std::acos(x);
            return true;
        case kAtan:
            x = std::atan(x);
            return true;
        case kSinh:
            x = std::sinh(x);
            return true;
        case kCosh:
            x = std::cosh(x);
            return true;
        case kTanh:
            x = std::tanh(x);
            return true;
        case kFloor:
            x = std::floor(x);
            return true;
        case kCeil:
            x = std::ceil(x);
            return true;
        case kRound:
            // Halves go away from zero: round(2.5) is 3 and round(-2.5) is -3.
            x = std::round(x);
            return true;
        default:
            return false;
    }
}

// a replaced by the binary op's value of a and b.
void applyBinary(std::uint8_t op, double& a, double b) {
    switch (op) {
        case kAdd:
            a = a + b;
            return;
        case kSubtract:
            a = a - b;
            return;
        case kMultiply:
            a = a * b;
            return;
        case kDivide:
            a = a / b;
            return;
        case kPower:
            a = std::pow(a, b);
            return;
        case kLess:
            a = truth(a < b);
            return;
        case kLessOrEqual:
            a = truth(a <= b);
            return;
        case kGreater:
            a = truth(a > b);
            return;
        case kGreaterOrEqual:
            a = truth(a >= b);
            return;
        case kEqual:
            a = truth(a == b);
            return;
        case kUnequal:
            a = truth(a != b);
            return;
        case kAnd:
            a = truth(a != 0.0 && b != 0.0);
            return;
        case kOr:
            a = truth(a != 0.0 || b != 0.0);
            return;
        case kMin:
            // fmin, and fmax below, pass over a NaN if the other argument is a number: min(ln(-1),
            // 2) is 2.
            a = std::fmin(a, b);
            return;
        case kMax:
            a = std::fmax(a, b);
            return;
        case kMod:
            a = floorMod(a, b);
            return;
        default:
            return;
    }
}

}  // namespace

// max(t, 2)*3 at t = 5: the stack holds 5, then 5 2, then 5 after kMax, then 5 3, and at last 15.
// Nothing is checked on the way, so the expression must be one that compileExpression made, or an
// empty one.
double evaluateExpression(const Expression& expression, double t) {
    // No program is longer than its text, so its stack is never deeper.
    std::array<double, kLongestExpression + 1> stack;
    std::size_t top = 0;
    std::size_t number = 0;
    for (const std::uint8_t op : expression.code) {
        // The two pushes are tested first, since the branches after them read stack[top - 1] and
        // need a value there; a program always begins with a push.
        if (op == kNumber) {
            stack[top++] = expression.numbers[number++];
        } else if (op == kT) {
            stack[top++] = t;
        } else if (applyUnary(op, stack[top - 1])) {
            continue;  // the top replaced by its value
        } else if (op == kSelect) {
            // Popped in the reverse of the order written; the condition below them is then
            // overwritten by the branch chosen.
            const double whenFalse = stack[--top];
            const double whenTrue = stack[--top];
            double& condition = stack[top - 1];
            condition = condition != 0.0 ? whenTrue : whenFalse;
        } else {
            const double b = stack[--top];
            applyBinary(op, stack[top - 1], b);
        }
    }
    // A compiled program leaves exactly one value; an expression without code leaves none and
    // gives 0.
    return top == 1 ? stack[0] : 0.0;
}
