// What the demo and the explorer show alike: the window, the plot frame over
// it, the series' parameters, and one whole frame of the current target.
#pragma once

#include <string>

#include "analysis/fourier_series.h"
#include "i18n/words.h"
#include "plot/plot_frame.h"

inline constexpr const char* kWindowTitle = "Quorvane - Tessmarid";

inline constexpr int kSceneWidth = 1024;  // pixels: the demo's window
inline constexpr int kSceneHeight = 768;

// Opens the window, 1024 x 768 unless told, at (0, 0) and returns the plot
// frame over it (windowFrame); where it cannot open, that is told in the
// words' language.
PlotFrame openSceneWindow(int width = kSceneWidth, int height = kSceneHeight,
                          const Words& words = Words{});

// The plot frame over the whole picture as it is now: world -4 ... 4 by
// -3 ... 3, the screen from maxColumn and maxRow, asked once each, in that
// order.
PlotFrame windowFrame();

// The same over a picture of width x height pixels, without asking.
PlotFrame frameOfSize(int width, int height);

// Sets the series' scalar fields as for every target: the working interval
// [-1, 1], terms harmonics, period 2 and omega pi. The coefficients are left
// for computeCoefficients.
void beginTarget(FourierSeries& series, int terms);

// One frame, drawn from an empty surface: clearScreen, the axes, the two curves
// with n harmonics of the current target (periodic: its periodic extension,
// curves.h), and the captions naming it, short of the y axis's labels.
void drawScene(const PlotFrame& frame, const FourierSeries& series, const std::string& name, int n,
               bool periodic = false, const Words& words = Words{});
