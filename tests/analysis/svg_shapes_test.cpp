// An SVG drawing's shapes as curves: the transform lists, each kind of
// element, the units, the groups' transforms round an element's own, y
// turned up, and what is refused, with the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/curve_sampling.h"
#include "analysis/svg_shapes.h"

namespace {

// Applies the six numbers in SVG's order, where a and b are the image of the x axis, c and d that
// of the y axis, and e and f the shift. So matrix(1 2 3 4 5 6) takes (1, 1) to (1 + 3 + 5, 2 + 4 +
// 6) = (9, 12).
Complex mappedBy(const Affine& m, Complex z) {
    return {m.a * z.real() + m.c * z.imag() + m.e, m.b * z.real() + m.d * z.imag() + m.f};
}

// Works on the parsed map alone, before any curve is made, so y still points down as in SVG and
// rotate(90) takes (1, 0) to (0, 1). In a list the rightmost transform acts first: translate(10,0)
// scale(2) takes 1 to 2 and then to 12, while the reverse order gives 22.
TEST(SvgShapesTest, TransformListsMapAsSvgComposesThem) {
    const struct {
        const char* text;
        Complex from;
        Complex to;
    } cases[] = {
        {"translate(10,20)", {1, 1}, {11, 21}},
        {"translate(10)", {1, 1}, {11, 1}},
        {"scale(2)", {1, 3}, {2, 6}},
        {"scale(2, 3)", {1, 1}, {2, 3}},
        {"rotate(90)", {1, 0}, {0, 1}},
        {"rotate(90 1 1)", {2, 1}, {1, 2}},
        {"skewX(45)", {0, 1}, {1, 1}},
        {"skewY(45)", {1, 0}, {1, 1}},
        {"matrix(1 2 3 4 5 6)", {1, 1}, {9, 12}},
        {"translate(10,0) scale(2)", {1, 0}, {12, 0}},  // the scale first
        {"scale(2),translate(10,0)", {1, 0}, {22, 0}},
        {"", {3, 4}, {3, 4}},
    };
    for (const auto& c : cases) {
        Affine map;
        Saying error;
        ASSERT_TRUE(parseTransform(c.text, map, error)) << c.text << ": " << saidText(error);
        EXPECT_LT(std::abs(mappedBy(map, c.from) - c.to), 1e-12) << c.text;
    }
    // One of each kind of failure: a wrong count of numbers, an unknown name, a word in place of a
    // number, and a missing bracket.
    for (const char* bad : {"rotate(1,2)", "turn(3)", "scale(a)", "translate(1"}) {
        Affine map;
        Saying error;
        EXPECT_FALSE(parseTransform(bad, map, error)) << bad;
        EXPECT_NE(saidText(error).find("transform \""), std::string::npos) << saidText(error);
    }
}

// The box of all the curves' outlines: left, right, low, high.
std::vector<double> boxOf(const std::vector<ClosedCurve>& curves) {
    // Starts inside out, so the first point sets all four sides. With no curves it is returned as
    // it stands, which is what the cases that draw nothing expect.
    std::vector<double> box{1e300, -1e300, 1e300, -1e300};
    for (const ClosedCurve& curve : curves) {
        // The outline follows the arcs between a curve's points, so a bulge past them counts too.
        for (const Complex& z : curveOutline(curve)) {
            box = {std::min(box[0], z.real()), std::max(box[1], z.real()),
                   std::min(box[2], z.imag()), std::max(box[3], z.imag())};
        }
    }
    return box;
}

// A failed read is recorded with its message, but the test goes on with whatever curves there are,
// since a function that returns a value cannot use ASSERT_TRUE.
std::vector<ClosedCurve> curvesOf(const std::vector<SvgElement>& elements) {
    std::vector<ClosedCurve> curves;
    std::string error;
    EXPECT_TRUE(curvesOfSvg(elements, curves, error)) << error;
    return curves;
}

TEST(SvgShapesTest, EachElementIsItsOutlineWithYTurnedUp) {
    const struct {
        SvgElement element;
        std::size_t curves;
        // The length of all the element's curves together, each closed: the polyline from 0 to 10
        // counts 20, out and back.
        double length;
        // In boxOf's order, with y up: the rect from y = 2 to 4 lies between -4 and -2.
        std::vector<double> box;
    } cases[] = {
        {{"polygon", {{"points", "0,0 10,0 10,10"}}, {}, 1},
         1,
         20 + std::sqrt(200.0),
         {0, 10, -10, 0}},
        {{"polyline", {{"points", "0 0, 10 0"}}, {}, 1}, 1, 20, {0, 10, 0, 0}},
        {{"rect", {{"x", "1"}, {"y", "2"}, {"width", "4"}, {"height", "2"}}, {}, 1},
         1,
         12,
         {1, 5, -4, -2}},
        {{"path", {{"d", "M0 0h1v1z M5 5h1v1z"}}, {}, 1}, 2, 4 + 2 * std::sqrt(2.0), {0, 6, -6, 0}},
        {{"text", {{"x", "1"}}, {}, 1}, 0, 0, {1e300, -1e300, 1e300, -1e300}},
        {{"circle", {{"r", "0"}}, {}, 1}, 0, 0, {1e300, -1e300, 1e300, -1e300}},
    };
    for (const auto& c : cases) {
        const std::vector<ClosedCurve> curves = curvesOf({c.element});
        ASSERT_EQ(curves.size(), c.curves) << c.element.name;
        // The sum starts at 0.0, not 0, because accumulate keeps the type of its start and an int
        // would cut off the fractions.
        const double length = std::accumulate(
            curves.begin(), curves.end(), 0.0,
            [](double sum, const ClosedCurve& curve) { return sum + curveLength(curve); });
        EXPECT_NEAR(length, c.length, 1e-9) << c.element.name;
        const std::vector<double> box = boxOf(curves);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(box[i], c.box[i], 1e-9) << c.element.name << " box " << i;
        }
    }
}

TEST(SvgShapesTest, CirclesEllipsesRoundedCornersAndUnits) {
    // A circle of r 2 about (1, 1): every point 2 from (1, -1), y turned up.
    const std::vector<ClosedCurve> circle =
        curvesOf({{"circle", {{"cx", "1"}, {"cy", "1"}, {"r", "2"}}, {}, 1}});
    ASSERT_EQ(circle.size(), 1u);
    // Samples spread along the length also test the points between the arcs' ends, which a check
    // of the ends alone would miss.
    for (const Complex& z : arcLengthSamples(circle[0], 64)) {
        EXPECT_NEAR(std::abs(z - Complex(1, -1)), 2.0, 1e-12);
    }
    EXPECT_NEAR(curveLength(circle[0]), 4.0 * std::numbers::pi, 1e-12);
    const std::vector<ClosedCurve> ellipse =
        curvesOf({{"ellipse", {{"rx", "3"}, {"ry", "1"}}, {}, 1}});
    // Without cx and cy the centre is the origin, so the box is the radii either way.
    const std::vector<double> box = boxOf(ellipse);
    const std::vector<double> expected{-3, 3, -1, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(box[i], expected[i], 1e-12) << i;
    }
    // A rect's rx alone rounds its corners both ways.
    const std::vector<ClosedCurve> rounded =
        curvesOf({{"rect", {{"width", "4"}, {"height", "4"}, {"rx", "1"}}, {}, 1}});
    // Each side of 4 loses 1 at both ends, leaving 4 * 2 = 8 of straight line, and the four
    // quarter circles of radius 1 add 2 pi.
    EXPECT_NEAR(curveLength(rounded[0]), 8 + 2 * std::numbers::pi, 1e-12);
    // Each is one inch, 96 user units, written another way; a bare number is in user units
    // already. The circle is about the origin, so the right side of its box is r.
    for (const char* r : {"1in", "96px", "2.54cm", "25.4mm", "72pt", "6pc", "96"}) {
        const std::vector<ClosedCurve> sized = curvesOf({{"circle", {{"r", r}}, {}, 1}});
        EXPECT_NEAR(boxOf(sized)[1], 96.0, 1e-9) << r;
    }
}

TEST(SvgShapesTest, TheGroupsTransformsComeRoundTheElementsOwn) {
    // The transforms are listed from the outermost in. The corner (1, 1) is scaled to (2, 2),
    // moved to (102, 2) and turned up to (102, -2); taken the other way round, its x would be 202.
    SvgElement element{"polygon", {{"points", "0,0 1,0 1,1"}}, {"translate(100,0)", "scale(2)"}, 1};
    const std::vector<ClosedCurve> curves = curvesOf({element});
    ASSERT_EQ(curves.size(), 1u);
    const std::vector<Complex> expected{{100, 0}, {102, 0}, {102, -2}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_LT(std::abs(curves[0].points[i] - expected[i]), 1e-12) << i;
    }
}

TEST(SvgShapesTest, WhatIsWrongIsToldWithItsLine) {
    const struct {
        SvgElement element;
        // The whole message, compared exactly: the element's line and name, then the attribute at
        // fault. A path adds the column within its data, and 1e300 is refused although a double
        // can hold it.
        const char* error;
    } cases[] = {
        {{"path", {{"d", "M0 0 L1"}}, {}, 7}, "line 7, path: d: column 8: a number expected"},
        {{"polygon", {{"points", "1,2,3"}}, {}, 3},
         "line 3, polygon: points is not pairs of numbers"},
        {{"circle", {{"r", "50%"}}, {}, 2}, "line 2, circle: r=\"50%\" is not a length"},
        {{"rect", {{"width", "1e300"}, {"height", "1"}}, {}, 4},
         "line 4, rect: width=\"1e300\" is not a length"},
        {{"polygon", {{"points", "0,0 1,0 1,1"}}, {"rotate(x)"}, 5},
         "line 5, polygon: transform \"rotate(x)\": rotate's numbers do not read"},
    };
    for (const auto& c : cases) {
        std::vector<ClosedCurve> curves;
        std::string error;
        EXPECT_FALSE(curvesOfSvg({c.element}, curves, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
