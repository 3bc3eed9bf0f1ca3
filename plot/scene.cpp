#include "plot/scene.h"

#include "plot/axes.h"
#include "plot/captions.h"
#include "plot/curves.h"
#include "window/window.h"

namespace {

constexpr int kWindowLeft = 0;  // pixels
constexpr int kWindowTop = 0;   // pixels

// 8 by 6 units match a 4:3 picture: at 1024 x 768 a unit is about 128 pixels both ways.
constexpr double kWorldXMin = -4.0;
constexpr double kWorldXMax = 4.0;
constexpr double kWorldYMin = -3.0;
constexpr double kWorldYMax = 3.0;

// Period, omega and interval change together: the length 1 - (-1) is the period 2, and beginTarget
// copies each separately.
constexpr double kPeriod = 2.0;               // t units
constexpr double kOmega = 3.141592653589793;  // radians per t unit: 2 pi / kPeriod
constexpr double kIntervalStart = -1.0;
constexpr double kIntervalEnd = 1.0;

}  // namespace

PlotFrame openSceneWindow(int width, int height, const Words& words) {
    // TRANSLATORS: said when the programs cannot open their window; %s is why.
    setWindowWords({say(words, "cannot open a window: %s"), say(words, "no display found (%s)"),
                    say(words, "DISPLAY is not set"),
                    // TRANSLATORS: %s is the variable and its value, "DISPLAY :0".
                    say(words, "cannot reach %s"),
                    // TRANSLATORS: %s is a name of SDL's, such as "offscreen".
                    say(words, "only the '%s' video driver started")});
    openWindow(width, height, kWindowTitle, kWindowLeft, kWindowTop, false, true);
    return windowFrame();
}

PlotFrame windowFrame() {
    PlotFrame frame{kWorldXMin, kWorldXMax, kWorldYMin, kWorldYMax, 0, 0, 0, 0};
    frame.right = maxColumn();
    frame.bottom = maxRow();
    return frame;
}

PlotFrame frameOfSize(int width, int height) {
    // right and bottom are the last pixel's indices, so 1024 columns give 1023.
    return {kWorldXMin, kWorldXMax, kWorldYMin, kWorldYMax, 0, width - 1, 0, height - 1};
}

void beginTarget(FourierSeries& series, int terms) {
    series.t0 = kIntervalStart;
    series.t1 = kIntervalEnd;
    series.terms = terms;
    series.period = kPeriod;
    series.omega = kOmega;
}

void drawScene(const PlotFrame& frame, const FourierSeries& series, const std::string& name, int n,
               bool periodic, const Words& words) {
    clearScreen();
    drawAxes(frame);
    plotCurves(frame, series, n, periodic);
    drawCaptions(name, n, captionRight(frame), words);
}
