// The phasor view: on the left the chain of the sum's n phasors at one t,
// circles of radii A_k each turning at k omega from its phase, starting at
// a_0/2 (series_forms.h); on the right the wave the chain's tip has drawn
// over one period from the interval's start up to t, with the function in
// red over the whole period; a line from the tip to the wave. Both halves
// share one value axis, scaled so that the chain at its longest and the
// function's frame fit.
//
// Draws from an empty surface within the window's rectangle, under six
// caption lines, and leaves the drawing colour at 15 for the captions.
#pragma once

#include "analysis/series_choice.h"
#include "plot/plot_frame.h"

// The period of the extension, over which the phasors turn once: the
// interval's length for a full series, twice it for a half-range one.
double phasorPeriod(const SeriesChoice& choice);

// The t at fraction (0 <= fraction < 1) of the period from the interval's start.
double phasorTime(const SeriesChoice& choice, double fraction);

// series: the sum shown, weighted where it is; curves: the curves view's
// frame of the choice, whose value bound the wave keeps.
// dotSize: the wave's dots, squares of so many pixels.
// The top row of the wave's axes in window: captions end above it.
int phasorWaveTop(const PlotFrame& window);

void drawPhasorScene(const PlotFrame& window, const PlotFrame& curves, const SeriesChoice& choice,
                     const ComputedSeries& series, int n, double fraction, int dotSize = 1);
