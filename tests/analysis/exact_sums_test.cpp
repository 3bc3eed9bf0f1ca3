// The exact sums' closed forms are exact: each term of a sum written with
// --exact, for a table of functions, intervals and series, against its
// coefficient worked out at 30 figures (tests/oracles/exact_sums.py) and
// stored here. A term written as (p/q) pi^m holds to 1e-12 of it; one
// written to 4 figures, to their rounding.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/expression.h"
#include "analysis/series_choice.h"
#include "analysis/written_sum.h"
#include "choices.h"

namespace {

constexpr double kPi = std::numbers::pi;
// The last harmonic asked of the written sum, and the last index in the tables. Each row needs
// kTerms + 1 = 21 entries in both a and b, because the test reads both up to this index without
// checking their sizes.
constexpr int kTerms = 20;

// One row: a function, its interval, the kind of series and the coefficients expected. a_0 is
// twice the constant term: for t^2 on [0, 2] it is 8/3 while the mean is 4/3. A sine or cosine
// series still carries the other vector, full of zeros, so that every row can be read alike.
struct Oracle {
    const char* formula;
    double start;
    double end;
    SeriesKind kind;
    std::vector<double> a;  // a_0 ... a_20
    std::vector<double> b;  // b_0 = 0, b_1 ... b_20
};

// The table is built on the first call and handed out by reference after that. Entries of about
// 1e-31 and smaller stand for coefficients that vanish by symmetry, such as the odd a_k of t^4 on
// [-1, 1]; they are what the finite working precision leaves. A closed form written for one of
// them would fail, as its tolerance shrinks with the entry.
const std::vector<Oracle>& oracles() {
    static const std::vector<Oracle> table{
        {"t^3",
         -kPi,
         kPi,
         SeriesKind::full,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0,
          7.739208802178717,
          -8.369604401089358,
          6.135291822948461,
          -4.747302200544679,
          3.8518417604357436,
          -3.2343125781408975,
          2.784901548999292,
          -2.4439636002723395,
          2.1767845171145077,
          -1.9619208802178718,
          1.7854577498599735,
          -1.637989622403782,
          1.5129386834629965,
          -1.4055703080273427,
          1.3123916979230257,
          -1.2307708626361697,
          1.1586874300487786,
          -1.0945650980634267,
          1.037156200260463,
          -0.9854604401089359}},
        {"t^2",
         0,
         2,
         SeriesKind::full,
         {2.6666666666666665,    0.4052847345693511,    0.10132118364233778,
          0.04503163717437234,   0.025330295910584444,  0.016211389382774045,
          0.011257909293593086,  0.008271117032027573,  0.006332573977646111,
          0.005003515241596927,  0.004052847345693511,  0.003349460616275629,
          0.0028144773233982714, 0.0023981345240790004, 0.0020677792580068933,
          0.0018012654869748938, 0.0015831434944115277, 0.001402369323769381,
          0.0012508788103992319, 0.0011226723949289503, 0.0010132118364233778},
         {0,
          -1.2732395447351628,
          -0.6366197723675814,
          -0.4244131815783876,
          -0.3183098861837907,
          -0.25464790894703254,
          -0.2122065907891938,
          -0.18189136353359467,
          -0.15915494309189535,
          -0.14147106052612918,
          -0.12732395447351627,
          -0.11574904952137842,
          -0.1061032953945969,
          -0.09794150344116637,
          -0.09094568176679733,
          -0.08488263631567751,
          -0.07957747154594767,
          -0.07489644380795074,
          -0.07073553026306459,
          -0.06701260761764014,
          -0.06366197723675814}},
        {"abs(t)",
         -1,
         2,
         SeriesKind::full,
         {1.6666666666666667,      -0.731609774101416,    0.02384589225781802,
          -3.89282404395829e-31,   -0.09741269482713151,  0.036895076486558404,
          -3.8926613619823284e-31, -0.04868564204830188,  0.027333910239010127,
          -3.8926597339824344e-31, -0.032125898034994806, 0.021292261144044103,
          -3.893601614620326e-31,  -0.023902858855811646, 0.017364066028377676,
          -3.893600808518489e-31,  -0.01901006441314397,  0.014637890258459213,
          -3.8936027422101785e-31, -0.015771661586973806, 0.012643359069568502},
         {0,
          -0.10408521383542314,
          0.14538751077777728,
          -0.1061032953945969,
          0.02333622596501643,
          0.04236059489547181,
          -0.05305164769729845,
          0.017364172341141813,
          0.024007495338476268,
          -0.035367765131532294,
          0.013283092739916348,
          0.016644169677174935,
          -0.026525823848649224,
          0.010685053865487106,
          0.012711272245989048,
          -0.021220659078919377,
          0.00891890208024612,
          0.010272921070898059,
          -0.017683882565766147,
          0.0076473788416030275,
          0.008615847546913063}},
        {"t < 0 ? -1 : 1",
         -kPi,
         kPi,
         SeriesKind::full,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0,
          1.2732395447351628,
          3.1473854109216153e-37,
          0.4244131815783876,
          1.7042905375992613e-37,
          0.25464790894703254,
          -4.4566780788667934e-39,
          0.18189136353359467,
          6.966878861086256e-38,
          0.14147106052612918,
          2.5048543849310298e-37,
          0.11574904952137842,
          -5.120830968204534e-37,
          0.09794150344116637,
          -2.3113441481134326e-37,
          0.08488263631567751,
          3.664790050503582e-37,
          0.07489644380795074,
          -3.465055640138471e-38,
          0.06701260761764014,
          -2.719117512048178e-37}},
        {"cos(t/2)",
         -kPi,
         kPi,
         SeriesKind::full,
         {1.2732395447351628,     0.4244131815783876,     -0.08488263631567751,
          0.03637827270671894,    -0.020210151503732742,  0.012861005502375381,
          -0.008903773040106033,  0.006529433562744424,   -0.004993096253863383,
          0.003941918095155302,   -0.003191076553220959,  0.0026361067178781836,
          -0.0022143296430176744, 0.0018862808070150559,  -0.0016261041439784964,
          0.001416284254432884,   -0.0012446134357137464, 0.0011023719002036041,
          -0.0009831965596410522, 0.0008823558868573546,  -0.0007962723857005395},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"exp(t)",
         0,
         1,
         SeriesKind::sine,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0,
          2.1493563970171077,
          -0.5334340508906329,
          0.7802598161747726,
          -0.2717521559928278,
          0.4715153664450717,
          -0.18180368207564593,
          0.33746387508906583,
          -0.1365203919417615,
          0.26268604839184706,
          -0.10927849638369237,
          0.2150137487275436,
          -0.0910935869993499,
          0.18197795434489003,
          -0.07809478548395793,
          0.15773775019078784,
          -0.06834121316930201,
          0.13919424257969384,
          -0.06075278954444093,
          0.12455092312037622,
          -0.054680758526906424}},
        {"t*(pi - t)",
         0,
         kPi,
         SeriesKind::sine,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0,
          2.5464790894703255,
          -1.4543407103355164e-37,
          0.09431404035075279,
          2.3130286284054234e-37,
          0.0203718327157626,
          -1.9980334737555687e-37,
          0.007424137287085497,
          1.1811635330137965e-37,
          0.0034931126055834367,
          5.369830354734467e-37,
          0.0019132074301054286,
          -8.856196031916448e-37,
          0.001159071046641022,
          1.1567541252609921e-38,
          0.0007545123228060223,
          5.458616517542089e-37,
          0.0005183144900204204,
          -7.54217626170666e-38,
          0.0003712609840312473,
          -2.4074769687697878e-37}},
        {"t^5",
         0,
         1,
         SeriesKind::sine,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0,
          0.1308216693724143,
          -0.18156044134069363,
          0.16765396065907442,
          -0.13976361617498628,
          0.11725442770267894,
          -0.10023164592064185,
          0.08723123277442879,
          -0.07708175423409898,
          0.06897918031151193,
          -0.06237975849217348,
          0.05691015221173048,
          -0.05230823617843875,
          0.048385671717744196,
          -0.045004160112957124,
          0.04206011052442383,
          -0.039474527313766654,
          0.037186193069541025,
          -0.03514697624064299,
          0.03331853753051655,
          -0.0316699760284863}},
        {"t^4",
         -1,
         1,
         SeriesKind::cosine,
         {0.4,
          8.497907270851497e-33,
          0.3178023209138541,
          5.487011322081851e-32,
          0.17184442052062254,
          8.763122306284022e-32,
          0.08397972930893174,
          9.741349309381541e-32,
          0.048735720148415575,
          1.0153401809394207e-31,
          0.03163435132838833,
          1.0364090510806283e-31,
          0.02213559702219786,
          1.0485909488307492e-31,
          0.016336999933182658,
          1.0562580446124303e-31,
          0.01254484347574514,
          1.061391861906013e-31,
          0.009931924988875176,
          1.0649973602193743e-31,
          0.008056417976564537},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"t^3 - t",
         -2,
         3,
         SeriesKind::cosine,
         {5.5,
          -6.69089118361197,
          3.7995443865876664,
          -3.785204873641133,
          0.9498860966469166,
          -1.4502768030841142,
          0.42217159850974073,
          -0.75225119228302,
          0.23747152416172915,
          -0.45813106645279833,
          0.15198177546350666,
          -0.30772156580174914,
          0.10554289962743518,
          -0.22074912175313638,
          0.0775417221752585,
          -0.1660087030411964,
          0.05936788104043229,
          -0.12935041750112097,
          0.04690795538997119,
          -0.10361087278599,
          0.037995443865876666},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    return table;
}

// A written number or argument as the formula language reads it: a factor
// beside another, "3 pi" or "pi (t - 1)", multiplied.
double valueOf(std::string text, double t) {
    std::string formula;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only a space with a character on each side can stand for a product; one at either end of
        // the text is copied as it is.
        if (c == ' ' && i > 0 && i + 1 < text.size()) {
            const char before = text[i - 1];
            const char after = text[i + 1];
            // A factor can end in a letter, a digit or a closing bracket. The cast is needed
            // because isalnum is undefined for a negative char.
            const bool ends =
                std::isalnum(static_cast<unsigned char>(before)) != 0 || before == ')';
            // The next factor can begin with a letter, a digit or an opening bracket. Both
            // conditions must hold, so "3 pi" becomes "3*pi" and "pi (t - 1)" becomes "pi*(t -
            // 1)", where the spaces around the minus stay because an operator is on one side of
            // each.
            const bool starts =
                std::isalnum(static_cast<unsigned char>(after)) != 0 || after == '(';
            formula += ends && starts ? '*' : ' ';
            continue;
        }
        formula += c;
    }
    Expression expression;
    ExpressionError error;
    // EXPECT, since this function returns a value; the rewritten formula is printed so that a
    // wrongly placed * can be seen.
    EXPECT_TRUE(compileExpression(formula, expression, error)) << formula;
    return evaluateExpression(expression, t);
}

// One summand, still as text, with its sign taken out. " - 2/3 cos(2 t)" becomes sign -1,
// coefficient "2/3", function "cos" and argument "2 t"; valueOf later turns the two texts into
// numbers.
struct Term {
    double sign = 1.0;
    std::string coefficient;  // "" for 1
    std::string function;     // "cos", "sin", or "" for the constant
    // The text between the function's brackets, without them; empty for the constant.
    std::string argument;
};

// The terms of "S_n(t) = ...", apart at " + " and " - " outside brackets.
std::vector<Term> termsOf(const std::string& sum) {
    // Skips the name of the sum and the three characters of the first " = ", which the text has to
    // contain.
    const std::string body = sum.substr(sum.find(" = ") + 3);
    // The first term has no separator before it, so its empty part and its sign of +1 are there
    // from the start. From then on parts and signs grow together, and one index serves both.
    std::vector<std::string> parts{""};
    std::vector<double> signs{1.0};
    int depth = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // Counts the open brackets, so that the minus in "cos(pi (t - 1))", at depth 2, does not
        // split the argument.
        depth += body[i] == '(' ? 1 : body[i] == ')' ? -1 : 0;
        if (depth == 0 && i + 2 < body.size() && body[i] == ' ' &&
            (body[i + 1] == '+' || body[i + 1] == '-') && body[i + 2] == ' ') {
            signs.push_back(body[i + 1] == '+' ? 1.0 : -1.0);
            parts.emplace_back();
            // Together with the loop's own step this passes all three characters of the separator,
            // so neither neighbouring part keeps a stray space.
            i += 2;
            continue;
        }
        parts.back() += body[i];
    }
    std::vector<Term> terms;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Term term;
        std::string part = parts[i];
        term.sign = signs[i];
        // rfind from position 0 matches only at the very start. A first term such as "-2 cos(t)"
        // has its minus attached instead of set apart by spaces, so the sign is flipped here and
        // the coefficient left as "2".
        if (part.rfind("-", 0) == 0) {
            term.sign = -term.sign;
            part = part.substr(1);
        }
        for (const char* name : {"cos(", "sin("}) {
            const std::size_t at = part.find(name);
            // The name must open the part or follow a space, so that the end of a longer name, as
            // in "acos(", is not taken for a cosine.
            if (at != std::string::npos && (at == 0 || part[at - 1] == ' ')) {
                term.function = std::string(name, 3);
                // Drops the space between coefficient and function. When the function comes first
                // there is no coefficient text, and the empty string stands for 1.
                term.coefficient = at == 0 ? "" : part.substr(0, at - 1);
                // The call has to be the last thing in the part, as the final character is dropped
                // as its closing bracket. In "2/3 cos(2 t)" the name is at 4 and the size is 12,
                // so 12 - 4 - 5 = 3 characters are taken from position 8: "2 t".
                term.argument = part.substr(at + 4, part.size() - at - 5);
            }
        }
        // With neither cosine nor sine the whole part is the constant term.
        if (term.function.empty()) {
            term.coefficient = part;
        }
        terms.push_back(term);
    }
    return terms;
}

// Each row goes from formula to choice, to exact series, to written text, and the text is then
// taken apart again and evaluated. What is compared is therefore the sum as a reader sees it, not
// the numbers held inside the series.
TEST(ExactSumsTest, EveryClosedFormIsTheCoefficientItself) {
    int closed = 0;
    for (const Oracle& oracle : oracles()) {
        const SeriesChoice choice =
            formulaChoice(oracle.formula, 0, oracle.start, oracle.end, oracle.kind);
        const ComputedSeries series = exactSeriesOf(seriesOfChoice(choice), referenceOf(choice));
        const std::string sum = writtenSum(series, kTerms, SeriesForm::trigonometric, false, true);
        // Adds the formula and the whole written sum to any failure below, since a term alone
        // would not tell which row it came from.
        SCOPED_TRACE(std::string(oracle.formula) + ": " + sum);
        const double length = oracle.end - oracle.start;
        const bool full = oracle.kind == SeriesKind::full;
        // A full series has the interval as its period, a half-range one has twice the interval.
        // So t^2 on [0, 2] has omega = pi, and the cosine series on [-2, 3] has omega = pi / 5.
        const double omega = (full ? 2.0 : 1.0) * kPi / length;
        double largest = 0.0;
        for (int k = 0; k <= kTerms; ++k) {
            // The largest coefficient of the row sets the scale for the rounding allowed on terms
            // that are nearly zero.
            largest = std::max({largest, std::abs(oracle.a[k]), std::abs(oracle.b[k])});
        }
        for (const Term& term : termsOf(sum)) {
            int k = 0;
            if (!term.function.empty()) {
                // The argument is k omega u, u = t, or t - start for a half-range series.
                const double u0 = full ? 0.0 : oracle.start;
                // The argument is linear in t, so its change over a step of 1 is its slope k
                // omega, whatever offset it has. For "3 pi t" with omega = pi the slope is 3 pi
                // and k is 3.
                const double slope = valueOf(term.argument, u0 + 1.0) - valueOf(term.argument, u0);
                // Rounded to the nearest integer, because the slope comes from floating-point
                // evaluation and a plain cast would turn 2.9999999 into 2.
                k = static_cast<int>(std::lround(slope / omega));
                // Rounding would give some k for any slope, so this makes sure it was a whole
                // multiple of omega. It is an ASSERT because a wrong k would pick the wrong
                // coefficient for every check that follows.
                ASSERT_NEAR(slope, k * omega, 1e-9 * omega) << term.argument;
            }
            // A term without a function has k = 0 and is compared with half of a_0, as the
            // constant term of the series is a_0 / 2.
            const double exact = term.function == "sin" ? oracle.b[k]
                                 : k == 0               ? oracle.a[0] / 2.0
                                                        : oracle.a[k];
            // A coefficient does not depend on t, so the 0.0 passed to valueOf is arbitrary. An
            // empty one is taken as 1 here and never reaches the formula compiler.
            const double written =
                term.sign * (term.coefficient.empty() ? 1.0 : valueOf(term.coefficient, 0.0));
            // A decimal point marks a coefficient written to 4 figures; one without it, the empty
            // text for 1 included, counts as a closed form.
            if (term.coefficient.find('.') == std::string::npos) {
                ++closed;
                // The bound is relative to the coefficient itself, so small ones must be as exact
                // as large ones: for t^3 it is about 7.7e-12 at b_1 and 9.9e-13 at b_20.
                EXPECT_NEAR(written, exact, 1e-12 * std::abs(exact))
                    << "k = " << k << ": " << term.coefficient;
            } else {
                // Rounding to 4 figures is off by at most half a unit in the last, which is
                // relatively worst just above 1.000: 0.0005 / 1 = 5e-4. The second part keeps the
                // bound from collapsing where the exact value is practically zero.
                EXPECT_NEAR(written, exact, 5e-4 * std::abs(exact) + 1e-12 * largest)
                    << "k = " << k << ": " << term.coefficient;
            }
        }
    }
    // Without this floor the test would still pass if every coefficient came out as a decimal,
    // since the looser branch would accept them all. The count runs over all rows together.
    EXPECT_GT(closed, 50) << "the table's closed forms are read";
}

}  // namespace
