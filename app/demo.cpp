#include "app/demo.h"

#include <string>
#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "app/captions.h"
#include "app/curves.h"
#include "gfx/window.h"
#include "plot/axes.h"
#include "plot/plot_frame.h"

namespace {

constexpr int kWindowWidth = 1024;  // pixels
constexpr int kWindowHeight = 768;  // pixels
constexpr const char* kWindowTitle = "Quorvane - Tessmarid";
constexpr int kWindowLeft = 0;  // pixels
constexpr int kWindowTop = 0;   // pixels

constexpr double kWorldXMin = -4.0;
constexpr double kWorldXMax = 4.0;
constexpr double kWorldYMin = -3.0;
constexpr double kWorldYMax = 3.0;

constexpr double kPeriod = 2.0;               // t units
constexpr double kOmega = 3.141592653589793;  // radians per t unit: 2 pi / kPeriod
constexpr double kIntervalStart = -1.0;
constexpr double kIntervalEnd = 1.0;
constexpr int kMaxTerms = 15;  // harmonics of the last frame of each target

constexpr int kFramePauseMs = 500;
constexpr int kCloseAllWindows = -2;

}  // namespace

int runDemo() {
    openWindow(kWindowWidth, kWindowHeight, kWindowTitle, kWindowLeft, kWindowTop, false, true);

    PlotFrame frame{kWorldXMin, kWorldXMax, kWorldYMin, kWorldYMax, 0, 0, 0, 0};
    frame.right = maxColumn();
    frame.bottom = maxRow();
    // Shows while the names are built and the first coefficients computed.
    drawAxes(frame);

    const std::vector<std::string> targetNames(kTargetDisplayNames.begin(),
                                               kTargetDisplayNames.end());
    FourierSeries series{};
    for (targetIndex = 0; targetIndex < kTargetCount; ++targetIndex) {
        series.t0 = kIntervalStart;
        series.t1 = kIntervalEnd;
        series.terms = kMaxTerms;
        series.period = kPeriod;
        series.omega = kOmega;
        computeCoefficients(series);
        for (int n = 1; n <= kMaxTerms; ++n) {
            clearScreen();
            drawAxes(frame);
            plotCurves(frame, series, n);
            drawCaptions(targetNames.at(targetIndex), n);
            delayMs(kFramePauseMs);
        }
    }

    waitKey();
    closeWindow(kCloseAllWindows);
    return 0;
}
