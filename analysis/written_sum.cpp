#include "analysis/written_sum.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLeftOutBelow = 1e-5;   // of the largest coefficient
constexpr int kLargestDenominator = 12;  // of a frequency written as a fraction
constexpr double kFractionTolerance = 1e-9;
// An exact coefficient is written as (p/q) pi^m where it is one, to this
// share of it, |p| and q at most kLargestClosedTerm, m from -2 to 2: a
// tolerance near the reference values' own accuracy and small p and q, so
// that a value that is no such number never passes for one.
constexpr double kClosedFormTolerance = 1e-13;
constexpr long kLargestClosedTerm = 1000;
constexpr int kPowersOfPi[] = {0, -1, 1, -2, 2};  // the order a tie in q is settled in
constexpr double kExactLeftOutBelow = 1e-9;       // of the largest: the exact values' zero

struct ClosedForm {
    long p = 0;  // > 0: the sign is the term's
    long q = 1;
    int m = 0;
};

// |value| as p/q by its continued fraction: the first convergent within the
// tolerance, p and q <= kLargestClosedTerm. For |value| below 500 any
// fraction that close is a convergent (Legendre: within 1 / (2 q^2) of it),
// so this is the one with the smallest q.
bool asRatio(double value, long& p, long& q) {
    constexpr int kMostConvergents = 40;      // a double's continued fraction ends sooner
    constexpr double kLargestPartial = 1e12;  // a partial quotient past it: no ratio of ours
    double x = std::abs(value);
    long p0 = 1, q0 = 0, p1 = 0, q1 = 1;  // the convergents before
    for (int step = 0; step < kMostConvergents; ++step) {
        const double whole = std::floor(x);
        if (whole > kLargestPartial) {
            return false;
        }
        const long a = static_cast<long>(whole);
        const long p2 = a * p0 + p1;
        const long q2 = a * q0 + q1;
        if (q2 > kLargestClosedTerm || p2 > kLargestClosedTerm) {
            return false;
        }
        if (p2 != 0 && std::abs(static_cast<double>(p2) / static_cast<double>(q2) -
                                std::abs(value)) <= kClosedFormTolerance * std::abs(value)) {
            p = p2;
            q = q2;
            return true;
        }
        p1 = p0;
        q1 = q0;
        p0 = p2;
        q0 = q2;
        if (x - whole == 0.0) {
            return false;
        }
        x = 1.0 / (x - whole);
    }
    return false;
}

bool closedFormOf(double value, ClosedForm& form) {
    bool found = false;
    for (const int m : kPowersOfPi) {
        const double power = m == 0 ? 1.0 : std::abs(m) == 1 ? kPi : kPi * kPi;
        const double scaled = m < 0 ? value * power : value / power;
        long p = 0;
        long q = 1;
        if (asRatio(scaled, p, q) && (!found || q < form.q)) {
            form = {p, q, m};
            found = true;
        }
    }
    return found;
}

// pi^|m|, or p pi^|m|: "pi", "3 pi^2", "\pi^2".
std::string piFactor(long p, int m, bool latex) {
    const std::string pi = latex ? "\\pi" : "pi";
    std::string factor = m == 0 ? "" : std::abs(m) == 1 ? pi : pi + "^2";
    if (factor.empty()) {
        return std::to_string(p);
    }
    return p == 1 ? factor : std::to_string(p) + (latex ? "" : " ") + factor;
}

// |value| in closed form, where it has one: "4/(3 pi)", "pi^2/3", "\frac{4}{3\pi}".
bool closedFormText(double value, bool latex, std::string& text) {
    ClosedForm form;
    if (!closedFormOf(value, form)) {
        return false;
    }
    const std::string top = piFactor(form.p, std::max(form.m, 0), latex);
    const std::string bottom = form.m < 0    ? piFactor(form.q, form.m, latex)
                               : form.q == 1 ? ""
                                             : std::to_string(form.q);
    if (bottom.empty()) {
        text = top;
    } else if (latex) {
        text = "\\frac{" + top + "}{" + bottom + "}";
    } else {
        text = top + "/" + (bottom.find(' ') == std::string::npos ? bottom : "(" + bottom + ")");
    }
    return true;
}

struct Term {
    bool negative = false;
    std::string body;
};

// A magnitude to 4 significant figures: 0.4244, 1.273, 1.2e-5 or, in LaTeX,
// 1.2\times10^{-5}; a whole number as such only where it is one, and where
// it only rounds to one with its figures, 2.000, so as not to pass for it.
std::string magnitudeText(double value, bool latex) {
    char text[40];
    std::snprintf(text, sizeof text, "%.4g", std::fabs(value));
    const bool looksWhole = std::string(text).find_first_of(".e") == std::string::npos;
    if (looksWhole && std::fabs(value) != std::round(std::fabs(value))) {
        std::snprintf(text, sizeof text, "%#.4g", std::fabs(value));
    }
    std::string s = text;
    const std::size_t e = s.find('e');
    if (e == std::string::npos) {
        return s;
    }
    const int exponent = std::atoi(s.c_str() + e + 1);
    const std::string mantissa = s.substr(0, e);
    return latex ? mantissa + "\\times10^{" + std::to_string(exponent) + "}"
                 : mantissa + "e" + std::to_string(exponent);
}

// value as p/q with q <= kLargestDenominator, where it is one.
bool asFraction(double value, long& p, long& q) {
    for (q = 1; q <= kLargestDenominator; ++q) {
        const double scaled = value * static_cast<double>(q);
        const double nearest = std::round(scaled);
        if (nearest != 0.0 &&
            std::abs(scaled - nearest) <= kFractionTolerance * std::max(1.0, std::abs(scaled))) {
            p = static_cast<long>(nearest);
            return true;
        }
    }
    return false;
}

// p/q pi (or p/q) times what, written: "3 pi t/2", "\frac{3\pi t}{2}". A
// sum (a shifted variable, "t + pi") is bracketed where a number or pi
// multiplies it, or a plain text divides it: "pi (t - 1)/2", "(t + pi)/2",
// but "\frac{t + \pi}{2}" and "t + pi" alone.
std::string fractionTimes(long p, long q, bool withPi, std::string what, bool latex) {
    if (what.find(' ') != std::string::npos && (withPi || p != 1 || (q != 1 && !latex))) {
        what = "(" + what + ")";
    }
    std::string factor = withPi ? (latex ? "\\pi" : "pi") : "";
    if (!what.empty()) {
        factor += factor.empty() ? what : " " + what;
    }
    const bool unit = (p == 1 || p == -1) && !factor.empty();
    const std::string number = unit ? (p < 0 ? "-" : "") : std::to_string(p);
    const bool spaced = !unit && !factor.empty() && !latex;
    const std::string top = number + (spaced ? " " : "") + factor;
    if (q == 1) {
        return top;
    }
    return latex ? "\\frac{" + top + "}{" + std::to_string(q) + "}" : top + "/" + std::to_string(q);
}

// A number, as a multiple of pi or a fraction where it is one.
std::string valueText(double value, bool latex) {
    long p = 0;
    long q = 1;
    if (asFraction(value / kPi, p, q)) {
        return fractionTimes(p, q, true, "", latex);
    }
    if (asFraction(value, p, q)) {
        return fractionTimes(p, q, false, "", latex);
    }
    std::string text = value < 0.0 ? "-" : "";
    text += magnitudeText(value, latex);
    return text;
}

// The argument of harmonic k: k omega (t - origin).
std::string argumentText(const ComputedSeries& series, int k, bool latex) {
    std::string variable = "t";
    if (series.origin != 0.0) {
        const std::string shift = valueText(std::abs(series.origin), latex);
        variable = std::string("t ") + (series.origin > 0.0 ? "- " : "+ ") + shift;
    }
    const double frequency = static_cast<double>(k) * series.coefficients.omega;
    long p = 0;
    long q = 1;
    if (asFraction(frequency / kPi, p, q)) {
        return fractionTimes(p, q, true, variable, latex);
    }
    if (asFraction(frequency, p, q)) {
        return fractionTimes(p, q, false, variable, latex);
    }
    if (variable.find(' ') != std::string::npos) {
        variable = "(" + variable + ")";
    }
    return magnitudeText(frequency, latex) + (latex ? "" : " ") + variable;
}

// A fraction in LaTeX is bracketed by brackets as tall as it.
std::string functionText(const char* name, const std::string& argument, bool latex) {
    if (!latex) {
        return std::string(name) + "(" + argument + ")";
    }
    const bool tall = argument.find("\\frac") != std::string::npos;
    return std::string("\\") + name + (tall ? "\\left(" : "(") + argument +
           (tall ? "\\right)" : ")");
}

// The exponent of e for c_j: i times the argument, the number first as a
// textbook writes it, "3i\pi t", "\frac{3i\pi t}{2}", "-i t".
std::string exponentText(int j, const std::string& argument, bool latex) {
    const std::string sign = j < 0 ? "-" : "";
    if (!latex) {
        return sign + "i " + argument;
    }
    const std::string frac = "\\frac{";
    const std::size_t from = argument.starts_with(frac) ? frac.size() : 0;
    const std::size_t digits = argument.find_first_not_of("0123456789.", from);
    return sign + argument.substr(0, digits) + "i" + argument.substr(digits);
}

// How the magnitudes are written: to 4 figures, or exact values in closed
// form where they have one.
struct Writing {
    bool latex;
    bool exact;
};

// |value| before a factor ("" for none): "1.273", "(4/(3 pi))", "\frac{4}{\pi}",
// nothing for an exact 1 before a factor.
std::string coefficientText(double value, const Writing& writing, bool beforeFactor) {
    std::string closed;
    if (!writing.exact || !closedFormText(value, writing.latex, closed)) {
        const std::string magnitude = magnitudeText(value, writing.latex);
        return beforeFactor && magnitude == "1" ? "" : magnitude;
    }
    if (beforeFactor && closed == "1") {
        return "";
    }
    const bool divided = closed.find('/') != std::string::npos;
    return beforeFactor && divided && !writing.latex ? "(" + closed + ")" : closed;
}

void addTerm(std::vector<Term>& terms, double coefficient, const std::string& factor,
             const Writing& writing) {
    const std::string magnitude = coefficientText(coefficient, writing, !factor.empty());
    const std::string gap = magnitude.empty() || writing.latex ? "" : " ";
    terms.push_back({coefficient < 0.0, factor.empty() ? magnitude : magnitude + gap + factor});
}

// c before its e^(...): bracketed where it is a fraction, nothing where it is 1.
std::string complexText(double re, double im, const Writing& writing, bool& negative) {
    if (im == 0.0) {
        negative = re < 0.0;
        return coefficientText(re, writing, true);
    }
    if (re == 0.0) {
        negative = im < 0.0;
        return coefficientText(im, writing, true) + "i";
    }
    negative = false;
    std::string text = re < 0.0 ? "(-" : "(";
    text += coefficientText(re, writing, false);
    text += im < 0.0 ? " - " : " + ";
    text += coefficientText(im, writing, true);
    text += "i)";
    return text;
}

}  // namespace

std::string writtenSum(const ComputedSeries& series, int n, SeriesForm form, bool latex,
                       bool exact) {
    const FourierSeries& s = series.coefficients;
    const Writing writing{latex, exact};
    // The largest coefficient of the form written.
    double largest = std::abs(s.a[0] * 0.5);
    for (int k = 1; k <= n; ++k) {
        const double scale = form == SeriesForm::complex ? 0.5 : 1.0;
        largest = std::max({largest, scale * std::abs(s.a[k]), scale * std::abs(s.b[k]),
                            form == SeriesForm::amplitudePhase ? phasorOf(s, k).amplitude : 0.0});
    }
    const double least = (exact ? kExactLeftOutBelow : kLeftOutBelow) * largest;
    const auto kept = [least](double value) { return value != 0.0 && std::abs(value) >= least; };
    std::vector<Term> terms;
    if (kept(s.a[0] * 0.5)) {
        addTerm(terms, s.a[0] * 0.5, "", writing);
    }
    for (int k = 1; k <= n; ++k) {
        const std::string argument = argumentText(series, k, latex);
        if (form == SeriesForm::trigonometric) {
            if (kept(s.a[k])) {
                addTerm(terms, s.a[k], functionText("cos", argument, latex), writing);
            }
            if (kept(s.b[k])) {
                addTerm(terms, s.b[k], functionText("sin", argument, latex), writing);
            }
        } else if (form == SeriesForm::amplitudePhase) {
            // Parts below the threshold are left out before the phase is taken,
            // so that the quadrature's noise in a zero b_k writes no phase.
            const double a = kept(s.a[k]) ? s.a[k] : 0.0;
            const double b = kept(s.b[k]) ? s.b[k] : 0.0;
            if (a == 0.0 && b == 0.0) {
                continue;
            }
            const double phase = std::atan2(b, a);
            std::string shifted = argument;
            if (phase != 0.0) {
                shifted += (phase > 0.0 ? " - " : " + ") + valueText(std::abs(phase), latex);
            }
            addTerm(terms, std::hypot(a, b), functionText("cos", shifted, latex), writing);
        } else {
            for (const int j : {k, -k}) {
                ComplexCoefficient c = complexCoefficientOf(s, j);
                c.re = kept(c.re) ? c.re : 0.0;
                c.im = kept(c.im) ? c.im : 0.0;
                if (c.re == 0.0 && c.im == 0.0) {
                    continue;
                }
                Term term;
                term.body = complexText(c.re, c.im, writing, term.negative);
                const std::string exponent = exponentText(j, argument, latex);
                const std::string gap = term.body.empty() || latex ? "" : " ";
                term.body += latex ? "e^{" + exponent + "}" : gap + "e^(" + exponent + ")";
                terms.push_back(term);
            }
        }
    }
    std::string text =
        latex ? "S_{" + std::to_string(n) + "}(t) = " : "S_" + std::to_string(n) + "(t) = ";
    if (terms.empty()) {
        return text + "0";
    }
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i == 0) {
            text += (terms[i].negative ? "-" : "") + terms[i].body;
        } else {
            text += (terms[i].negative ? " - " : " + ") + terms[i].body;
        }
    }
    return text;
}
