/*
 * Keeps a hand-drawn function as one value per pixel column, NaN marking a column not drawn yet.
 * beginDrawing lays out the columns and must come first, since strokes write only to columns that
 * exist. drawPointer fills them, refitDrawing carries them to another frame, and finishDrawing
 * closes the gaps in a copy, which samplesOfColumns turns into samples. The state lives in the
 * caller's Drawing, and the frame passed with it must be the one its columns were laid out on.
 */
#include "explorer/drawing.h"

#include <algorithm>
#include <cmath>

#include "i18n/words.h"
#include "window/keys.h"

namespace {

bool drawn(double value) {
    return !std::isnan(value);
}

// Sets the column's value, if the column is one of the drawing's.
bool setColumn(Drawing& drawing, int column, double value) {
    const int index = column - drawing.firstColumn;
    // A stroke may run outside the interval; those columns are skipped. True means that the column
    // exists, even if it already had this value.
    if (index < 0 || index >= static_cast<int>(drawing.values.size())) {
        return false;
    }
    drawing.values[static_cast<std::size_t>(index)] = value;
    return true;
}

}  // namespace

void beginDrawing(Drawing& drawing, const PlotFrame& frame, double t0, double t1) {
    drawing = Drawing{};
    drawing.open = true;
    int first = frame.left;
    while (first <= frame.right && worldXOfColumn(frame, first) < t0) {
        ++first;
    }
    // last starts at first, so there is at least one column however short the interval is.
    int last = first;
    while (last + 1 <= frame.right && worldXOfColumn(frame, last + 1) <= t1) {
        ++last;
    }
    drawing.firstColumn = first;
    drawing.values.assign(static_cast<std::size_t>(last - first + 1), std::nan(""));
}

std::vector<double> valuesOnColumns(const PlotFrame& from, int fromFirst,
                                    const std::vector<double>& values, const PlotFrame& to,
                                    double t0, double t1) {
    // Laying out a scratch drawing by beginDrawing's own rule makes the result line up with a
    // drawing opened on the same frame and interval.
    Drawing onTo;
    beginDrawing(onTo, to, t0, t1);
    if (values.empty()) {
        return onTo.values;
    }
    const long last = static_cast<long>(values.size()) - 1;
    for (std::size_t i = 0; i < onTo.values.size(); ++i) {
        const double t = worldXOfColumn(to, onTo.firstColumn + static_cast<int>(i));
        const double column = std::floor(toScreenX(from, t)) - fromFirst;
        // With fromFirst 10 and three values, a centre at 12.7 gives index 2, and one at 15.2
        // gives 5, clamped to 2. An undrawn column's NaN is copied too, so gaps stay gaps.
        const double index =
            std::isfinite(column) ? std::clamp(column, 0.0, static_cast<double>(last)) : 0.0;
        onTo.values[i] = values[static_cast<std::size_t>(index)];
    }
    return onTo.values;
}

void refitDrawing(Drawing& drawing, const PlotFrame& from, const PlotFrame& to, double t0,
                  double t1) {
    // beginDrawing wipes the drawing, so the old columns and message are read from this copy.
    const Drawing old = drawing;
    beginDrawing(drawing, to, t0, t1);
    drawing.values = valuesOnColumns(from, old.firstColumn, old.values, to, t0, t1);
    drawing.message = old.message;
}

bool drawPointer(Drawing& drawing, const PlotFrame& frame, int code, int x, int y) {
    // A drag that leaves the picture draws along its edge.
    const double value = worldYOfRow(frame, std::clamp(y, frame.top, frame.bottom));
    if (code == kPointerPress) {
        drawing.pressed = true;
        drawing.lastColumn = x;
        drawing.lastValue = value;
        return setColumn(drawing, x, value);
    }
    if (!drawing.pressed || (code != kPointerMove && code != kPointerRelease)) {
        return false;
    }
    bool changed = false;
    const int step = x >= drawing.lastColumn ? 1 : -1;
    const int span = std::abs(x - drawing.lastColumn);
    for (int i = 1; i <= span; ++i) {
        // From column 10 at 0 to column 14 at 2, columns 11 to 14 get 0.5, 1, 1.5 and 2; the
        // starting column was set by the event before.
        const double share = static_cast<double>(i) / span;
        // setColumn stands left of the || so that it runs for each column; after it, a true
        // changed would skip the call.
        changed = setColumn(drawing, drawing.lastColumn + step * i,
                            drawing.lastValue + (value - drawing.lastValue) * share) ||
                  changed;
    }
    // A purely vertical move has no columns to step through, but still gives its column the new
    // value.
    if (span == 0) {
        changed = setColumn(drawing, x, value);
    }
    drawing.lastColumn = x;
    drawing.lastValue = value;
    // A release has drawn its last stretch by now, and only then ends the stroke.
    drawing.pressed = code == kPointerMove;
    return changed;
}

bool finishDrawing(const Drawing& drawing, const PlotFrame& frame, double t0, double t1,
                   Samples& samples, std::vector<double>& columnValues, std::string& error) {
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < drawing.values.size(); ++i) {
        if (drawn(drawing.values[i])) {
            marked.push_back(i);
        }
    }
    if (marked.size() < 2) {
        error = toSay("draw at least two columns of f(t) first");
        return false;
    }
    std::vector<double> values = drawing.values;
    for (std::size_t m = 0; m + 1 < marked.size(); ++m) {
        const std::size_t from = marked[m];
        const std::size_t to = marked[m + 1];
        for (std::size_t i = from + 1; i < to; ++i) {
            // Between index 2 at 1 and index 6 at 3, indices 3, 4 and 5 become 1.5, 2 and 2.5.
            const double share = static_cast<double>(i - from) / static_cast<double>(to - from);
            values[i] = values[from] + (values[to] - values[from]) * share;
        }
    }
    for (std::size_t i = 0; i < marked.front(); ++i) {
        values[i] = values[marked.front()];
    }
    for (std::size_t i = marked.back() + 1; i < values.size(); ++i) {
        values[i] = values[marked.back()];
    }
    columnValues = values;
    samples = samplesOfColumns(frame, drawing.firstColumn, values, t0, t1);
    return true;
}

Samples samplesOfColumns(const PlotFrame& frame, int firstColumn, const std::vector<double>& values,
                         double t0, double t1) {
    Samples samples;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double t = worldXOfColumn(frame, firstColumn + static_cast<int>(i));
        // An end sample is added only where the first centre lies after t0, so a centre exactly on
        // t0 gives no second sample there; t1 is handled alike.
        if (i == 0 && t > t0) {
            samples.t.push_back(t0);
            samples.f.push_back(values[0]);
        }
        samples.t.push_back(t);
        samples.f.push_back(values[i]);
    }
    // Needs at least one value, as back() is undefined on an empty list.
    if (samples.t.back() < t1) {
        samples.t.push_back(t1);
        samples.f.push_back(values.back());
    }
    return samples;
}
