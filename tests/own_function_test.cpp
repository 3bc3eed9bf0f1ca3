// A formula drawn as the demo's frames: the built-ins written as formulas
// draw the demo's frames pixel for pixel, and where a formula is not finite
// off the interval the curve skips it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/choices.h"
#include "analysis/series_choice.h"
#include "analysis/targets.h"
#include "headless_fixture.h"
#include "plot/curves.h"
#include "plot/scene.h"
#include "plot/series_curves.h"
#include "plot/series_scene.h"
#include "shown_pictures.h"

namespace {

constexpr int kTermsPerTarget = 15;
constexpr int kTargetColour = 12;

const char* const kBuiltinsAsFormulas[kTargetCount] = {
    "t > 0 ? 1 : -1",
    "abs(t) <= 1 ? sqrt(1 - t*t) : 0",
    "(t + 2)*0.1*(t + 1)*t*(t - 1)*(t - 3)",
    "t*t*t",
};

TEST(OwnFunctionTest, TheBuiltinsAsFormulasDrawTheDemosFramesPixelForPixel) {
    const std::vector<Surface> demo = demoFrames();
    resetHeadless();
    const PlotFrame frame = openSceneWindow();
    for (std::uint32_t target = 0; target < kTargetCount; ++target) {
        const SeriesChoice choice = formulaChoice(kBuiltinsAsFormulas[target]);
        const ComputedSeries series = seriesOfChoice(choice);
        for (int n = 1; n <= kTermsPerTarget; ++n) {
            // The caption names the target as the demo does, so that only the
            // curves could differ.
            drawSeriesScene(
                frame,
                {.choice = choice, .series = series, .name = kTargetDisplayNames[target], .n = n});
            ASSERT_EQ(headlessSurface().pixels, demo[target * kTermsPerTarget + n - 1].pixels)
                << kBuiltinsAsFormulas[target] << " with " << n << " terms";
        }
    }
}

class OwnCurveTest : public HeadlessTest {};

TEST_F(OwnCurveTest, WhereTheFormulaIsNotFiniteOffTheIntervalTheCurveSkipsIt) {
    // NaN for 1 < |t| < 2, and infinite from t = 2 on.
    const SeriesChoice choice = formulaChoice("t < 2 ? sqrt(1 - t*t) : 1/(t - t)");
    plotSeriesCurves(demoFrame(), choice, seriesOfChoice(choice), 5, false);
    const Surface& picture = headlessSurface();
    int inside = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (pixelAt(picture, x, y) == kTargetColour) {
                ASSERT_TRUE(x >= 383 && x <= 640) << "a red point at column " << x;
                ++inside;
            }
        }
    }
    EXPECT_GT(inside, 150) << "the semicircle itself is drawn";
}

}  // namespace
