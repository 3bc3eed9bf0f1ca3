#include "demo/demo.h"

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "plot/axes.h"
#include "plot/plot_frame.h"
#include "plot/scene.h"
#include "window/window.h"

namespace {

constexpr int kMaxTerms = 15;  // harmonics of the last frame of each target
constexpr int kFramePauseMs = 500;
constexpr int kCloseAllWindows = -2;

}  // namespace

std::string demoTargetName(const Words& words, std::uint32_t index) {
    return index == 0 ? say(words, "Step Function") : kTargetDisplayNames.at(index);
}

std::vector<std::string> demoTargetNames(const Words& words) {
    std::vector<std::string> names;
    for (std::uint32_t index = 0; index < kTargetCount; ++index) {
        names.push_back(demoTargetName(words, index));
    }
    return names;
}

int runDemo(const Words& words) {
    const PlotFrame frame = openSceneWindow(kSceneWidth, kSceneHeight, words);
    // Shows while the names are built and the first coefficients computed.
    drawAxes(frame);

    // At its own scale, 1, the demo's lines are far enough apart for tall glyphs.
    const std::vector<std::string> targetNames = demoTargetNames(words);
    FourierSeries series{};
    for (targetIndex = 0; targetIndex < kTargetCount; ++targetIndex) {
        beginTarget(series, kMaxTerms);
        computeCoefficients(series);
        for (int n = 1; n <= kMaxTerms; ++n) {
            drawScene(frame, series, targetNames.at(targetIndex), n, false, words);
            delayMs(kFramePauseMs);
        }
    }

    waitKey();
    closeWindow(kCloseAllWindows);
    return 0;
}
