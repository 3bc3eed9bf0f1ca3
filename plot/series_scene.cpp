#include "plot/axes.h"
#include "plot/captions.h"
#include "plot/curves.h"
#include "plot/scene.h"
#include "window/window.h"

void drawSeriesScene(const PlotFrame& frame, const SeriesChoice& choice,
                     const ComputedSeries& series, const std::string& name, int n, bool periodic) {
    clearScreen();
    drawAxes(frame);
    plotSeriesCurves(frame, choice, series, n, periodic);
    drawCaptions(name, n, captionRight(frame));
}
