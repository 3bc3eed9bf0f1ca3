/*
 * Paints one picture back to front on a cleared surface: axes, then curves, then captions, with
 * one caption edge shared by the first and last.
 */
#include "plot/series_scene.h"

#include "plot/axes.h"
#include "plot/captions.h"
#include "plot/scene.h"
#include "plot/series_curves.h"
#include "plot/series_frame.h"
#include "window/window.h"

void drawSeriesScene(const PlotFrame& frame, const SeriesScene& scene) {
    clearScreen();
    const SeriesChoice& choice = scene.choice;
    const int right = captionRightOf(frame, valueAxisColumn(frame, choice.interval));
    drawSeriesAxes(frame, choice.interval, captionBlock(scene.captionLines, right));
    // With a table, periodic and weights go unread: changing them alone alters no curve.
    if (scene.table != nullptr) {
        plotTabledCurves(frame, scene.series, *scene.table, scene.n, scene.dotSize);
    } else {
        plotSeriesCurves(frame, choice, scene.series, scene.n, scene.periodic, scene.weights,
                         scene.dotSize);
    }
    drawSeriesCaptions(scene.name, choice, scene.n, right, scene.words);
}
