// An SVG document's walk: each viewport's viewBox as the transform that
// keeps the drawing's look, stretched, fitted, cut or nested; and a viewBox
// that is not one, refused with its line.
#include "analysis/svg_document.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// The box of the curves, y turned back down as the file has it.
struct Box {
    double left, top, right, bottom;
};

Box boxOf(const std::vector<ClosedCurve>& curves) {
    // The box starts inside out, so the first point sets all four sides and no curves at all leave
    // it inverted, which matches no expected box.
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const ClosedCurve& curve : curves) {
        for (const Complex z : curve.points) {
            box = {std::min(box.left, z.real()), std::min(box.top, -z.imag()),
                   std::max(box.right, z.real()), std::max(box.bottom, -z.imag())};
        }
    }
    return box;
}

TEST(SvgDocumentTest, ViewportsPlaceTheirViewBoxes) {
    const Attributes unitSquare{{"width", "10"}, {"height", "10"}};
    const struct {
        Attributes outer;
        Attributes inner;  // a nested svg's, or none
        Box box;
    } cases[] = {
        {{},
         {{"viewBox", "0 0 10 10"},
          {"width", "20"},
          {"height", "40"},
          {"preserveAspectRatio", "none"}},
         {0, 0, 20, 40}},
        {{}, {{"viewBox", "0 0 10 10"}, {"width", "20"}, {"height", "40"}}, {0, 10, 20, 30}},
        {{},
         {{"viewBox", "0 0 10 10"},
          {"width", "20"},
          {"height", "40"},
          {"preserveAspectRatio", "xMinYMax slice"}},
         {0, 0, 40, 40}},
        {{}, {{"viewBox", "5 5 10 10"}, {"width", "1in"}, {"height", "1in"}}, {-48, -48, 48, 48}},
        {{}, {{"viewBox", "0 0 10 10"}, {"width", "96"}, {"height", "100%"}}, {0, 0, 96, 96}},
        {{{"viewBox", "0 0 100 100"}},
         {{"x", "5"}, {"y", "6"}, {"width", "20"}, {"height", "20"}, {"viewBox", "0 0 10 10"}},
         {5, 6, 25, 26}},
        {{},
         {{"transform", "translate(1 0)"}, {"viewBox", "0 0 5 5"}, {"width", "10"}},
         {1, 0, 21, 20}},
        // The outermost's sizes set no scale: the shapes stay in its user units.
        {{{"viewBox", "0 0 10 10"}, {"width", "100mm"}, {"height", "100mm"}}, {}, {0, 0, 10, 10}},
        {{{"viewBox", "0 0 10 10"}}, {}, {0, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        SvgWalk walk;
        openSvgElement(walk, "svg", c.outer, 1);
        if (!c.inner.empty()) {
            openSvgElement(walk, "svg", c.inner, 2);
        }
        openSvgElement(walk, "rect", unitSquare, 3);
        closeSvgElement(walk);
        std::vector<ClosedCurve> curves;
        std::string error;
        ASSERT_TRUE(curvesOfWalk(walk, curves, error)) << error;
        const Box box = boxOf(curves);
        EXPECT_NEAR(box.left, c.box.left, 1e-9);
        EXPECT_NEAR(box.top, c.box.top, 1e-9);
        EXPECT_NEAR(box.right, c.box.right, 1e-9);
        EXPECT_NEAR(box.bottom, c.box.bottom, 1e-9);
    }
}

TEST(SvgDocumentTest, AViewBoxThatIsNotOneIsRefused) {
    // Too few numbers, a width of 0, a negative height, and no numbers.
    for (const char* box : {"0 0 10", "0 0 0 10", "0 0 10 -1", "a b c d"}) {
        SvgWalk walk;
        openSvgElement(walk, "svg", {{"viewBox", box}}, 4);
        openSvgElement(walk, "circle", {{"r", "1"}}, 5);
        std::vector<ClosedCurve> curves;
        std::string error;
        EXPECT_FALSE(curvesOfWalk(walk, curves, error)) << box;
        EXPECT_EQ(error, std::string("line 4, svg: viewBox=\"") + box +
                             "\" is not x, y, a width and a height above 0");
    }
}

}  // namespace
