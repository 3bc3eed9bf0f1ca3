// The partial sum's three forms against each other, the phasor chain's tip
// against the sum, and the sum written out, plain and as LaTeX.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "analysis/series_choice.h"
#include "analysis/series_forms.h"
#include "analysis/written_sum.h"
#include "choices.h"

namespace {

// Checks that one set of coefficients gives the same sum however it is expressed. Most tests turn
// a SeriesChoice into a ComputedSeries with seriesOfChoice; where an edge case needs exact values,
// the coefficients are set by hand. The numeric tests compare phasors, complex coefficients and
// the phasor chain with a_k and b_k or with partialSumOf, within rounding. The text tests compare
// the output of writtenSum with fixed strings, and the last one first replaces the quadrature's
// values through exactSeriesOf and referenceOf.
constexpr double kPi = std::numbers::pi;

struct FormsCase {
    const char* name;
    SeriesChoice choice;
};

// The mix matters: built-in targets at different numbers of halvings, and half-range sine and
// cosine series, one of them on an interval that does not start at 0, so a form that ignores the
// origin or the period shows up.
std::vector<FormsCase> formsCases() {
    return {
        {"step", builtinChoice(0)},
        {"semicircle", builtinChoice(1, 2)},
        {"quintic", builtinChoice(2)},
        {"cube", builtinChoice(3, -1)},
        {"exp(t) on [0, pi], sine", formulaChoice("exp(t)", 0, 0.0, kPi, SeriesKind::sine)},
        {"t^2 - t on [1, 3], cosine", formulaChoice("t^2 - t", 1, 1.0, 3.0, SeriesKind::cosine)}};
}

// Checks the coefficients of each form first, then the sums, so a failure tells whether the
// conversion or the summing is at fault.
TEST(SeriesFormsTest, TheThreeFormsAreOneSum) {
    for (const FormsCase& c : formsCases()) {
        SCOPED_TRACE(c.name);
        const ComputedSeries series = seriesOfChoice(c.choice);
        const FourierSeries& s = series.coefficients;
        for (int k = 0; k <= kMaxHarmonics; ++k) {
            const Phasor p = phasorOf(s, k);
            // Index 0 stands for the constant term, which is a_0/2 and has no sine part.
            const double a = k == 0 ? s.a[0] * 0.5 : s.a[k];
            const double b = k == 0 ? 0.0 : s.b[k];
            // Fixes the sign convention: the term is amplitude * cos(k omega t - phase). With a =
            // 0 and b = 2 the amplitude is 2 and the phase pi/2, and 2 cos(x - pi/2) is 2 sin(x).
            EXPECT_NEAR(p.amplitude * std::cos(p.phase), a, 1e-14) << "k = " << k;
            EXPECT_NEAR(p.amplitude * std::sin(p.phase), b, 1e-14) << "k = " << k;
            EXPECT_GE(p.amplitude, 0.0);
            // Open at -pi and closed at pi, so a direction has just one phase.
            EXPECT_TRUE(p.phase > -kPi && p.phase <= kPi) << p.phase;
            const ComplexCoefficient plus = complexCoefficientOf(s, k);
            const ComplexCoefficient minus = complexCoefficientOf(s, -k);
            EXPECT_EQ(plus.re, minus.re);
            EXPECT_EQ(plus.im, -minus.im) << "c_-k is c_k's conjugate";
            // c_k = (a_k - i b_k)/2. Scaling by 0.5 adds no rounding here, so exact equality can
            // be asked for.
            EXPECT_EQ(plus.re, k == 0 ? s.a[0] * 0.5 : s.a[k] * 0.5);
            EXPECT_EQ(plus.im, k == 0 ? 0.0 : -s.b[k] * 0.5);
        }
        const double start = c.choice.interval.start;
        const double width = c.choice.interval.end - start;
        for (const int n : {1, 5, 15, 99}) {
            for (int i = 0; i <= 100; ++i) {
                // Runs from one width before the interval to one width past it: for [1, 3], from
                // -1 to 5. The forms must also agree where the series continues the function
                // beyond its interval.
                const double t = start - width + 3.0 * width * i / 100.0;
                const double trig = sumInForm(series, n, SeriesForm::trigonometric, t);
                // The trigonometric form must be partialSumOf to the last bit. The other two round
                // differently on the way and get a tolerance.
                EXPECT_EQ(trig, partialSumOf(series, n, t));
                EXPECT_NEAR(sumInForm(series, n, SeriesForm::amplitudePhase, t), trig, 1e-12);
                EXPECT_NEAR(sumInForm(series, n, SeriesForm::complex, t), trig, 1e-12);
            }
        }
    }
}

// The chain adds the terms as arrows laid end to end, with y carrying the sum, so the height of
// its last point is the partial sum.
TEST(SeriesFormsTest, ThePhasorChainsTipIsTheSum) {
    for (const FormsCase& c : formsCases()) {
        SCOPED_TRACE(c.name);
        const ComputedSeries series = seriesOfChoice(c.choice);
        for (const int n : {1, 7, 99}) {
            for (int i = 0; i < 100; ++i) {
                const double t = c.choice.interval.start +
                                 (c.choice.interval.end - c.choice.interval.start) * i / 100.0;
                const PhasorChain chain = phasorChainAt(series, n, t);
                // One starting point and one more for each harmonic. The assertion stops the test
                // before the indexing up to n below.
                ASSERT_EQ(chain.y.size(), static_cast<std::size_t>(n) + 1);
                EXPECT_EQ(chain.x.front(), 0.0);
                // The chain starts at height a_0/2, so the constant term is an offset of the first
                // point and not a link.
                EXPECT_EQ(chain.y.front(), series.coefficients.a[0] * 0.5);
                EXPECT_NEAR(chain.y.back(), partialSumOf(series, n, t), 1e-9);
                // Each link as long as its amplitude.
                for (int k = 1; k <= n; ++k) {
                    // The points are running totals, so the difference of two neighbours gives
                    // back a single link. Its length must not depend on t, which only turns it.
                    const double dx = chain.x[k] - chain.x[k - 1];
                    const double dy = chain.y[k] - chain.y[k - 1];
                    EXPECT_NEAR(std::hypot(dx, dy), phasorOf(series.coefficients, k).amplitude,
                                1e-12);
                }
            }
        }
    }
}

// A phase of exactly -pi is kept as pi; a negative constant has phase pi.
TEST(SeriesFormsTest, PhasesAtTheirEdges) {
    FourierSeries s{};
    s.a[0] = -3.0;
    s.a[1] = -2.0;
    // The negative zero is the point of this case: atan2(-0.0, -2.0) is -pi, whereas +0.0 would
    // give pi directly.
    s.b[1] = -0.0;
    // a_0 = -3 gives the constant -1.5, held as amplitude 1.5 and phase pi because an amplitude is
    // never negative.
    EXPECT_EQ(phasorOf(s, 0).amplitude, 1.5);
    EXPECT_EQ(phasorOf(s, 0).phase, kPi);
    EXPECT_EQ(phasorOf(s, 1).phase, kPi);
    EXPECT_EQ(phasorOf(s, 1).amplitude, 2.0);
}

// The sum as a textbook writes it: no coefficient of 1, nor 1i; a value that
// only rounds to a whole number with its figures; a shifted argument
// bracketed once; a real fraction bracketed before e^ as before cos; LaTeX's
// number first in an exponent, and tall brackets round a fraction.
TEST(SeriesFormsTest, TheSumWrittenOut) {
    // Coefficients set by hand are exactly 2 and -1, so they print as "2 sin(t) - sin(2 t)". The
    // computed sine series below only comes close to 2 and prints "2.000".
    ComputedSeries ones;
    ones.coefficients.omega = 1.0;
    ones.coefficients.b[1] = 2.0;
    ones.coefficients.b[2] = -1.0;
    ComputedSeries imaginary;
    imaginary.coefficients.omega = kPi;
    imaginary.coefficients.b[1] = -2.0;  // c_1 = i, c_-1 = -i
    imaginary.coefficients.a[3] = 2.0;
    imaginary.coefficients.b[3] = -2.0;  // c_3 = 1 + i
    ComputedSeries halfRange;            // a half-range series from -pi, at omega 1
    halfRange.coefficients.omega = 1.0;
    halfRange.coefficients.b[1] = 1.0;
    halfRange.coefficients.b[2] = 0.5;
    // The argument is measured from the origin, so t - (-pi) is written t + pi, and the second
    // harmonic becomes 2 (t + pi).
    halfRange.origin = -kPi;
    ComputedSeries fraction;  // c_1 = c_-1 = -2/pi^2
    fraction.coefficients.omega = kPi;
    fraction.coefficients.a[1] = -4.0 / (kPi * kPi);
    const ComputedSeries step = seriesOfChoice(builtinChoice(0, kMostHalvings));
    const ComputedSeries demoStep = seriesOfChoice(builtinChoice(0));
    // A half-range series on [0, pi] has period 2 pi, hence omega 1. Its b_k are 2, -1 and 2/3 for
    // k = 1 to 3.
    const ComputedSeries sine = seriesOfChoice(formulaChoice("t", 0, 0.0, kPi, SeriesKind::sine));
    // The half range of length 2 gives period 4 and omega pi/2, counted from t = 1. The mean is 2
    // and a_1 = -8/pi^2, about -0.8106; a_2 is 0, so the two-term sum shows no second cosine.
    const ComputedSeries shifted =
        seriesOfChoice(formulaChoice("t", 0, 1.0, 3.0, SeriesKind::cosine));
    // A full period of 8 gives omega = 2 pi/8 = pi/4.
    const ComputedSeries eight = seriesOfChoice(formulaChoice("t", 0, 0.0, 8.0));
    ComputedSeries zero = seriesOfChoice(formulaChoice("0"));
    const struct {
        const char* what;
        // A reference, so the series above must stay alive as long as the table; a temporary in a
        // row would not do.
        const ComputedSeries& series;
        int n;
        SeriesForm form;
        bool latex;
        // An empty text marks the one row that is checked for its arguments only.
        const char* text;
        // Rows that leave this out get decimal figures; the two rows that set it have fractions of
        // powers of pi written out.
        bool exact = false;
    } cases[] = {
        {"the step at the finest h, 5 terms", step, 5, SeriesForm::trigonometric, false,
         "S_5(t) = 0.0005208 + 0.001042 cos(pi t) + 1.273 sin(pi t) + 0.001042 cos(2 pi t) + "
         "0.001042 cos(3 pi t) + 0.4244 sin(3 pi t) + 0.001042 cos(4 pi t) + "
         "0.001042 cos(5 pi t) + 0.2546 sin(5 pi t)"},
        {"as LaTeX", step, 5, SeriesForm::trigonometric, true,
         "S_{5}(t) = 0.0005208 + 0.001042\\cos(\\pi t) + 1.273\\sin(\\pi t) + "
         "0.001042\\cos(2\\pi t) + 0.001042\\cos(3\\pi t) + 0.4244\\sin(3\\pi t) + "
         "0.001042\\cos(4\\pi t) + 0.001042\\cos(5\\pi t) + 0.2546\\sin(5\\pi t)"},
        {"at the demo's h, its cos terms the quadrature's error", demoStep, 2,
         SeriesForm::trigonometric, false,
         "S_2(t) = 0.008333 + 0.01667 cos(pi t) + 1.273 sin(pi t) + 0.01667 cos(2 pi t)"},
        {"amplitude and phase; b_2's rounding noise writes no phase", demoStep, 2,
         SeriesForm::amplitudePhase, false,
         "S_2(t) = 0.008333 + 1.273 cos(pi t - 1.558) + 0.01667 cos(2 pi t)"},
        {"a phase that is a fraction of pi", sine, 2, SeriesForm::amplitudePhase, false,
         "S_2(t) = 2.000 cos(t - pi/2) + 1.000 cos(2 t + pi/2)"},
        {"complex", demoStep, 1, SeriesForm::complex, false,
         "S_1(t) = 0.008333 + (0.008333 - 0.6366i) e^(i pi t) + (0.008333 + 0.6366i) e^(-i pi t)"},
        {"complex, LaTeX", demoStep, 1, SeriesForm::complex, true,
         "S_{1}(t) = 0.008333 + (0.008333 - 0.6366i)e^{i\\pi t} + (0.008333 + 0.6366i)e^{-i\\pi "
         "t}"},
        {"t on [0, pi], sine series: omega 1", sine, 3, SeriesForm::trigonometric, false,
         "S_3(t) = 2.000 sin(t) - 1.000 sin(2 t) + 0.6667 sin(3 t)"},
        {"t on [1, 3], cosine series: about 1", shifted, 2, SeriesForm::trigonometric, false,
         "S_2(t) = 2.000 - 0.8106 cos(pi (t - 1)/2)"},
        {"as LaTeX, its fraction in tall brackets", shifted, 1, SeriesForm::trigonometric, true,
         "S_{1}(t) = 2.000 - 0.8106\\cos\\left(\\frac{\\pi (t - 1)}{2}\\right)"},
        {"t on [0, 8]: pi t/4", eight, 3, SeriesForm::trigonometric, false, ""},
        {"nothing left", zero, 4, SeriesForm::trigonometric, false, "S_4(t) = 0"},
        {"a coefficient of 1", ones, 2, SeriesForm::trigonometric, false,
         "S_2(t) = 2 sin(t) - sin(2 t)"},
        {"i alone, and 1 + i", imaginary, 3, SeriesForm::complex, false,
         "S_3(t) = i e^(i pi t) - i e^(-i pi t) + (1 + i) e^(i 3 pi t) + (1 - i) e^(-i 3 pi t)"},
        {"in LaTeX the number first in the exponent", imaginary, 3, SeriesForm::complex, true,
         "S_{3}(t) = ie^{i\\pi t} - ie^{-i\\pi t} + (1 + i)e^{3i\\pi t} + (1 - i)e^{-3i\\pi t}"},
        {"a shifted argument bracketed once", halfRange, 2, SeriesForm::trigonometric, false,
         "S_2(t) = sin(t + pi) + 0.5 sin(2 (t + pi))"},
        {"in LaTeX too", halfRange, 1, SeriesForm::trigonometric, true,
         "S_{1}(t) = \\sin(t + \\pi)"},
        {"a real fraction before e^ in brackets", fraction, 1, SeriesForm::complex, false,
         "S_1(t) = -(2/pi^2) e^(i pi t) - (2/pi^2) e^(-i pi t)", true},
        {"as the trig form writes it", fraction, 1, SeriesForm::trigonometric, false,
         "S_1(t) = -(4/pi^2) cos(pi t)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = writtenSum(c.series, c.n, c.form, c.latex, c.exact);
        if (*c.text != '\0') {
            EXPECT_EQ(text, c.text);
        } else {
            // Only the arguments of the first and third harmonics matter here: omega pi/4 has to
            // appear as a fraction of pi, with the harmonic's number in front.
            EXPECT_NE(text.find("sin(pi t/4)"), std::string::npos) << text;
            EXPECT_NE(text.find("sin(3 pi t/4)"), std::string::npos) << text;
        }
    }
}

}  // namespace

// The exact sums a worksheet wants: the reference values, each (p/q) pi^m
// written so; one that is not (the semicircle's Bessel values) to 4 figures.
TEST(SeriesFormsTest, TheExactSumsInClosedForm) {
    // Both parts must come from the same choice. The values are the reference's, not the
    // quadrature's: the step loses its 0.01667 cosine terms, and the semicircle shows 0.2846 where
    // Simpson's rule at the demo's h gives about 0.2855.
    const auto exact = [](const SeriesChoice& choice) {
        return exactSeriesOf(seriesOfChoice(choice), referenceOf(choice));
    };
    const struct {
        const char* what;
        SeriesChoice choice;
        int n;
        SeriesForm form;
        bool latex;
        // Worked by hand, t^2 on [-pi, pi] has a_k = 4 (-1)^k / k^2, so the terms are -4, 1, -4/9
        // and 1/4, after the mean pi^2/3. The 1 is not written in front of cos(2 t).
        const char* text;
    } cases[] = {
        {"the step", builtinChoice(0), 5, SeriesForm::trigonometric, false,
         "S_5(t) = (4/pi) sin(pi t) + (4/(3 pi)) sin(3 pi t) + (4/(5 pi)) sin(5 pi t)"},
        {"the step in LaTeX", builtinChoice(0), 3, SeriesForm::trigonometric, true,
         "S_{3}(t) = \\frac{4}{\\pi}\\sin(\\pi t) + \\frac{4}{3\\pi}\\sin(3\\pi t)"},
        {"the step's phases", builtinChoice(0), 3, SeriesForm::amplitudePhase, false,
         "S_3(t) = (4/pi) cos(pi t - pi/2) + (4/(3 pi)) cos(3 pi t - pi/2)"},
        {"the sawtooth", formulaChoice("t"), 3, SeriesForm::trigonometric, false,
         "S_3(t) = (2/pi) sin(pi t) - (1/pi) sin(2 pi t) + (2/(3 pi)) sin(3 pi t)"},
        {"the triangle", formulaChoice("abs(t)"), 3, SeriesForm::trigonometric, false,
         "S_3(t) = 1/2 - (4/pi^2) cos(pi t) - (4/(9 pi^2)) cos(3 pi t)"},
        {"t^2 on [-pi, pi]", formulaChoice("t^2", 0, -kPi, kPi), 4, SeriesForm::trigonometric,
         false, "S_4(t) = pi^2/3 - 4 cos(t) + cos(2 t) - (4/9) cos(3 t) + (1/4) cos(4 t)"},
        {"t^2 on [-pi, pi] in LaTeX", formulaChoice("t^2", 0, -kPi, kPi), 2,
         SeriesForm::trigonometric, true, "S_{2}(t) = \\frac{\\pi^2}{3} - 4\\cos(t) + \\cos(2t)"},
        {"t on [0, pi], sine", formulaChoice("t", 0, 0.0, kPi, SeriesKind::sine), 4,
         SeriesForm::trigonometric, false,
         "S_4(t) = 2 sin(t) - sin(2 t) + (2/3) sin(3 t) - (1/2) sin(4 t)"},
        {"the semicircle", builtinChoice(1), 2, SeriesForm::trigonometric, false,
         "S_2(t) = pi/4 + 0.2846 cos(pi t) - 0.1062 cos(2 pi t)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The final true asks for closed forms. A value that fits none falls back to decimals term
        // by term, so pi/4 and 0.2846 can stand in the same sum.
        EXPECT_EQ(writtenSum(exact(c.choice), c.n, c.form, c.latex, true), c.text);
    }
}
