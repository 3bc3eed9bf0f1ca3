// One frame of the curves for the series of any choice (series_choice.h), as
// the demo's scene (scene.h) draws its own: the axes of its interval, its
// two curves and the captions naming it.
#pragma once

#include <string>

#include "analysis/convergence.h"
#include "analysis/curve_table.h"
#include "analysis/series_choice.h"
#include "i18n/words.h"
#include "plot/plot_frame.h"

// What one frame of a series' curves shows: its partial sum of n terms with
// its weights, the target named name (as a periodic extension where asked),
// its dots dotSize pixels square; with a table (series_curves.h's
// plotTabledCurves), the curves come from it. The axes' labels give way to
// captionLines caption lines (captions.h), in the words' language.
struct SeriesScene {
    const SeriesChoice& choice;
    const ComputedSeries& series;
    std::string name;
    int n = 1;
    bool periodic = false;
    Weights weights = Weights::none;
    int dotSize = 1;
    const CurveTable* table = nullptr;
    int captionLines = 3;
    Words words = Words{};
};

// Drawn from an empty surface.
void drawSeriesScene(const PlotFrame& frame, const SeriesScene& scene);
