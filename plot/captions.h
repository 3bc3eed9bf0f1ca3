// The three caption lines of a frame, top left, in the drawing colour in force
// (15, left by drawAxes), at the text scale in force, its spacing
// growing with it: the target's name, the working interval, and the
// number of harmonics n.
//
// A line ends by the column `right`: one too long for it is cut and ends in
// "...", so that it never runs into the axes' labels or off the picture; its
// whole text still goes to the frame's words (describeText).
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "analysis/series_choice.h"
#include "i18n/words.h"
#include "plot/plot_frame.h"

inline constexpr int kCaptionsUnbounded = INT_MAX;

void drawCaptions(const std::string& name, int n, int right = kCaptionsUnbounded,
                  const Words& words = Words{});

// The same for a series of any choice: its interval as typed, and for a
// half-range series its kind, "Series working interval: [0,pi], sine series";
// for the demo's [-1, 1] as a full series the demo's three lines.
void drawSeriesCaptions(const std::string& name, const SeriesChoice& choice, int n, int right,
                        const Words& words = Words{});

// The three lines that drawSeriesCaptions draws, whole.
std::vector<std::string> seriesCaptionTexts(const std::string& name, const SeriesChoice& choice,
                                            int n, const Words& words = Words{});

// One more line under the same column and spacing: line 0 is the first caption.
void drawCaptionLine(int line, const std::string& text, int right = kCaptionsUnbounded);

// The last column a caption over the curves may reach: short of the y axis
// and its labels, which start at the axis, where the axis is in the frame
// right of the captions; else, and at a text scale above 1, the frame's
// right edge.
int captionRight(const PlotFrame& frame);

// The same for a value axis at column.
int captionRightOf(const PlotFrame& frame, int column);

// The top row of caption line `line`, at the text scale in force.
int captionRow(int line);

// Where caption lines are drawn: from the captions' column to right, and
// down to bottom, the last row of the last of them. An axis's label gives
// way where it would be drawn within it, or within a cell under it.
struct CaptionBlock {
    int right;
    int bottom;
};

// The block of lines caption lines, the demo's three among them, ending by right.
CaptionBlock captionBlock(int lines, int right);

// Whether a label of cells characters at (x, y) would be drawn over the block.
bool overCaptions(const CaptionBlock& block, int x, int y, int cells);

// How many characters fit between the captions' column and right.
int captionCells(int right);

// text as it fits between the captions' column and right: cut, ending in
// "...", where it is longer.
std::string fittedCaption(const std::string& text, int right);
