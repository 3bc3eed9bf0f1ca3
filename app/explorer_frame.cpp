/*
 * Draws one frame from the state and the work already done for it: the drawing's own screen while
 * a function is being drawn, otherwise the shown series, with the entry line over it and the help
 * over both.
 */
#include "app/explorer_frame.h"

#include "app/explorer_overlays.h"
#include "app/explorer_texts.h"
#include "plot/series_frame.h"
#include "show/frame.h"
#include "window/window.h"

void drawExplorerFrame(const PlotFrame& window, const ExplorerState& state, const ShownWork& work,
                       bool noSoundDevice) {
    const Shown& shown = state.shown;
    if (state.drawing.open) {
        applyShownLook(shown);
        drawDrawing(drawingFrame(work.frame), state.drawing, shown.interval);
        return;
    }
    drawShownFrame(window, shown, work, phasorFraction(shown),
                   FrameLines{noSoundDevice, state.notice, state.lessonLine});
    if (state.entry.open) {
        drawEntry(window, state.entry);
    }
    if (state.helpShown) {
        drawHelp(window, helpLines(state.onPage));
    }
}
