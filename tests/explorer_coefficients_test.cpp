// The explorer's coefficient view and the curves view's warning, headless:
// C switches views and back; the keys and playing work alike in both; the
// view's picture against a stored fixture; where the warning first shows for
// each target, and that the demo's frames never get it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/demo_series.h"
#include "analysis/reference.h"
#include "explorer/explorer_state.h"
#include "explorer/explorer_texts.h"
#include "files/png_file.h"
#include "shown_pictures.h"
#include "window/keys.h"

namespace {

std::vector<int> rights(int count) {
    return std::vector<int>(count, kKeyRight);
}

TEST(ExplorerCoefficientsTest, CSwitchesToTheCoefficientsAndBack) {
    const std::vector<Surface> demo = demoFrames();
    const std::vector<Surface> shown = explorerPictures({'c', kKeyRight, 'c'});
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].pixels, demo[0].pixels) << "it starts on the curves";
    EXPECT_NE(shown[1].pixels, demo[0].pixels);
    EXPECT_TRUE(drewText("Number of Fourier Terms = 2")) << "Right works in the view";
    EXPECT_TRUE(drewText("largest |computed - reference| for k <= 2: 0.0167 (a_0)"));
    EXPECT_EQ(shown[3].pixels, demo[1].pixels) << "back on the curves, with 2 terms";
}

TEST(ExplorerCoefficientsTest, PlayingGoesOnInTheCoefficientView) {
    std::vector<int> keys{'c', ' '};
    keys.insert(keys.end(), 3, kNoKey);
    explorerPictures(keys);
    EXPECT_TRUE(drewText("Number of Fourier Terms = 4"));
    EXPECT_TRUE(drewText("largest |computed - reference| for k <= 4: 0.0167 (a_0)"));
}

// The step at 40 terms at the demo's h, where b_39 and b_41 are far off. At
// h = 0.0125 they are right to below 1e-3, and the largest error left is
// each a_k's h / 3, from the step's value -1 at the node t = 0, where the
// true function jumps.
TEST(ExplorerCoefficientsTest, TheStepAtFortyTermsAgainstItsFixture) {
    std::vector<int> keys = rights(39);
    keys.push_back('c');
    const std::vector<Surface> shown = explorerPictures(keys);
    const Surface& view = shown.back();
    expectFixture(view, "coefficients-step-40.png");
    EXPECT_TRUE(drewText("largest |computed - reference| for k <= 40: 0.394 (b_39)"));

    keys.insert(keys.end(), {']', ']'});
    explorerPictures(keys);
    EXPECT_TRUE(drewText("largest |computed - reference| for k <= 40: 0.00417 (a_0)"));
    const FourierSeries series = demoSeries(0, kMaxHarmonics);
    const ReferenceCoefficients reference = referenceCoefficients(series);
    FourierSeries fine = series;
    computeCoefficients(fine, 0.0125);
    for (int k = 1; k <= 40; ++k) {
        EXPECT_LT(std::abs(fine.b[k] - reference.b[k]), 1e-3) << "b_" << k;
        EXPECT_NEAR(std::abs(fine.a[k] - reference.a[k]), 0.0125 / 3.0, 1e-12) << "a_" << k;
    }
}

TEST(ExplorerCoefficientsTest, TheWarningFirstShowsWhereTheErrorPassesFivePercent) {
    struct FirstWarning {
        std::uint32_t target;
        int terms;  // at h = 0.05
    };
    const FirstWarning firsts[] = {{0, 37}, {1, 39}, {2, 39}, {3, 32}};
    for (const FirstWarning& first : firsts) {
        const FourierSeries series = demoSeries(first.target, kMaxHarmonics);
        const ReferenceCoefficients reference = referenceCoefficients(series);
        ExplorerState state;
        state.shown.target = first.target;
        int shown = 0;
        for (int n = 1; n <= kMaxHarmonics && shown == 0; ++n) {
            state.shown.terms = n;
            if (!coarseWarning(state.shown, largestError(series, reference, n)).empty()) {
                shown = n;
            }
        }
        EXPECT_EQ(shown, first.terms) << "target " << first.target;
    }
}

TEST(ExplorerCoefficientsTest, TheWarningSaysWhatToDo) {
    explorerPictures(rights(39));
    EXPECT_TRUE(drewText("h = 0.05 is too coarse for 40 terms: ] halves it"));
    // At the finest h even 99 terms are right, for every target; were they
    // not, there would be no finer h to offer.
    std::vector<int> finest(kMostHalvings, ']');
    finest.push_back(kKeyEnd);
    for (const int target : {'1', '2', '3', '4'}) {
        std::vector<int> keys = finest;
        keys.insert(keys.begin(), target);
        explorerPictures(keys);
        EXPECT_FALSE(std::any_of(recordedCalls().begin(), recordedCalls().end(),
                                 [](auto& c) {
                                     return c.op == GfxOp::drawText &&
                                            c.text.find("too coarse") != std::string::npos;
                                 }))
            << "target " << static_cast<char>(target);
    }
    ExplorerState state;
    state.shown.halvings = kMostHalvings;
    state.shown.terms = 99;
    EXPECT_EQ(coarseWarning(state.shown, CoefficientError{1.0, 99, 1.0}),
              "h = 0.003125 is too coarse for 99 terms");
    state.shown.terms = 1;
    state.shown.halvings = kFewestHalvings;
    EXPECT_EQ(coarseWarning(state.shown, CoefficientError{1.0, 1, 1.0}),
              "h = 0.2 is too coarse for 1 term: ] halves it");
}

// R takes the reference values at any h: the caption says so, the warning
// goes, the sum is the textbook's, and the CSV carries the values and the line.
TEST(ExplorerCoefficientsTest, RTakesTheExactCoefficients) {
    std::vector<int> keys = rights(39);  // past the warning's 37 at h = 0.05
    keys.insert(keys.begin(), 'r');
    keys.push_back('t');
    explorerPictures(keys);
    EXPECT_TRUE(drewText("exact coefficients: the reference values, not Simpson's"));
    EXPECT_FALSE(std::any_of(recordedCalls().begin(), recordedCalls().end(), [](auto& c) {
        return c.op == GfxOp::drawText && c.text.find("too coarse") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(recordedCalls().begin(), recordedCalls().end(), [](auto& c) {
        return c.op == GfxOp::drawText && c.text.rfind("S_40(t) = (4/pi) sin(pi t)", 0) == 0;
    }));
    ExplorerStart start;
    start.shown.exact = true;
    const std::string table = exportCoefficients(start, 3);
    EXPECT_EQ(table.substr(0, table.find('\n', table.find('\n') + 1)),
              "# exact coefficients: the reference values, not Simpson's\n"
              "k,a_k,b_k,a_k_reference,b_k_reference");
    EXPECT_NE(table.find("\n1,0,1.2732395447351"), std::string::npos) << table;
}

}  // namespace
