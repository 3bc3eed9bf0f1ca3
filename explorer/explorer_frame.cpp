#include "explorer/explorer_frame.h"

#include "explorer/explorer_overlays.h"
#include "explorer/explorer_texts.h"
#include "plot/series_frame.h"
#include "window/window.h"

namespace {

// A picture shown narrower than this is a phone's: over its plot the sum and
// a lesson's words would hide the curves, and the page shows them as text.
constexpr double kNarrowPictureCssPx = 600.0;

}  // namespace

FrameLines explorerFrameLines(const PlotFrame& window, const ExplorerState& state,
                              bool noSoundDevice) {
    const bool narrow = (window.right + 1) / pixelRatio() < kNarrowPictureCssPx;
    return FrameLines{noSoundDevice, state.notice, state.lessonLine, state.onPage && narrow};
}

void drawExplorerFrame(const PlotFrame& window, const ExplorerState& state, const ShownWork& work,
                       bool noSoundDevice) {
    const Shown& shown = state.shown;
    if (state.drawing.open) {
        applyShownLook(shown);
        drawDrawing(drawingFrame(work.frame), state.drawing, shown.interval, wordsOf(shown));
        return;
    }
    if (state.shapeDrawing.open) {
        applyShownLook(shown);
        drawShapeDrawing(shapeDrawingFrame(window), state.shapeDrawing, wordsOf(shown));
        return;
    }
    drawShownFrame(window, shown, work, phasorFraction(shown),
                   explorerFrameLines(window, state, noSoundDevice));
    if (state.entry.open) {
        drawEntry(window, state.entry, wordsOf(shown));
    }
    if (state.helpShown) {
        drawHelp(window, helpLines(wordsOf(state.shown), state.onPage));
    }
}
