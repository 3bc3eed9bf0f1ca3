// One frame of a record (shown.h), drawn from it and from what is worked out
// of it (work.h), and nothing else: the explorer draws every frame through
// this, and the export and lessons draw their frames through it too. Its
// caption lines are worked out first, as strings; then the view's row
// (views.h) draws its picture, and the lines go under the demo's three. The
// text is drawn at the record's scale, and the picture shown in its palette:
// the record, what is worked out and the window's frame are all it reads.
#pragma once

#include <string>
#include <vector>

#include "plot/plot_frame.h"
#include "show/shown.h"
#include "show/views.h"
#include "show/work.h"

// The lines a program adds under the record's own: its sound's state, a
// notice (cut to fit), and where a lesson stands.
struct FrameLines {
    bool noSoundDevice = false;
    std::string notice;
    std::string lesson;
    // The page shows the lesson's say line and the sum as its own text beside
    // a picture too small for them over the plot: the picture leaves them out.
    bool wordsBeside = false;
};

// The curves' dots at the record's size and the text's scale: they grow
// with the text, to at most 3 pixels.
int shownDotSize(const Shown& shown);

// The caption lines under the demo's three, in order, none of them "": a
// lesson's say line, h, the weights, the view's own, the measures, the sum
// written out in lines that end at right, the sound, the notice, the
// lesson's place.
std::vector<std::string> shownCaptions(const ViewRow& view, const ViewFrame& frame,
                                       const FrameLines& lines, int right);

// Every word the frame's captions would say at any size, whole, a line
// each: the demo's three, then the caption lines without the sum written out
// (the page shows it in a box of its own).
std::vector<std::string> shownWords(const Shown& shown, const ShownWork& work,
                                    const PlotFrame& window, const FrameLines& lines);

// The frame of the record's view, the phasors at fraction (0 <= fraction < 1)
// of their period.
void drawShownFrame(const PlotFrame& window, const Shown& shown, const ShownWork& work,
                    double fraction, const FrameLines& lines = FrameLines{});

// The same frame drawn by any view's row: the record's own view is the one
// drawShownFrame passes.
void drawViewFrame(const ViewRow& view, const ViewFrame& frame, const FrameLines& lines);

// The text's scale and the palette the record is shown in, for what is
// drawn next: every frame of the record, and what a program draws instead.
void applyShownLook(const Shown& shown);

// The phasors where the record's phasorStep puts them.
double phasorFraction(const Shown& shown);
