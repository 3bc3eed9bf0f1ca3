// One frame of the explorer, drawn from its state and what is worked out
// from it, and nothing else: the explorer draws every frame through this, and
// the export draws its frames through it too.
#pragma once

#include "analysis/convergence.h"
#include "analysis/curve_table.h"
#include "analysis/reference.h"
#include "analysis/series_choice.h"
#include "app/explorer_choice.h"
#include "app/explorer_view.h"
#include "plot/plot_frame.h"

// What the state's series gives (explorer_choice.h): its record, its
// coefficients up to kMaxHarmonics, and their reference values.
struct ShownSeries {
    SeriesChoice choice;
    ComputedSeries series;
    ReferenceCoefficients reference;
    PlotFrame frame{};        // the plot fitted to the series (series_frame.h)
    std::vector<Jump> jumps;  // of its extension (convergence.h)
    // The measures of S_1 ... S_99 with the state's weights, for the
    // convergence view: the caller's to fill while that view is shown.
    std::vector<Measures> convergence;
    // The curves' harmonics at the frame's samples while only the terms
    // change: the caller's to fill (prepareCurves); empty, the curves are
    // summed afresh.
    CurveTable curves;
};

// Fills shown's curve table for the state's frame, where its curves can come
// from one: unweighted, on the curves. Rebuilt only where the samples or the
// series' omega and origin moved, or the extension was switched.
void prepareCurves(const ExplorerState& state, ShownSeries& shown);

// The measures of the sum the state shows, with its weights.
Measures shownMeasures(const ExplorerState& state, const ShownSeries& shown);

// Works out shown's choice, coefficients, frame and jumps for the state's series,
// over the window's frame; its reference values are the caller's to find or
// keep (referenceOf, series_choice.h), since they do not change with h.
void showSeries(const ExplorerState& state, const FunctionLibrary& library, const PlotFrame& window,
                NodeHarmonics& harmonics, ShownSeries& shown);

// The view chosen, then what only the explorer adds: the curves are the
// demo's frame, with a warning where the quadrature is too coarse for them;
// the coefficients have the demo's captions and their largest error. Both
// give the panel width when it is not the demo's, the sound while it is on
// (or that there is no device for it), a notice such as a save's, the entry
// line and the help. While a function is drawn, the drawing instead.
void drawExplorerFrame(const PlotFrame& frame, const ExplorerState& state, const ShownSeries& shown,
                       bool noSoundDevice);

// The state's phasor view (state.view == ExplorerView::phasors) with the
// phasors at fraction (0 <= fraction < 1) of their period, as the explorer
// draws it at phasorStep = fraction * kPhasorSteps.
void drawPhasorFrame(const PlotFrame& window, const ExplorerState& state, const ShownSeries& shown,
                     double fraction);
