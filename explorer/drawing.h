// Drawing a function with the pointer over the working interval: one value for
// every screen column whose centre lies in [t0, t1], set from the pointer's
// row through the plot frame's inverse mapping. Pure: nothing here draws.
#pragma once

#include <string>
#include <vector>

#include "analysis/drawn_function.h"
#include "analysis/samples.h"
#include "plot/plot_frame.h"

struct Drawing {
    bool open = false;
    int firstColumn = 0;         // the column of values[0]
    std::vector<double> values;  // a value for each column, NaN where none is drawn
    bool pressed = false;        // the pointer is down
    int lastColumn = 0;          // where it was last, while down
    double lastValue = 0.0;
    std::string message;  // why the last Enter did not finish, or ""
};

// Opens the drawing afresh, nothing drawn, for the columns over [t0, t1].
void beginDrawing(Drawing& drawing, const PlotFrame& frame, double t0, double t1);

// The drawing moved onto the columns of frame to, over [t0, t1], from those
// of frame from (a window resized): each column takes the value of the
// column of from under its centre, or the nearest end's; a stroke under way
// ends.
void refitDrawing(Drawing& drawing, const PlotFrame& from, const PlotFrame& to, double t0,
                  double t1);

// values of the columns from fromFirst on frame from, as the columns over
// [t0, t1] on frame to take them, as refitDrawing moves them.
std::vector<double> valuesOnColumns(const PlotFrame& from, int fromFirst,
                                    const std::vector<double>& values, const PlotFrame& to,
                                    double t0, double t1);

// A pointer event (keys.h) at picture pixel (x, y). A press starts a stroke;
// each move while down sets the columns from the last position to this one
// on the straight line between them, so that a fast drag leaves no hole; a
// release ends it. A column drawn again takes the new value. True when a
// value changed.
bool drawPointer(Drawing& drawing, const PlotFrame& frame, int code, int x, int y);

// The drawing as samples: columns never drawn on the straight line between
// their drawn neighbours, held flat beyond the first and last drawn column,
// out to t0 and t1; columnValues gets each column's value. False, with a
// message, when fewer than two columns are drawn.
bool finishDrawing(const Drawing& drawing, const PlotFrame& frame, double t0, double t1,
                   Samples& samples, std::vector<double>& columnValues, std::string& error);

// The samples of a value for each column from firstColumn, out to t0 and t1.
Samples samplesOfColumns(const PlotFrame& frame, int firstColumn, const std::vector<double>& values,
                         double t0, double t1);
