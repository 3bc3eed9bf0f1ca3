// The reference coefficients against closed forms, for k up to 99, to the
// 1e-10 they promise: the step, the cube, the semicircle through Bessel's
// J1, and the quintic by integrating its polynomial exactly; and where no
// budget is enough, the bound it reports instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <numbers>

#include "analysis/reference.h"
#include "demo_series.h"

namespace {

constexpr double kPi = std::numbers::pi;
// For the 200 values of one function, in the build that ships; the
// sanitizers' checks of every memory access slow this code about fourfold.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kMostMs = 50.0 * 5;
#else
constexpr double kMostMs = 50.0;
#endif

// This thread's CPU time, in milliseconds.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The fastest of three runs, in the thread's CPU time, so that a machine busy
// with other tests (the whole suite runs in parallel) does not count against
// the code: its wall time then stretches, its CPU time does not.
ReferenceCoefficients timed(const std::function<ReferenceCoefficients()>& compute,
                            double& fastest) {
    fastest = 1e9;
    ReferenceCoefficients reference;
    for (int run = 0; run < 3; ++run) {
        const double started = threadCpuMs();
        reference = compute();
        fastest = std::min(fastest, threadCpuMs() - started);
    }
    return reference;
}

struct ClosedForm {
    const char* name;
    std::uint32_t target;
    std::function<double(int)> a;
    std::function<double(int)> b;
};

// The integral over [-1, 1] of t^p cos(k pi t) (cosine) or t^p sin(k pi t),
// exactly, by integrating by parts down to p = 0.
double powerMoment(int p, int k, bool sine) {
    if (k == 0) {
        return sine ? 0.0 : (p % 2 == 0 ? 2.0 / (p + 1) : 0.0);
    }
    const double w = k * kPi;
    const double sign = k % 2 == 0 ? 1.0 : -1.0;  // cos(k pi)
    if (p == 0) {
        return 0.0;  // sin and cos of k pi t integrate to 0 over whole periods
    }
    // The boundary term of the integration by parts, then the moment of p - 1.
    if (sine) {
        // -t^p cos(wt)/w from -1 to 1, plus p/w times the cosine moment of p - 1.
        const double boundary = -(sign - (p % 2 == 0 ? sign : -sign)) / w;
        return boundary + p / w * powerMoment(p - 1, k, false);
    }
    // t^p sin(wt)/w vanishes at +-1; minus p/w times the sine moment of p - 1.
    return -p / w * powerMoment(p - 1, k, true);
}

// 0.1 (t + 2)(t + 1) t (t - 1)(t - 3), expanded: 0.1 (t^5 - t^4 - 7 t^3 + t^2 + 6 t).
double quinticMoment(int k, bool sine) {
    const double c[6] = {0.0, 0.6, 0.1, -0.7, -0.1, 0.1};
    double sum = 0.0;
    for (int p = 1; p <= 5; ++p) {
        sum += c[p] * powerMoment(p, k, sine);
    }
    return sum;
}

TEST(ReferenceTest, EveryCoefficientMatchesItsClosedForm) {
    const ClosedForm forms[] = {
        {"the step", 0, [](int) { return 0.0; },
         [](int k) { return 2.0 * (1.0 - (k % 2 == 0 ? 1.0 : -1.0)) / (k * kPi); }},
        {"the semicircle", 1,
         [](int k) { return k == 0 ? kPi / 2.0 : std::cyl_bessel_j(1.0, k * kPi) / k; },
         [](int) { return 0.0; }},
        {"the quintic", 2, [](int k) { return quinticMoment(k, false); },
         [](int k) { return quinticMoment(k, true); }},
        {"the cube", 3, [](int) { return 0.0; },
         [](int k) {
             const double w = k * kPi;
             return 2.0 * (k % 2 == 0 ? -1.0 : 1.0) * (w * w - 6.0) / (w * w * w);
         }},
    };
    for (const ClosedForm& form : forms) {
        SCOPED_TRACE(form.name);
        const FourierSeries series = demoSeries(form.target, kMaxHarmonics);
        double fastest = 0.0;
        const ReferenceCoefficients reference =
            timed([&series] { return referenceCoefficients(series); }, fastest);
        EXPECT_LE(fastest, kMostMs) << "ms for the 200 values of one target";
        EXPECT_TRUE(reference.settled);
        EXPECT_LE(reference.errorBound, kReferenceTolerance);
        for (int k = 0; k <= kMaxHarmonics; ++k) {
            EXPECT_NEAR(reference.a[k], form.a(k), kReferenceTolerance) << "a_" << k;
            if (k > 0) {
                EXPECT_NEAR(reference.b[k], form.b(k), kReferenceTolerance) << "b_" << k;
            }
        }
        EXPECT_EQ(reference.b[0], 0.0);
    }
}

// Functions that no budget settles end within it, in time, with their best
// values and a bound that holds: a fast oscillation against its closed form
// (sin(w t) gives b_k = sin(w - k pi)/(w - k pi) - sin(w + k pi)/(w + k pi)),
// and poles, also where f costs as much as the longest formula does.
TEST(ReferenceTest, WhereTheBudgetRunsOutItStopsInTimeAndSaysHowFarItGot) {
    const auto sine = [](double w) { return [w](double t) { return std::sin(w * t); }; };
    const auto costly = [](double t) {
        double x = t;
        for (int i = 0; i < 40; ++i) {
            x = std::sin(x);  // as sin(sin(...(t))) nested to 200 characters
        }
        return x + 1.0 / (t - 0.31);
    };
    const struct {
        const char* name;
        std::function<double(double)> f;
        double w;  // of a sine with a closed form; 0 for none
    } cases[] = {
        {"sin(1000 t)", sine(1000.0), 1000.0},
        {"sin(20000 t)", sine(20000.0), 20000.0},
        {"1/(t - 0.31)", [](double t) { return 1.0 / (t - 0.31); }, 0.0},
        {"t > 0 ? 1/t : 0", [](double t) { return t > 0.0 ? 1.0 / t : 0.0; }, 0.0},
        {"tan(1.6 t)", [](double t) { return std::tan(1.6 * t); }, 0.0},
        {"a costly f with a pole", costly, 0.0},
    };
    const ReferenceRange range{-1.0, 1.0, kPi, 0.0, 1.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double fastest = 0.0;
        const ReferenceCoefficients reference =
            timed([&] { return referenceCoefficientsOf(c.f, range, {}); }, fastest);
        EXPECT_LE(fastest, kMostMs);
        EXPECT_LE(reference.pieces, kReferencePieceBudget);
        EXPECT_FALSE(reference.settled);
        EXPECT_GT(reference.errorBound, kReferenceTolerance);
        if (c.w == 0.0) {
            continue;
        }
        for (int k = 1; k <= kMaxHarmonics; ++k) {
            const double minus = c.w - k * kPi;
            const double plus = c.w + k * kPi;
            const double exact = std::sin(minus) / minus - std::sin(plus) / plus;
            EXPECT_NEAR(reference.b[k], exact, reference.errorBound) << "b_" << k;
            EXPECT_NEAR(reference.a[k], 0.0, reference.errorBound) << "a_" << k;
        }
    }
}

}  // namespace
