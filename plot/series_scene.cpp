/*
 * Composes one frame of a series from the axes, curves and captions, clearing the surface first.
 */
#include "plot/series_scene.h"

#include "plot/axes.h"
#include "plot/captions.h"
#include "plot/scene.h"
#include "plot/series_curves.h"
#include "plot/series_frame.h"
#include "window/window.h"

void drawSeriesScene(const PlotFrame& frame, const SeriesChoice& choice,
                     const ComputedSeries& series, const std::string& name, int n, bool periodic,
                     Weights weights, int dotSize, const CurveTable* table, int captionLines,
                     const Words& words) {
    clearScreen();
    // Found once from the value axis's column, so that the axis labels and the captions keep to
    // the same right edge.
    const int right = captionRightOf(frame, valueAxisColumn(frame, choice.interval));
    drawSeriesAxes(frame, choice.interval, captionBlock(captionLines, right));
    // A table overrides periodic and weights: its targets already hold the function or its
    // extension.
    if (table != nullptr) {
        plotTabledCurves(frame, series, *table, n, dotSize);
    } else {
        plotSeriesCurves(frame, choice, series, n, periodic, weights, dotSize);
    }
    drawSeriesCaptions(name, choice, n, right, words);
}
