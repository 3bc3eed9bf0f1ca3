// An SVG path's data as curves: every command absolute and relative, the
// implicit repeats, numbers as the grammar writes them, the curves' and
// arcs' points, subpaths, and what is refused, with where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/curve_sampling.h"
#include "analysis/svg_path.h"

namespace {

std::vector<ClosedCurve> curvesOf(const std::string& data) {
    std::vector<ClosedCurve> curves;
    PathError error;
    EXPECT_TRUE(readPathData(data, curves, error)) << data << ": " << error.what;
    return curves;
}

TEST(SvgPathTest, TheLineCommandsAndTheirRepeats) {
    const struct {
        const char* data;
        std::vector<Complex> points;
    } cases[] = {
        {"M0,0 L10,0 L10,10 Z", {{0, 0}, {10, 0}, {10, 10}}},
        {"m0 0 l10 0 0 10z", {{0, 0}, {10, 0}, {10, 10}}},
        {"M0 0H10V10H0z", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"M0 0h10v10h-10", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"M0 0 10 0 10 10", {{0, 0}, {10, 0}, {10, 10}}},  // pairs after M are lines
        {"m1 1 9 -1 0 10", {{1, 1}, {10, 0}, {10, 10}}},   // and relative after m
        {"M.5.5L-.5-1e1 3E0,+2", {{0.5, 0.5}, {-0.5, -10}, {3, 2}}},
        {"  M 0 , 0\tL\n4 0 , 4 4 ", {{0, 0}, {4, 0}, {4, 4}}},
    };
    for (const auto& c : cases) {
        const std::vector<ClosedCurve> curves = curvesOf(c.data);
        ASSERT_EQ(curves.size(), 1u) << c.data;
        EXPECT_EQ(curves[0].points, c.points) << c.data;
    }
}

TEST(SvgPathTest, EachSubpathIsACurveAndZGoesBackToItsStart) {
    EXPECT_EQ(curvesOf("M0 0h1v1z M5 5h1v1z").size(), 2u);
    const std::vector<ClosedCurve> after = curvesOf("M0 0h1v1zl2 0 0 2");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].points, (std::vector<Complex>{{0, 0}, {2, 0}, {2, 2}}));
    EXPECT_TRUE(curvesOf("M1 1 L1 1").empty()) << "no length";
    EXPECT_TRUE(curvesOf("M0 0").empty());
    EXPECT_TRUE(curvesOf("").empty());
}

// The point halfway along the curve or arc that ends the path, by its t: the
// outline's kOutlinePieces / 2-th point before the path's last.
Complex halfway(const std::string& data) {
    const std::vector<Complex> outline = curveOutline(curvesOf(data).at(0));
    return outline.at(outline.size() - 1 - kOutlinePieces / 2);
}

TEST(SvgPathTest, CurvesAndArcsPassWhereTheyShould) {
    const struct {
        const char* data;
        Complex middle;
    } cases[] = {
        {"M0 0C0 1 1 1 1 0", {0.5, 0.75}},
        {"M0 0c0 1 1 1 1 0", {0.5, 0.75}},
        {"M0 0C0 1 1 1 1 0S2 -1 2 0", {1.5, -0.75}},  // its first control mirrored
        {"M0 0S1 1 2 0", {0.625, 0.375}},             // no curve before: the pen itself
        {"M0 0Q1 1 2 0", {1, 0.5}},
        {"M0 0Q1 1 2 0T4 0", {3, -0.5}},
        {"M0 0q1 1 2 0t2 0", {3, -0.5}},
        {"M0 0A1 1 0 0 1 2 0", {1, -1}},
        {"M0 0A1 1 0 0 0 2 0", {1, 1}},
        {"M0 0a1 1 0 012 0", {1, -1}},        // flags without separators
        {"M0 0A0.1 0.1 0 0 1 2 0", {1, -1}},  // radii too small are scaled up
        {"M0 0A2 1 90 0 1 0 4", {1, 2}},      // turned a quarter
    };
    for (const auto& c : cases) {
        EXPECT_LT(std::abs(halfway(c.data) - c.middle), 1e-12) << c.data << ": " << halfway(c.data);
    }
    // Radii of 0 make the arc a line.
    EXPECT_EQ(curvesOf("M0 0h1A0 1 0 0 1 2 2")[0].points.back(), Complex(2, 2));
}

TEST(SvgPathTest, WhatIsNotAPathIsToldWithWhere) {
    const struct {
        std::string data;
        std::size_t column;
        const char* what;
    } cases[] = {
        {"L0 0", 1, "a path starts with M or m"},
        {"M0 0 L1", 8, "a number expected"},
        {"M0 0 X1 1", 6, "'X' is not a path command"},
        {"M0 0A1 1 0 2 1 1 1", 12, "an arc's flag, 0 or 1, expected"},
        {"M1e400 0", 2, "a number beyond 1000000000"},
        {"M2e9 0", 2, "a number beyond 1000000000"},
        {"M0 0Lnan 0", 6, "a number expected"},
        {"M0 0L0x1 0", 7, "a number expected"},
        {"M0 0L. 0", 6, "a number expected"},
    };
    for (const auto& c : cases) {
        std::vector<ClosedCurve> curves;
        PathError error;
        EXPECT_FALSE(readPathData(c.data, curves, error)) << c.data;
        EXPECT_EQ(error.column, c.column) << c.data;
        EXPECT_EQ(error.what, c.what) << c.data;
    }
    std::string many = "M0 0";
    for (std::size_t i = 0; i < kMostPathCommands; ++i) {
        many += "l1 0";
    }
    std::vector<ClosedCurve> curves;
    PathError error;
    EXPECT_FALSE(readPathData(many, curves, error));
    EXPECT_EQ(error.what, "more than 100000 commands");
}

}  // namespace
