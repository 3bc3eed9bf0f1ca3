#include "app/explorer_frame.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/written_sum.h"
#include "app/explorer_overlays.h"
#include "app/explorer_texts.h"
#include "plot/captions.h"
#include "plot/coefficient_chart.h"
#include "plot/convergence_chart.h"
#include "plot/curves.h"
#include "plot/phasor_scene.h"
#include "plot/scene.h"
#include "plot/series_frame.h"
#include "window/window.h"

namespace {

constexpr int kPanelWidthCaptionLine = 3;  // under the demo's three
constexpr int kSlopeFrom = 15;             // the n from which the error's slope is fitted
constexpr int kLargestDot = 3;             // pixels: the curves' dots grow with the text to this

// fraction: where the phasors are in their period, in the phasor view.
void drawFrame(const PlotFrame& window, const ExplorerState& state, const ShownSeries& shown,
               bool noSoundDevice, double fraction) {
    const PlotFrame& frame = shown.frame;
    const int dotSize = std::max(state.dotSize, std::min(textScale(), kLargestDot));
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
    const ComputedSeries weighted = weightedSeries(shown.series, state.terms, state.weights);
    if (state.view == ExplorerView::convergence) {
        clearScreen();
        drawConvergenceChart(window, shown.convergence, state.terms);
        right = window.right;
        drawSeriesCaptions(name, shown.choice, state.terms, right);
        viewLine = slopeCaption(l2Slope(shown.convergence, kSlopeFrom, kMaxHarmonics));
    } else if (state.view == ExplorerView::coefficients) {
        clearScreen();
        std::vector<double> weights;
        if (state.weights != Weights::none) {
            for (int k = 0; k <= state.terms; ++k) {
                weights.push_back(weightOf(state.weights, k, state.terms));
            }
        }
        drawCoefficientChart(window, coefficients, shown.reference, state.terms, weights,
                             state.form);
        right = window.right;
        drawSeriesCaptions(name, shown.choice, state.terms, right);
        viewLine = errorCaption(error, state.terms);
        referenceLine = referenceCaption(shown.reference);
    } else if (state.view == ExplorerView::phasors) {
        drawPhasorScene(window, frame, shown.choice, weighted, state.terms, fraction, dotSize);
        right = window.right;
        drawSeriesCaptions(name, shown.choice, state.terms, right);
        viewLine = phasorCaption(phasorTime(shown.choice, fraction));
    } else {
        const CurveTable& table = shown.curves;
        const bool tabled = state.weights == Weights::none && table.harmonics >= state.terms &&
                            table.periodic == state.periodic && !table.t.empty();
        drawSeriesScene(frame, shown.choice, shown.series, name, state.terms, state.periodic,
                        state.weights, dotSize, tabled ? &table : nullptr);
        viewLine = coarseWarning(state, error);
    }
    const std::string measures =
        state.measuresShown ? measuresLine(shownMeasures(state, shown)) : "";
    // A lesson's say line comes first, under the demo's three.
    std::vector<std::string> captions{state.lessonSay,
                                      panelWidthCaption(state),
                                      weightsCaption(state.weights),
                                      viewLine,
                                      referenceLine,
                                      measures};
    if (state.sumWritten) {
        const std::string sum = writtenSum(weighted, state.terms, state.form, false);
        const std::vector<std::string> lines = sumLines(sum, captionCells(right));
        captions.insert(captions.end(), lines.begin(), lines.end());
    }
    captions.push_back(soundCaption(state, noSoundDevice));
    captions.push_back(noticeShown(state.notice, captionCells(right)));
    captions.push_back(state.lessonLine);
    int line = kPanelWidthCaptionLine;
    for (const std::string& caption : captions) {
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

}  // namespace

void drawExplorerFrame(const PlotFrame& window, const ExplorerState& state,
                       const ShownSeries& shown, bool noSoundDevice) {
    drawFrame(window, state, shown, noSoundDevice,
              static_cast<double>(state.phasorStep) / kPhasorSteps);
}

void drawPhasorFrame(const PlotFrame& window, const ExplorerState& state, const ShownSeries& shown,
                     double fraction) {
    drawFrame(window, state, shown, false, fraction);
}

Measures shownMeasures(const ExplorerState& state, const ShownSeries& shown) {
    return measuresOf(shown.choice, shown.series, shown.jumps, state.terms, state.weights);
}

void showSeries(const ExplorerState& state, const FunctionLibrary& library, const PlotFrame& window,
                NodeHarmonics& harmonics, ShownSeries& shown) {
    shown.choice = choiceOf(state, library);
    computeSeries(shown.choice, kMaxHarmonics, harmonics, shown.series);
    shown.frame = seriesFrame(window, shown.choice);
    shown.jumps = jumpsOf(shown.choice);
    shown.convergence.clear();
    shown.curves = CurveTable{};  // its targets are the function's
}

void prepareCurves(const ExplorerState& state, ShownSeries& shown) {
    if (state.view != ExplorerView::curves || state.weights != Weights::none ||
        state.drawing.open) {
        return;
    }
    CurveTable& table = shown.curves;
    std::vector<double> samples = curveSamples(shown.frame);
    if (table.t.empty() || !curveTableFits(table, samples, shown.series)) {
        startCurveTable(table, std::move(samples), shown.series);
        table.periodic = !state.periodic;  // the targets are still to fill
    }
    if (table.periodic != state.periodic || table.targets.size() != table.t.size()) {
        table.targets.clear();
        for (const double x : table.t) {
            table.targets.push_back(state.periodic ? extensionValue(shown.choice, x)
                                                   : functionValue(shown.choice.function, x));
        }
        table.periodic = state.periodic;
    }
    extendCurveTable(table, state.terms);
}
