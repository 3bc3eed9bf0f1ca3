// One present of a changed frame in the real SDL window: delayMs(0) shows the
// picture and returns. The window shows only what changed since it last
// showed, so each round changes one pixel first, as every frame of the demo
// changes its picture. Needs a display (scripts/bench starts Xvfb when there
// is none).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "analysis/demo_series.h"
#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "plot/axes.h"
#include "plot/curves.h"
#include "window/window.h"

namespace {

void sdlPresentOfOneFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        state.SkipWithError("no display to present on");
        return;
    }
    openWindow(1024, 768, "present benchmark", 0, 0, false, true);
    const PlotFrame frame{-4.0, 4.0, -3.0, 3.0, 0, maxColumn(), 0, maxRow()};
    const FourierSeries series = demoSeries(0);
    drawAxes(frame);
    plotCurves(frame, series, 15);
    int round = 0;
    for (auto _ : state) {
        setPixel(0, 0, ++round % 2 == 0 ? 0 : 15);
        delayMs(0);
    }
    closeWindow(-2);
}
BENCHMARK(sdlPresentOfOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
