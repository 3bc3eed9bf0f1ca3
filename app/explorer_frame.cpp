#include "app/explorer_frame.h"

#include <string>

#include "app/explorer_overlays.h"
#include "app/explorer_texts.h"
#include "plot/captions.h"
#include "plot/coefficient_chart.h"
#include "plot/scene.h"
#include "plot/series_frame.h"
#include "window/window.h"

namespace {

constexpr int kPanelWidthCaptionLine = 3;  // under the demo's three

}  // namespace

void drawExplorerFrame(const PlotFrame& window, const ExplorerState& state,
                       const ShownSeries& shown, bool noSoundDevice) {
    const PlotFrame& frame = shown.frame;
    if (state.drawing.open) {
        drawDrawing(drawingFrame(frame), state.drawing, state.interval);
        return;
    }
    const std::string name = captionName(state);
    const FourierSeries& coefficients = shown.series.coefficients;
    const CoefficientError error = largestError(coefficients, shown.reference, state.terms);
    std::string viewLine;
    std::string referenceLine;
    // Over the curves the captions end short of the y axis's labels.
    int right = captionRightOf(frame, valueAxisColumn(frame, shown.choice.interval));
    if (state.coefficientView) {
        clearScreen();
        drawCoefficientChart(window, coefficients, shown.reference, state.terms);
        right = window.right;
        drawSeriesCaptions(name, shown.choice, state.terms, right);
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
        drawEntry(window, state.entry);
    }
    if (state.helpShown) {
        drawHelp(window, helpLines(state.onPage));
    }
}

void showSeries(const ExplorerState& state, const FunctionLibrary& library, const PlotFrame& window,
                NodeHarmonics& harmonics, ShownSeries& shown) {
    shown.choice = choiceOf(state, library);
    computeSeries(shown.choice, kMaxHarmonics, harmonics, shown.series);
    shown.frame = seriesFrame(window, shown.choice);
}
