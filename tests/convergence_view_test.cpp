// Convergence in the explorer and the export: the convergence view against a
// stored picture, smoothing in the curve, the sound and the coefficient
// view, the measures' line, and --convergence's table against the sums of
// the coefficients as computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/convergence.h"
#include "analysis/demo_series.h"
#include "analysis/tone.h"
#include "export/export.h"
#include "files/png_file.h"
#include "shown_pictures.h"
#include "window/headless.h"
#include "window/keys.h"

namespace {

constexpr int kWeightedColour = 11;

std::vector<int> rights(int count) {
    return std::vector<int>(static_cast<std::size_t>(count), kKeyRight);
}

int pixelsOf(const Surface& picture, int colour) {
    return static_cast<int>(std::count(picture.pixels.begin(), picture.pixels.end(),
                                       static_cast<std::uint8_t>(colour)));
}

TEST(ConvergenceViewTest, TheStepsErrorsAgainstNAgainstTheirFixture) {
    const std::vector<Surface> shown = picturesFrom(concat(rights(14), {'v'}));
    expectFixture(shown.back(), "convergence-step-15.png");
    // At h = 0.05 the quadrature's error takes over past about 30 terms: the
    // slope over 15 ... 99 says so.
    EXPECT_TRUE(drewText("L2 error ~ n^1.53"));
    // At the finest h the step's error falls as n^-1/2.
    picturesFrom(concat({']', ']', ']', ']'}, {'v'}));
    EXPECT_TRUE(drewText("L2 error ~ n^-0.49"));
    // V again, and C, leave it: three views of one state.
    const std::vector<Surface> back = picturesFrom(concat(rights(14), {'v', 'c', 'v', 'v'}));
    EXPECT_EQ(back.back().pixels, back[14].pixels);
}

// The same picture drawn from the record alone, as the export draws it.
TEST(ConvergenceViewTest, TheSameFixtureDrawnFromTheRecord) {
    Shown shown;
    shown.terms = 15;
    shown.view = ExplorerView::convergence;
    expectFixture(pictureOf(shown), "convergence-step-15.png");
}

// Where the function jumps, V plots the overshoot too, with the limits its
// sums tend to for the weights; a continuous function has no such panel.
TEST(ConvergenceViewTest, TheOvershootPanelAndItsLimits) {
    constexpr int kLimitColour = 13;
    const struct {
        std::uint32_t target;  // a preset or a built-in
        Weights weights;
        const char* legend;  // "" for no panel
    } cases[] = {
        {0, Weights::none, "overshoot % (cyan); dashed: Wilbraham-Gibbs limit 8.949%"},
        {0, Weights::lanczos, "overshoot % (cyan); dashed: Gibbs 8.949%, Lanczos about 1.2%"},
        {0, Weights::fejer, "overshoot % (cyan) against n"},
        {kFirstPreset, Weights::none, ""},  // the triangle
    };
    for (const auto& c : cases) {
        Shown shown;
        shown.target = c.target;
        shown.weights = c.weights;
        shown.terms = 15;
        shown.view = ExplorerView::convergence;
        const Surface picture = pictureOf(shown);
        const bool panel = *c.legend != '\0';
        EXPECT_EQ(drewText(c.legend), panel) << c.legend;
        EXPECT_EQ(pixelsOf(picture, kLimitColour) > 0, panel && c.weights != Weights::fejer)
            << "the dashed limits, target " << c.target;
        EXPECT_EQ(drewText("0%"), panel) << "target " << c.target;
    }
}

// G goes round the weights, in the caption, the curve, the coefficient view
// and the sound; M shows the measures of the sum as it is shown.
TEST(ConvergenceViewTest, SmoothingAndTheMeasuresLine) {
    const std::vector<Surface> shown =
        picturesFrom(concat(rights(14), {'m', 'g', 'g', 'g', 'c', 'g', 'c', 'g', 'g'}));
    // At h = 0.05 the sum shown is not the textbook's: its a_k carry the
    // step's value -1 at the node t = 0 (9.01 % with exact coefficients).
    EXPECT_TRUE(drewText("overshoot 10.5% at t = 0.0536   L2 error 0.166   energy 97.3%"));
    EXPECT_TRUE(drewText("Lanczos sigma factors"));
    EXPECT_TRUE(drewText("Fejer means"));
    EXPECT_TRUE(drewText("overshoot 0%   L2 error 0.227   energy 94.9%"))
        << "Fejer's means never pass the jump";
    EXPECT_NE(shown[16].pixels, shown[15].pixels) << "the smoothed curve";
    EXPECT_EQ(shown[18].pixels, shown[15].pixels) << "round again to none";
    EXPECT_EQ(pixelsOf(shown[19], kWeightedColour), 0) << "no weights, no weighted values";
    EXPECT_GT(pixelsOf(shown[20], kWeightedColour), 0) << "the weighted values beside";

    resetHeadless();
    setHeadlessKeys(concat(rights(4), {'g', 'a'}));
    runExplorer();
    const std::vector<PlayedTone>& tones = playedTones();
    ASSERT_FALSE(tones.empty());
    // The weighted sum's tone, scaled as any tone is to its own peak.
    FourierSeries weighted = demoSeries(0, kMaxHarmonics);
    for (int k = 1; k <= 5; ++k) {
        weighted.a[k] *= weightOf(Weights::lanczos, k, 5);
        weighted.b[k] *= weightOf(Weights::lanczos, k, 5);
    }
    EXPECT_EQ(tones.back().sines, toneOf(weighted, 5).sines);
    EXPECT_NE(tones.back().sines, toneOf(demoSeries(0, kMaxHarmonics), 5).sines);
}

// What the measures share is worked out once for a series, and the 99 sums'
// measures once for its weights: a change of the terms or the weights keeps
// the first, of the terms the second, and a new h makes both afresh. Each
// part is marked and looked for after the change.
TEST(ConvergenceViewTest, TheMeasuresAreWorkedOutOnlyWhereTheirPartsChanged) {
    constexpr double kMark = -7.0;
    const auto mark = [](ShownWork& work) {
        work.measureBasis->energy = kMark;
        work.convergence[0].l2Error = kMark;
    };
    resetHeadless();
    const PlotFrame window = openSceneWindow();
    const FunctionLibrary library = presetLibrary();
    Shown shown;
    shown.view = ExplorerView::convergence;
    ShownWork work;
    workOut(shown, library, window, work);
    ASSERT_TRUE(work.measureBasis.has_value());
    ASSERT_EQ(work.convergence.size(), static_cast<std::size_t>(kMaxHarmonics));
    const struct {
        const char* change;
        void (*apply)(Shown&);
        bool basisKept;
        bool tableKept;
    } kChanges[] = {
        {"more terms", [](Shown& s) { s.terms = 40; }, true, true},
        {"the measures' line", [](Shown& s) { s.measuresShown = true; }, true, true},
        {"Lanczos' weights", [](Shown& s) { s.weights = Weights::lanczos; }, true, false},
        {"a finer h", [](Shown& s) { s.halvings = 1; }, false, false},
        {"another function", [](Shown& s) { s.target = 2; }, false, false},
    };
    for (const auto& c : kChanges) {
        mark(work);
        c.apply(shown);
        workOut(shown, library, window, work);
        EXPECT_EQ(work.measureBasis->energy == kMark, c.basisKept) << c.change;
        EXPECT_EQ(work.convergence[0].l2Error == kMark, c.tableKept) << c.change;
    }
    // The live line's measures come from the same basis as the table's.
    shown.terms = 12;
    workOut(shown, library, window, work);
    const Measures line = shownMeasures(shown, work);
    EXPECT_EQ(line.l2Error, work.convergence[11].l2Error);
    EXPECT_EQ(line.maxError, work.convergence[11].maxError);
}

// --convergence measures the sums of the coefficients as they are computed,
// at the h given.
TEST(ConvergenceViewTest, TheExportsTableIsTheComputedSumsMeasures) {
    for (const int halvings : {0, 2}) {
        ExplorerStart start;
        start.shown.halvings = halvings;
        std::istringstream table(exportConvergence(start, 20));
        std::string line;
        std::getline(table, line);
        EXPECT_EQ(line, "n,overshoot_percent,l2_error,energy_percent,max_error");
        targetIndex = 0;
        FourierSeries demo = demoSeries(0, kMaxHarmonics);
        computeCoefficients(demo, std::ldexp(kSimpsonPanelWidth, -halvings));
        ComputedSeries series;
        series.coefficients = demo;
        const SeriesChoice step;
        const std::vector<Jump> jumps = jumpsOf(step);
        for (int n = 1; n <= 20; ++n) {
            ASSERT_TRUE(std::getline(table, line));
            const Measures m = measuresOf(step, series, jumps, n, Weights::none);
            char expected[200];
            std::snprintf(expected, sizeof expected, "%d,%.17g,%.17g,%.17g,%.17g", n,
                          m.overshootPercent, m.l2Error, m.energyPercent, m.maxError);
            EXPECT_EQ(line, expected) << "halvings " << halvings;
        }
        EXPECT_FALSE(std::getline(table, line)) << "n = 1 ... 20";
    }
    targetIndex = 0;
}

// --coefficients with weights adds the values the weighted sum uses; without,
// the table is as it always was.
TEST(ConvergenceViewTest, TheCoefficientsTableCarriesTheWeightedValues) {
    ExplorerStart start;
    start.shown.weights = Weights::fejer;
    std::istringstream table(exportCoefficients(start, 4));
    std::string line;
    std::getline(table, line);
    EXPECT_EQ(line, "k,a_k,b_k,a_k_reference,b_k_reference,a_k_weighted,b_k_weighted");
    const FourierSeries demo = demoSeries(0, 4);
    for (int k = 0; k <= 4; ++k) {
        ASSERT_TRUE(std::getline(table, line));
        const double w = k == 0 ? 1.0 : 1.0 - k / 5.0;
        char tail[100];
        std::snprintf(tail, sizeof tail, ",%.17g,%.17g", w * demo.a[k],
                      k == 0 ? 0.0 : w * demo.b[k]);
        EXPECT_EQ(line.substr(line.size() - std::strlen(tail)), tail) << "k = " << k;
    }
    start.shown.weights = Weights::none;
    EXPECT_EQ(exportCoefficients(start, 4).substr(0, 38),
              "k,a_k,b_k,a_k_reference,b_k_reference\n");
}

}  // namespace
