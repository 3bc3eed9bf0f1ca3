// The plot frame that shows a series (series_choice.h), and the axes of an
// interval other than the demo's.
//
// Across: the interval's centre plus and minus two periods of the extension
// that the series converges to, so that the demo's [-1, 1] as a full series
// gives its -4 ... 4. Up: symmetric about 0, the demo's 3 where that holds
// the function on the interval and its partial sums' overshoot (by Gibbs at
// most 9 % of the largest jump, bounded by the function's range), else the
// next round size that does (4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40 ...).
// The four targets and the presets on [-1, 1] keep the demo's frame.
#pragma once

#include <string>
#include <vector>

#include "analysis/series_choice.h"
#include "plot/captions.h"
#include "plot/plot_frame.h"

// window: the frame over the whole window (scene.h), whose screen rectangle
// the result keeps.
PlotFrame seriesFrame(const PlotFrame& window, const SeriesChoice& choice);

// A series' frame with the demo's -3 ... 3 up, where a function is drawn
// with the pointer.
PlotFrame drawingFrame(const PlotFrame& seriesFrame);

// A value of t as an axis labels it: in halves of pi (with the font's pi)
// where the interval's ends are multiples of pi and the value is one, else
// as "%g" prints it.
std::string timeLabel(double value, bool inPi);

struct AxisTick {
    double value;
    std::string label;  // "%g", or a multiple of pi in the font's own pi
};

// The ticks across for the interval: at round values (1, 2 or 5 times a
// power of ten apart) or, for an interval typed in multiples of pi, at
// multiples of pi / 2 (or of pi, 2 pi ... where those would crowd), and at
// each end of the interval; as many as keep their labels, 8 pixels a
// character, from touching each other or the value axis.
std::vector<AxisTick> intervalTicks(const PlotFrame& frame, const Interval& interval);

// The column of the value axis: where t = 0, or at the interval's start where
// 0 is not in view.
int valueAxisColumn(const PlotFrame& frame, const Interval& interval);

// The axes as the demo's draws them (axes.h) for [-1, 1]; for any other
// interval, the value axis at valueAxisColumn with the demo's 20 ticks up,
// and intervalTicks across.
void drawSeriesAxes(const PlotFrame& frame, const Interval& interval, const CaptionBlock& captions);
