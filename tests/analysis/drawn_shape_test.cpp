// A drawn shape's link code: its points on the grid of its box and back, the
// same code again from what it gives, thinned to fit 2 KB with its corners
// kept, and the codes that are not one.
#include "analysis/drawn_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace {

TEST(DrawnShapeTest, PointsGoOnTheGridOfTheBoxAndBackAsTheSameCode) {
    // A stroke 2 wide and 1 high, its repeated point dropped, and a second
    // stroke; the larger side spans the grid.
    const std::vector<std::vector<Complex>> strokes{
        {{-1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {-1.0, 0.0}}, {{0.0, 0.5}, {0.5, 0.5}}};
    const std::string code = shapeCode(strokes);
    // Its length (21 is "AV") and check, then the points: 4095 is "__", 2048 "gA", 1024 "QA".
    EXPECT_EQ(code, "~AVfKAAAA__AA__gA.gAQAv_QA");
    std::vector<ClosedCurve> curves;
    ASSERT_TRUE(curvesOfShapeCode(code, curves));
    ASSERT_EQ(curves.size(), 2u);
    const std::vector<Complex> expected{{0.0, 0.0}, {1.0, 0.0}, {1.0, 2048.0 / 4095.0}};
    EXPECT_EQ(curves[0].points, expected) << "the closing point dropped: it closes by itself";
    std::vector<std::vector<Complex>> again;
    std::transform(curves.begin(), curves.end(), std::back_inserter(again),
                   [](const ClosedCurve& curve) { return curve.points; });
    EXPECT_EQ(shapeCode(again), code) << "a link's shape writes the same link";
}

TEST(DrawnShapeTest, AStrokeOfManyPointsIsThinnedToFitKeepingItsCorners) {
    // A square traced at 4 points a grid step, 16,000 points: far past 2 KB.
    std::vector<Complex> square;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < 4000; ++i) {
            const double along = i / 4000.0;
            const Complex corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            square.push_back(corners[side] + (corners[(side + 1) % 4] - corners[side]) * along +
                             Complex(0.0, 1e-4 * std::sin(i * 0.7)));
        }
    }
    const std::string code = shapeCode({square});
    EXPECT_LE(code.size(), kLongestShapeCode);
    std::vector<ClosedCurve> curves;
    ASSERT_TRUE(curvesOfShapeCode(code, curves));
    for (const Complex corner : {Complex(1, 0), Complex(1, 1), Complex(0, 1)}) {
        double nearest = 1.0;
        for (const Complex z : curves[0].points) {
            nearest = std::min(nearest, std::abs(z - corner));
        }
        EXPECT_LT(nearest, 2e-3) << corner;
    }
    // A circle, whose every point counts, keeps its roundness within a few steps.
    std::vector<Complex> circle;
    for (int i = 0; i < 20000; ++i) {
        circle.push_back(std::polar(1.0, 2.0 * std::numbers::pi * i / 20000.0));
    }
    const std::string round = shapeCode({circle});
    EXPECT_LE(round.size(), kLongestShapeCode);
    ASSERT_TRUE(curvesOfShapeCode(round, curves));
    EXPECT_GT(curves[0].points.size(), 100u);
    for (const Complex z : curves[0].points) {
        EXPECT_NEAR(std::abs(z - Complex(0.5, 0.5)), 0.5, 2e-3);
    }
}

TEST(DrawnShapeTest, CodesThatAreNotOne) {
    EXPECT_EQ(shapeCode({}), "");
    EXPECT_EQ(shapeCode({{{1.0, 1.0}, {1.0, 1.0}}}), "") << "no two points apart";
    std::vector<ClosedCurve> curves;
    for (const std::string& code :
         {std::string(""), std::string("AAA"), std::string("AAAA"), std::string("AAAAAAAA"),
          std::string("AAAA!AAA"), std::string("AAAABBBB."), std::string("AAAABBBB..AAAABBBB"),
          std::string(kLongestShapeCode + 4, 'A')}) {
        EXPECT_FALSE(curvesOfShapeCode(code, curves)) << code;
    }
    EXPECT_TRUE(curvesOfShapeCode("AAAABBBB", curves)) << "as links had them before";
}

// A link cut short, or with a digit changed, is told as cut: its length or
// its check is not its own.
TEST(DrawnShapeTest, ACodeCutShortOrChangedIsTold) {
    const std::string code = "~AVfKAAAA__AA__gA.gAQAv_QA";
    std::vector<ClosedCurve> curves;
    EXPECT_EQ(readShapeCode(code, curves), ShapeCodeRead::read);
    std::string changed = code;
    changed[10] = 'B';
    for (const std::string& bad :
         {code.substr(0, code.size() - 4), code.substr(0, 17), code.substr(0, 3), changed}) {
        EXPECT_EQ(readShapeCode(bad, curves), ShapeCodeRead::cut) << bad;
        EXPECT_TRUE(curves.empty());
    }
}

}  // namespace
