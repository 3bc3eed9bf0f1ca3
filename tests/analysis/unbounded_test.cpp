// The scan for poles between the quadratures' points: found wherever they
// lie, told apart from tall or steep functions that are bounded, and always
// within its bounded number of evaluations.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analysis/unbounded.h"

namespace {

constexpr int kMostEvaluations = 6000;

struct Counted {
    std::function<double(double)> f;
    int calls = 0;
    std::function<double(double)> counting() {
        return [this](double t) {
            ++calls;
            return f(t);
        };
    }
};

TEST(UnboundedTest, APoleAnywhereIsFoundNearItsPlace) {
    std::mt19937_64 random(25);
    std::uniform_real_distribution<double> place(-0.999, 0.999);
    for (int i = 0; i < 200; ++i) {
        const double pole = place(random);
        for (const double order : {1.0, 0.5, 2.0}) {
            Counted counted{
                [pole, order](double t) { return std::pow(std::abs(t - pole), -order); }};
            const BoundCheck check = checkBounded(counted.counting(), -1.0, 1.0);
            ASSERT_NE(check.kind, BoundCheck::Kind::bounded) << pole << " order " << order;
            if (check.kind == BoundCheck::Kind::unbounded) {
                EXPECT_NEAR(check.at, pole, 1e-4) << "order " << order;
            }
            EXPECT_LE(counted.calls, kMostEvaluations);
        }
    }
}

TEST(UnboundedTest, BoundedFunctionsPassHoweverTallOrSteep) {
    const struct {
        const char* name;
        std::function<double(double)> f;
    } cases[] = {
        {"a peak 1e12 tall, 1e-6 wide",
         [](double t) { return 1.0 / ((t - 0.31) * (t - 0.31) + 1e-12); }},
        {"a pole just off the end", [](double t) { return 1.0 / (t - 1.0000001); }},
        {"exp(30 t)", [](double t) { return std::exp(30.0 * t); }},
        {"a jump of 1e6", [](double t) { return t > 0.31 ? 1e6 : 0.0; }},
        {"sin(1/t), 0 at 0", [](double t) { return t == 0.0 ? 0.0 : std::sin(1.0 / t); }},
        {"a constant", [](double) { return 2.0; }},
        {"ln |t - 0.31|, too slow to tell", [](double t) { return std::log(std::abs(t - 0.31)); }},
    };
    for (const auto& c : cases) {
        Counted counted{c.f};
        const BoundCheck check = checkBounded(counted.counting(), -1.0, 1.0);
        EXPECT_EQ(check.kind, BoundCheck::Kind::bounded) << c.name << " at " << check.at;
        EXPECT_LE(counted.calls, kMostEvaluations) << c.name;
    }
}

TEST(UnboundedTest, OtherIntervalsAndValuesThatAreNotFinite) {
    // The place is rounded to 4 figures of the interval's scale.
    BoundCheck check = checkBounded([](double t) { return 1.0 / (t - 512.34567); }, 0.0, 1000.0);
    EXPECT_EQ(check.kind, BoundCheck::Kind::unbounded);
    EXPECT_EQ(check.at, 512.3);
    // Far from 0 the doubles are sparse: the search still ends.
    check = checkBounded([](double t) { return 1.0 / (t - 999.0004); }, 999.0, 999.001);
    EXPECT_EQ(check.kind, BoundCheck::Kind::unbounded);
    EXPECT_NEAR(check.at, 999.0004, 1e-6);
    // NaN on a stretch narrower than the panels, found on the grid.
    check =
        checkBounded([](double t) { return std::sqrt(std::abs(t - 0.31) - 0.0005); }, -1.0, 1.0);
    EXPECT_EQ(check.kind, BoundCheck::Kind::notFinite);
    EXPECT_NEAR(check.at, 0.31, 0.0005);
}

}  // namespace
