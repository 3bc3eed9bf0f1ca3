// Samples as the programs take them: from a file, the explorer starting on
// them, and their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/choices.h"
#include "analysis/samples.h"
#include "explorer/explorer_state.h"
#include "explorer/explorer_texts.h"
#include "plot/scene.h"
#include "plot/series_scene.h"
#include "shown_pictures.h"
#include "starts/samples_file.h"

namespace {

// Takes both lists by value and moves them in, so a test can write them inline. f[i] is the value
// at t[i], so the two lists need the same length.
Samples samplesOf(std::vector<double> t, std::vector<double> f) {
    return Samples{std::move(t), std::move(f)};
}

// Samples of abs(t) draw the formula's frames, pixel for pixel.
TEST(SamplesFileTest, SamplesOfAbsDrawTheFormulasFrames) {
    // The corner of abs(t) at 0 is itself a sample, so straight lines between neighbouring samples
    // are abs(t) exactly, for example 0.25 at t = 0.25. Without a point at 0 the peak would be cut
    // off and the pixels could not agree.
    const SeriesChoice sampled =
        samplesChoice(samplesOf({-1, -0.5, 0, 0.5, 1}, {1, 0.5, 0, 0.5, 1}));
    // Outside [-1,1] the formula gives 0/0, which is no number, just as the samples say nothing
    // beyond their two ends.
    const SeriesChoice typed = formulaChoice("abs(t) <= 1 ? abs(t) : 0/0");
    resetHeadless();
    const PlotFrame frame = openSceneWindow();
    NodeHarmonics cache;
    ComputedSeries ofSamples;
    ComputedSeries ofFormula;
    // Both series are computed once up to kMaxHarmonics, so the loop below can draw each n from
    // the same coefficients.
    computeSeries(sampled, kMaxHarmonics, cache, ofSamples);
    computeSeries(typed, kMaxHarmonics, cache, ofFormula);
    for (const int n : {1, 7, 15, 99}) {
        drawSeriesScene(frame, {.choice = sampled, .series = ofSamples, .name = "abs", .n = n});
        // A copy, not a reference: the second drawing goes to the same headless surface and would
        // otherwise be compared with itself.
        const std::vector<std::uint8_t> pixels = headlessSurface().pixels;
        drawSeriesScene(frame, {.choice = typed, .series = ofFormula, .name = "abs", .n = n});
        ASSERT_EQ(pixels, headlessSurface().pixels) << n << " terms";
    }
}

TEST(SamplesFileTest, AFileThatCannotBeReadIsToldWithItsPathAndWhy) {
    const std::string dir = std::filesystem::path(::testing::TempDir()).string();
    // The second path does exist, since it is the tests' own folder, so it reaches a different
    // reason than the missing file does.
    for (const auto& [path, why] :
         {std::pair{std::string("/nonexistent/samples.csv"), std::string("there is no such file")},
          std::pair{dir, std::string("it is a folder, not a file")}}) {
        Samples samples;
        std::string error;
        EXPECT_FALSE(readSamplesArgument(path, Interval{}, samples, error));
        EXPECT_EQ(error, "--samples " + path + ": " + why);
    }
    // The caption keeps the file name alone, with its ending, and drops the folders before it.
    EXPECT_EQ(samplesCaption("/data/scope/run-3.csv"), "samples of run-3.csv");
}

TEST(SamplesFileTest, TheExplorerStartsOnSamplesAndUpAndDownReachThem) {
    ExplorerStart start;
    start.samples = samplesOf({-1, 1}, {0.5, 0.5});
    start.shown.sampledName = "samples of flat.csv";
    start.shown.target = kSampledTarget;
    resetHeadless();
    // Recording has to be on before the run, because drew() below counts the recorded drawText
    // calls.
    setRecording(true);
    setHeadlessKeys({kKeyUp, kKeyDown});
    runExplorer(start);
    const auto drew = [](const std::string& text) {
        return std::count_if(recordedCalls().begin(), recordedCalls().end(),
                             [&text](const GfxCall& call) {
                                 return call.op == GfxOp::drawText && call.text == text;
                             });
    };
    EXPECT_EQ(drew("f(t) = samples of flat.csv"), 2) << "at start, and after Up and Down";
    EXPECT_EQ(drew("f(t) = Step Function"), 1) << "Up goes round to the step";
    // A state filled in by hand, without a run. The digest must be set here because both file
    // names are built from it.
    ExplorerState state;
    state.shown.sampledName = "samples of flat.csv";
    state.shown.target = kSampledTarget;
    state.shown.samplesDigest = samplesDigest(start.samples);
    EXPECT_EQ(snapshotName(state.shown),
              "fourier-samples-" + samplesDigest(start.samples) + "-01.png");
    EXPECT_EQ(samplesFileName(state.shown),
              "fourier-samples-" + samplesDigest(start.samples) + ".csv");
    EXPECT_TRUE(offersTarget(state.shown, kSampledTarget));
    EXPECT_FALSE(offersTarget(state.shown, kOwnTarget)) << "no typed function yet";
    EXPECT_EQ(applyKey(state, kKeyDown), ExplorerEffect::recompute);
    // Down from the samples would reach the typed function next. As there is none, it is skipped
    // and the last preset is shown.
    EXPECT_EQ(state.shown.target, kFirstPreset + kPresets.size() - 1) << "past the missing own one";
}

}  // namespace
