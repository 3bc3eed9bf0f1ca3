// What the explorer draws over the frame: the help box, and the entry line
// where a formula is typed.
#pragma once

#include <string>
#include <vector>

#include "explorer/explorer_view.h"
#include "i18n/words.h"
#include "plot/plot_frame.h"

// A box in the middle of the frame, over the plot, with the help's lines.
void drawHelp(const PlotFrame& frame, const std::vector<std::string>& lines);

// The drawing's frame: the axes, the edges of the interval in grey, a caption
// line saying what to do over it (and why the last Enter failed), and what
// has been drawn, a pixel a column in colour 12.
void drawDrawing(const PlotFrame& frame, const Drawing& drawing, const Interval& interval,
                 const Words& words);

// The shape drawn so far over the drawing's world (shape_drawing.h): each
// stroke, and in grey the straight line that will close it, under the
// caption lines that say what to do and why the last Enter did not finish.
void drawShapeDrawing(const PlotFrame& frame, const ShapeDrawing& drawing, const Words& words);

// A band across the bottom of the frame: "f(t) = " (or for the interval
// "interval: ") and the entry's text with
// its cursor, and under it, after a failed Enter, a mark under the error's
// column and the error. A text too long for the band scrolls to the cursor.
// From kEntryCountFrom characters on, the error's line ends in the text's
// length against the limit, as "187/200".
void drawEntry(const PlotFrame& frame, const FormulaEntry& entry, const Words& words);
