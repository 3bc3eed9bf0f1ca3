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

struct Term {
    bool negative = false;
    std::string body;
};

// A magnitude to 4 significant figures: 0.4244, 1.273, 1.2e-5 or, in LaTeX,
// 1.2\times10^{-5}.
std::string magnitudeText(double value, bool latex) {
    char text[40];
    std::snprintf(text, sizeof text, "%.4g", std::fabs(value));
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

// p/q pi (or p/q) times what, written: "3 pi t/2", "\frac{3\pi t}{2}".
std::string fractionTimes(long p, long q, bool withPi, const std::string& what, bool latex) {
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
        variable = std::string("(t ") + (series.origin > 0.0 ? "- " : "+ ") + shift + ")";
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
    return magnitudeText(frequency, latex) + (latex ? "" : " ") + variable;
}

std::string functionText(const char* name, const std::string& argument, bool latex) {
    return (latex ? std::string("\\") : std::string()) + name + "(" + argument + ")";
}

void addTerm(std::vector<Term>& terms, double coefficient, const std::string& factor, bool latex) {
    const std::string magnitude = magnitudeText(coefficient, latex);
    terms.push_back(
        {coefficient < 0.0, factor.empty() ? magnitude : magnitude + (latex ? "" : " ") + factor});
}

std::string complexText(double re, double im, bool latex, bool& negative) {
    if (im == 0.0) {
        negative = re < 0.0;
        return magnitudeText(re, latex);
    }
    if (re == 0.0) {
        negative = im < 0.0;
        return magnitudeText(im, latex) + "i";
    }
    negative = false;
    std::string text = re < 0.0 ? "(-" : "(";
    text += magnitudeText(re, latex);
    text += im < 0.0 ? " - " : " + ";
    text += magnitudeText(im, latex);
    text += "i)";
    return text;
}

}  // namespace

std::string writtenSum(const ComputedSeries& series, int n, SeriesForm form, bool latex) {
    const FourierSeries& s = series.coefficients;
    // The largest coefficient of the form written.
    double largest = std::abs(s.a[0] * 0.5);
    for (int k = 1; k <= n; ++k) {
        const double scale = form == SeriesForm::complex ? 0.5 : 1.0;
        largest = std::max({largest, scale * std::abs(s.a[k]), scale * std::abs(s.b[k]),
                            form == SeriesForm::amplitudePhase ? phasorOf(s, k).amplitude : 0.0});
    }
    const double least = kLeftOutBelow * largest;
    const auto kept = [least](double value) { return value != 0.0 && std::abs(value) >= least; };
    std::vector<Term> terms;
    if (kept(s.a[0] * 0.5)) {
        addTerm(terms, s.a[0] * 0.5, "", latex);
    }
    for (int k = 1; k <= n; ++k) {
        const std::string argument = argumentText(series, k, latex);
        if (form == SeriesForm::trigonometric) {
            if (kept(s.a[k])) {
                addTerm(terms, s.a[k], functionText("cos", argument, latex), latex);
            }
            if (kept(s.b[k])) {
                addTerm(terms, s.b[k], functionText("sin", argument, latex), latex);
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
            addTerm(terms, std::hypot(a, b), functionText("cos", shifted, latex), latex);
        } else {
            for (const int j : {k, -k}) {
                ComplexCoefficient c = complexCoefficientOf(s, j);
                c.re = kept(c.re) ? c.re : 0.0;
                c.im = kept(c.im) ? c.im : 0.0;
                if (c.re == 0.0 && c.im == 0.0) {
                    continue;
                }
                Term term;
                term.body = complexText(c.re, c.im, latex, term.negative);
                const std::string exponent =
                    (j < 0 ? "-i" : "i") + std::string(latex ? "" : " ") + argument;
                term.body += latex ? "e^{" + exponent + "}" : " e^(" + exponent + ")";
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
