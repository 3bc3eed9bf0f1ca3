// The epicycles: a built-in shape's chain of circles drawn at a moment of its
// turn against a stored picture, its tip where the sum puts it, and the
// built-in shapes themselves.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/convergence.h"
#include "analysis/curve_sampling.h"
#include "analysis/shapes.h"
#include "cli/explore_arguments.h"
#include "plot/captions.h"
#include "plot/epicycle_scene.h"
#include "plot/scene.h"
#include "shown_pictures.h"
#include "window/headless.h"
#include "window/keys.h"

namespace {

constexpr int kTrailSteps = 512;  // the trail's points a turn
constexpr int kTipColour = 14;

TEST(EpicycleSceneTest, AHeartOfTwentyCirclesAtAThirdOfItsTurn) {
    const ClosedCurve heart = shapeRow(Shape::heart).curve();
    const std::vector<Complex> samples = arcLengthSamples(heart, kCurveSamples);
    const std::vector<Epicycle> chain =
        epicyclesOf(curveCoefficients(samples), 50, CircleOrder::radius);
    constexpr int kCircles = 20;
    constexpr double kS = 1.0 / 3.0;
    std::vector<Complex> trail;
    for (int j = 0; j <= kTrailSteps / 3; ++j) {
        trail.push_back(chainTip(chain, kCircles, static_cast<double>(j) / kTrailSteps));
    }
    resetHeadless();
    const PlotFrame window = openSceneWindow();
    const PlotFrame frame = epicycleFrame(window, {heart.points}, 0);
    drawEpicycleScene(frame, {{heart.points, chain, trail}}, kCircles, kS);
    const Surface& shown = headlessSurface();
    expectFixture(shown, "epicycles-heart-20.png");
    const Complex tip = chainTip(chain, kCircles, kS);
    const auto column = static_cast<int>(std::lround(toScreenX(frame, tip.real())));
    const auto row = static_cast<int>(std::lround(toScreenY(frame, tip.imag())));
    EXPECT_EQ(shown.pixels[static_cast<std::size_t>(row * shown.width + column)], kTipColour)
        << "the tip where the sum puts it";
}

// O shows the epicycles; Right and Left count circles there, Up and Down
// step the shape, and the link carries both and reopens the same picture.
TEST(EpicycleSceneTest, TheViewsKeysAndItsLink) {
    picturesFrom({'o', kKeyRight, kKeyUp});
    EXPECT_EQ(headlessPage().shownState, "f=step&n=1&o=letter-f&c=21&v=epicycles");
    EXPECT_TRUE(drewText("shape: the letter f"));
    EXPECT_TRUE(drewText("circles: 21 of 1000, largest first"));
    // B puts the circles in the order of their frequencies, 1, -1, 2, -2, ...
    const std::vector<Surface> built = picturesFrom({'o', kKeyRight, kKeyUp, 'b'});
    const std::string link = headlessPage().shownState;
    EXPECT_EQ(link, "f=step&n=1&o=letter-f&c=21&b=1&v=epicycles");
    EXPECT_TRUE(drewText("circles: 21 of 1000, by frequency"));
    const std::vector<Surface> opened = picturesFrom({}, ExplorerStart{}, link);
    EXPECT_TRUE(opened.back().pixels == built.back().pixels);
    picturesFrom({}, ExplorerStart{}, "v=epicycles&o=circle&c=1001");
    EXPECT_EQ(
        headlessPage().shownError,
        "link: o=circle is not square, star, heart, letter-f or a drawing; c=1001 is not a whole "
        "number from 1 to 1000");
}

// Z zooms on the tip, following it as the circles turn, and U back out; the
// wheel is the same, and the link keeps the zoom.
TEST(EpicycleSceneTest, ZoomingOnTheTipFollowsIt) {
    const std::vector<Surface> zoomed =
        picturesFrom({'o', kKeyEnd, 'z', 'z', 'z', 'z', ' ', kNoKey});
    EXPECT_TRUE(drewText("zoom x16 on the tip"));
    const std::string link = headlessPage().shownState;
    EXPECT_EQ(link, "f=step&n=1&o=heart&c=1000&x=4&v=epicycles");
    // The tip, where the zoom follows it, is the middle of the picture under
    // its four caption lines.
    const Surface& shown = zoomed.back();
    double columns = 0.0;
    double rows = 0.0;
    int tip = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (shown.pixels[static_cast<std::size_t>(y * shown.width + x)] == kTipColour) {
                columns += x;
                rows += y;
                ++tip;
            }
        }
    }
    ASSERT_GT(tip, 0);
    EXPECT_NEAR(columns / tip, (shown.width - 1) / 2.0 + 1.0, 1.0);
    EXPECT_NEAR(rows / tip, (captionRow(4) + shown.height - 1) / 2.0 + 1.0, 1.0);
    const std::vector<Surface> wheeled =
        picturesFrom({'o', kKeyEnd, kKeyWheelUp, kKeyWheelUp, kKeyWheelUp, kKeyWheelUp});
    EXPECT_TRUE(wheeled.back().pixels == zoomed.at(zoomed.size() - 3).pixels);
    const std::vector<Surface> opened = picturesFrom({}, ExplorerStart{}, link);
    EXPECT_TRUE(opened.back().pixels == zoomed.at(zoomed.size() - 3).pixels);
    const std::vector<Surface> back = picturesFrom({'o', kKeyEnd, 'z', 'u'});
    EXPECT_TRUE(back.back().pixels == picturesFrom({'o', kKeyEnd}).back().pixels);
    EXPECT_EQ(headlessPage().shownState, "f=step&n=1&o=heart&c=1000&v=epicycles");
    picturesFrom({}, ExplorerStart{}, "v=epicycles&x=17");
    EXPECT_EQ(headlessPage().shownError, "link: x=17 is not a whole number from 0 to 16");
}

// An SVG file's shape of three curves, each with its own chain, drawn at
// once; its L2 error the root of the mean of the curves' squares. The
// address cannot carry it.
TEST(EpicycleSceneTest, AFilesShapeOfSeveralCurves) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "three.svg";
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\">"
                           "<path d=\"M10 10 h80 v80 h-80 z M30 30 h40 v40 h-40 z\"/>"
                           "<circle cx=\"150\" cy=\"50\" r=\"40\"/></svg>";
    const std::string path = file.string();
    const std::vector<const char*> argv{"fourier-explore", "--svg", path.c_str(), "--terms", "8"};
    ExploreRequest request;
    std::string error;
    ASSERT_TRUE(parseExploreArguments(static_cast<int>(argv.size()), argv.data(), request, error))
        << error;
    EXPECT_EQ(request.start.shape.size(), 3u);
    EXPECT_EQ(request.start.shown.view, ExplorerView::epicycles);
    EXPECT_EQ(request.start.shown.circles, 8);
    const std::vector<Surface> shown = picturesFrom({}, request.start);
    EXPECT_TRUE(drewText("shape: three.svg, 3 curves"));
    EXPECT_TRUE(drewText("circles: 8 of 1000 a curve, largest first"));
    expectFixture(shown.back(), "epicycles-three-curves.png");
    EXPECT_EQ(headlessPage().shownState, "") << "no link carries a file's shape";
    std::filesystem::remove(file);
    const std::vector<const char*> ordered{"fourier-explore", "--view", "epicycles", "--order",
                                           "frequency"};
    ASSERT_TRUE(
        parseExploreArguments(static_cast<int>(ordered.size()), ordered.data(), request, error))
        << error;
    EXPECT_TRUE(request.start.shown.byFrequency);
    const std::vector<const char*> badOrder{"fourier-explore", "--order", "size"};
    EXPECT_FALSE(
        parseExploreArguments(static_cast<int>(badOrder.size()), badOrder.data(), request, error));
    EXPECT_EQ(error, "--order size: not radius or frequency");
    const std::vector<const char*> none{"fourier-explore", "--svg", "/nonexistent.svg"};
    EXPECT_FALSE(parseExploreArguments(static_cast<int>(none.size()), none.data(), request, error));
    EXPECT_EQ(error, "--svg /nonexistent.svg: there is no such file");
}

// J plots the shape's error against the circles: a square's corners make it
// fall as circles^-1.5.
TEST(EpicycleSceneTest, TheErrorAgainstTheCirclesAndItsSlope) {
    const std::vector<Surface> shown = picturesFrom({'o', kKeyDown, kKeyDown, 'j'});
    EXPECT_TRUE(drewText("shape: a square"));
    EXPECT_EQ(headlessPage().shownState, "f=step&n=1&o=square&c=20&v=circle-errors");
    const std::vector<Complex> c =
        curveCoefficients(arcLengthSamples(shapeRow(Shape::square).curve(), kCurveSamples));
    const std::vector<double> errors = chainErrors(c, epicyclesOf(c, 500, CircleOrder::radius));
    const double slope =
        logLogSlope(std::vector<double>(errors.begin() + 1, errors.end()), 10, 100);
    EXPECT_NEAR(slope, -1.5, 0.05);
    char caption[64];
    std::snprintf(caption, sizeof caption, "L2 error ~ circles^%.2f", slope);
    EXPECT_TRUE(drewText(caption)) << caption;
    expectFixture(shown.back(), "circle-errors-square-20.png");
}

TEST(EpicycleSceneTest, EveryShapeIsClosedAndNamedOnce) {
    for (const ShapeRow& row : shapeRows()) {
        const ClosedCurve curve = row.curve();
        EXPECT_GE(curve.points.size(), 4u) << row.token;
        EXPECT_GT(curveLength(curve), 4.0) << row.token;
        EXPECT_EQ(shapeOfToken(row.token), &row);
        EXPECT_EQ(&shapeRow(row.shape), &row);
        for (const Complex& z : curve.points) {
            EXPECT_LE(std::abs(z.real()), 1.1) << row.token;
            EXPECT_LE(std::abs(z.imag()), 1.1) << row.token;
        }
    }
    EXPECT_EQ(shapeOfToken("circle"), nullptr);
}

}  // namespace
