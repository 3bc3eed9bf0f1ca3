#include "app/demo.h"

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

int runDemo() {
    const PlotFrame frame = openSceneWindow();
    // Shows while the names are built and the first coefficients computed.
    drawAxes(frame);

    const std::vector<std::string> targetNames(kTargetDisplayNames.begin(),
                                               kTargetDisplayNames.end());
    FourierSeries series{};
    for (targetIndex = 0; targetIndex < kTargetCount; ++targetIndex) {
        beginTarget(series, kMaxTerms);
        computeCoefficients(series);
        for (int n = 1; n <= kMaxTerms; ++n) {
            drawScene(frame, series, targetNames.at(targetIndex), n);
            delayMs(kFramePauseMs);
        }
    }

    waitKey();
    closeWindow(kCloseAllWindows);
    return 0;
}
