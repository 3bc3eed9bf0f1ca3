// One frame of the explorer: its record's frame (show/frame.h), with what only
// the explorer adds over it: the sound's state, a notice such as a save's,
// where a paused lesson stands, the entry line and the help. While a function
// is drawn, the drawing instead.
#pragma once

#include "explorer/explorer_view.h"
#include "plot/plot_frame.h"
#include "show/frame.h"
#include "show/work.h"

// The lines the explorer adds under the record's: the sound's state, the
// notice and the lesson's place; on a page, whether the picture is small
// enough for the page's text to stand for its say line and sum.
FrameLines explorerFrameLines(const PlotFrame& window, const ExplorerState& state,
                              bool noSoundDevice);

void drawExplorerFrame(const PlotFrame& window, const ExplorerState& state, const ShownWork& work,
                       bool noSoundDevice);
