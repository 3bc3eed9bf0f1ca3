#include "app/explorer_frame.h"

#include <string>

#include "app/explorer_overlays.h"
#include "app/explorer_texts.h"
#include "plot/captions.h"
#include "plot/coefficient_chart.h"
#include "plot/scene.h"
#include "window/window.h"

namespace {

constexpr int kPanelWidthCaptionLine = 3;  // under the demo's three

}  // namespace

void drawExplorerFrame(const PlotFrame& frame, const ExplorerState& state, const ShownSeries& shown,
                       bool noSoundDevice) {
    if (state.drawing.open) {
        drawDrawing(frame, state.drawing);
        return;
    }
    const std::string name = captionName(state);
    const FourierSeries& coefficients = shown.series.coefficients;
    const CoefficientError error = largestError(coefficients, shown.reference, state.terms);
    std::string viewLine;
    std::string referenceLine;
    // Over the curves the captions end short of the y axis's labels.
    int right = captionRight(frame);
    if (state.coefficientView) {
        clearScreen();
        drawCoefficientChart(frame, coefficients, shown.reference, state.terms);
        right = frame.right;
        drawCaptions(name, state.terms, right);
        viewLine = errorCaption(error, state.terms);
        referenceLine = referenceCaption(shown.reference);
    } else {
        drawSeriesScene(frame, shown.choice, shown.series, name, state.terms, state.periodic);
        viewLine = coarseWarning(state, error);
    }
    int line = kPanelWidthCaptionLine;
    for (const std::string& caption :
         {panelWidthCaption(state), viewLine, referenceLine, soundCaption(state, noSoundDevice),
          noticeShown(state.notice, captionCells(right))}) {
        if (!caption.empty()) {
            drawCaptionLine(line++, caption, right);
        }
    }
    if (state.entry.open) {
        drawEntry(frame, state.entry);
    }
    if (state.helpShown) {
        drawHelp(frame, helpLines(state.onPage));
    }
}
