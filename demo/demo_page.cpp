#include "demo/demo_page.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/series_choice.h"
#include "analysis/targets.h"
#include "demo/demo.h"
#include "plot/axes.h"
#include "plot/captions.h"
#include "plot/scene.h"
#include "plot/series_scene.h"
#include "plot/text_scale.h"
#include "raster/text_layout.h"
#include "window/keys.h"
#include "window/window.h"

namespace {

constexpr int kMaxTerms = 15;  // harmonics of the last frame of each target
constexpr auto kFramePause = std::chrono::milliseconds(500);
constexpr int kCloseAllWindows = -2;
constexpr int kNoLimit = -1;  // waitTextFor's wait without a time limit

using Clock = std::chrono::steady_clock;

constexpr int kLargestDot = 3;  // pixels: the curves' dots grow with the text to this

// The frame of n harmonics of the current target, over the picture as it is
// now: the demo's scene as the explorer draws a series of any choice, whose
// axes' labels give way to larger text and whose dots grow with it, and
// which at the demo's own size and scale is the demo's frame.
void drawFrameShown(const FourierSeries& series, const std::string& name, int n,
                    const Words& words) {
    const PlotFrame frame = windowFrame();
    const int scale = pageTextScale(frame.right + 1, frame.bottom + 1, pixelRatio());
    setTextScale(scale);
    SeriesChoice choice;
    choice.function.builtin = targetIndex;
    const ComputedSeries computed{series, 0.0, SeriesKind::full};
    // Lines as tall as the words' tallest glyph, at every scale.
    std::string said;
    for (const std::string& line : seriesCaptionTexts(name, choice, n, words)) {
        said += line;
    }
    setTallTextLines(textHasTallGlyph(said.c_str()));
    drawSeriesScene(frame, {.choice = choice,
                            .series = computed,
                            .name = name,
                            .n = n,
                            .dotSize = std::min(scale, kLargestDot),
                            .words = words});
}

// Waits until the pause ends, drawing the frame again at each new size; keys
// pressed meanwhile are dropped, as the desktop's pause drops them.
void pauseShowing(const FourierSeries& series, const std::string& name, int n, const Words& words) {
    const Clock::time_point end = Clock::now() + kFramePause;
    std::string typed;
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
        if (waitTextFor(static_cast<int>(left.count()), typed) == kWindowResized) {
            drawFrameShown(series, name, n, words);
        }
    }
}

}  // namespace

int runDemoAtShownSize(const Words& words) {
    const PlotFrame opened = openSceneWindow();
    drawAxes(opened);
    followWindowSize();

    const std::vector<std::string> targetNames = demoTargetNames(words);
    FourierSeries series{};
    for (targetIndex = 0; targetIndex < kTargetCount; ++targetIndex) {
        beginTarget(series, kMaxTerms);
        computeCoefficients(series);
        for (int n = 1; n <= kMaxTerms; ++n) {
            drawFrameShown(series, targetNames.at(targetIndex), n, words);
            pauseShowing(series, targetNames.at(targetIndex), n, words);
        }
    }

    // The last frame stays, at every size, until a key.
    targetIndex = kTargetCount - 1;
    std::string typed;
    while (waitTextFor(kNoLimit, typed) == kWindowResized) {
        drawFrameShown(series, targetNames.back(), kMaxTerms, words);
    }
    closeWindow(kCloseAllWindows);
    return 0;
}
