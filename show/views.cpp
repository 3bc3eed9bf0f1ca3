/*
 * Describes each view as a table row of settings and function pointers, and finds rows by view,
 * token or key. A caller takes the row's captions and right end, then calls its draw function with
 * the same ViewFrame. The functions read the work without changing it, so workOut must have run
 * for this record first: the row's three flags tell it which costly parts to prepare. The epicycle
 * views take their names and errors from the same helpers, so their figures agree.
 */
#include "show/views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "analysis/convergence.h"
#include "analysis/reference.h"
#include "plot/captions.h"
#include "plot/chart_axes.h"
#include "plot/circle_error_chart.h"
#include "plot/coefficient_chart.h"
#include "plot/convergence_chart.h"
#include "plot/epicycle_scene.h"
#include "plot/phasor_scene.h"
#include "plot/series_frame.h"
#include "plot/series_scene.h"
#include "show/captions.h"
#include "show/work.h"
#include "window/window.h"

namespace {

constexpr int kSlopeFrom = 15;       // the n from which the error's slope is fitted
constexpr int kPhasorStepMs = 40;    // kPhasorSteps of them: 4 s a period
constexpr int kEpicycleStepMs = 80;  // 8 s a turn

// A chart's part of the picture: all of it, under the captions where they
// run past the six lines its design leaves room for.
PlotFrame chartWindowOf(const ViewFrame& frame) {
    // A copy, since the frame refers to the whole picture's window; only the top edge moves.
    PlotFrame window = frame.window;
    const int past = frame.captionLines - kChartCaptionLines;
    // With eight caption lines and room for six, past is 2 and the top moves down by captionRow(8)
    // - captionRow(6). With six or fewer the chart keeps the full window.
    if (past > 0) {
        window.top += captionRow(frame.captionLines) - captionRow(kChartCaptionLines);
    }
    return window;
}

// Compared up to the terms shown, so the warning over the curves and the caption over the
// coefficients speak of the same error.
CoefficientError errorOf(const ViewFrame& frame) {
    return largestError(frame.work.series.coefficients, frame.work.reference, frame.shown.terms);
}

// Over the curves the captions end short of the y axis's labels; over a
// chart they run to the picture's edge.
int rightOfCurves(const ViewFrame& frame) {
    return captionRightOf(frame.work.frame,
                          valueAxisColumn(frame.work.frame, frame.work.choice.interval));
}

int rightOfWindow(const ViewFrame& frame) {
    return frame.window.right;
}

void drawNames(const ViewFrame& frame, int right) {
    drawSeriesCaptions(captionName(frame.shown), frame.work.choice, frame.shown.terms, right,
                       wordsOf(frame.shown));
}

std::vector<std::string> curvesCaptions(const ViewFrame& frame) {
    return {coarseWarning(frame.shown, errorOf(frame))};
}

// The unnamed parameter is there to fit ViewRow's draw pointer; the scene gets the number of
// caption lines instead.
void drawCurves(const ViewFrame& frame, int) {
    const Shown& shown = frame.shown;
    const CurveTable& table = frame.work.curves;
    // A table may be left over from an earlier record, because prepareCurves returns early for
    // weighted sums. It is used only when it has enough harmonics, was filled for the same
    // extension setting and is not empty: one with 40 harmonics serves 25 terms but not 41.
    // Otherwise the scene gets a null pointer.
    const bool tabled = shown.weights == Weights::none && table.harmonics >= shown.terms &&
                        table.periodic == shown.periodic && !table.t.empty();
    drawSeriesScene(frame.work.frame, {.choice = frame.work.choice,
                                       .series = frame.work.series,
                                       .name = captionName(shown),
                                       .n = shown.terms,
                                       .periodic = shown.periodic,
                                       .weights = shown.weights,
                                       .dotSize = frame.dotSize,
                                       .table = tabled ? &table : nullptr,
                                       .captionLines = frame.captionLines,
                                       .words = wordsOf(shown)});
}

std::vector<std::string> coefficientsCaptions(const ViewFrame& frame) {
    return {errorCaption(wordsOf(frame.shown), errorOf(frame), frame.shown.terms),
            referenceCaption(wordsOf(frame.shown), frame.work.reference)};
}

void drawCoefficients(const ViewFrame& frame, int right) {
    const Shown& shown = frame.shown;
    clearScreen();
    std::vector<double> weights;
    // Stays empty without weights. Otherwise the index is the harmonic k, with k = 0 included, so
    // 5 terms give 6 entries.
    if (shown.weights != Weights::none) {
        for (int k = 0; k <= shown.terms; ++k) {
            weights.push_back(weightOf(shown.weights, k, shown.terms));
        }
    }
    drawCoefficientChart(chartWindowOf(frame), frame.work.series.coefficients, frame.work.reference,
                         shown.terms, weights, shown.form, wordsOf(shown));
    drawNames(frame, right);
}

std::vector<std::string> convergenceCaptions(const ViewFrame& frame) {
    // Fitted up to kMaxHarmonics whatever number of terms is shown, so the slope stays put as
    // terms are added and moves with the function or the weights.
    return {slopeCaption(wordsOf(frame.shown),
                         l2Slope(frame.work.convergence, kSlopeFrom, kMaxHarmonics))};
}

void drawConvergence(const ViewFrame& frame, int right) {
    // Clearing has to come first, or it would wipe the chart; the names are drawn last, over it.
    clearScreen();
    drawConvergenceChart(chartWindowOf(frame), frame.work.convergence, frame.shown.terms,
                         frame.shown.weights, wordsOf(frame.shown));
    drawNames(frame, right);
}

std::vector<std::string> phasorsCaptions(const ViewFrame& frame) {
    return {phasorCaption(wordsOf(frame.shown), phasorTime(frame.work.choice, frame.fraction))};
}

std::vector<std::string> seriesNames(const ViewFrame& frame) {
    return seriesCaptionTexts(captionName(frame.shown), frame.work.choice, frame.shown.terms,
                              wordsOf(frame.shown));
}

// The L2 error of the whole shape: the root of the mean of its curves' squares.
double shapeError(const EpicycleWork& work, int circles) {
    double sum = 0.0;
    for (const CurveChain& curve : work.curves) {
        // The index is the number of circles, entry 0 being the error with none; at() throws if
        // the count runs past the errors kept.
        const double error = curve.errors.at(static_cast<std::size_t>(circles));
        sum += error * error;
    }
    // Two curves with errors 3 and 4 give the root of 25 / 2, about 3.54. The lower bound of 1
    // avoids dividing by zero, so a shape without curves has error 0.
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(work.curves.size(), 1)));
}

std::vector<std::string> epicycleNames(const ViewFrame& frame) {
    const Shown& shown = frame.shown;
    const Words words = wordsOf(shown);
    // The user's name for a shape goes through nameSaid, while a built-in shape's name is looked
    // up in the catalog by say.
    const std::string name = shown.ownShapeShown ? nameSaid(words, shown.ownShapeName)
                                                 : say(words, shapeRow(shown.shape).name);
    const auto curves = static_cast<long>(frame.work.epicycles.curves.size());
    const std::string circles = std::to_string(shown.circles);
    const std::string most = std::to_string(kMostCircles);
    const char* order = shown.byFrequency ? toSay("by frequency") : toSay("largest first");
    // The number of curves is said only where there are several, and the circles are then counted
    // for each curve, since each has a chain of its own.
    return {
        curves > 1 ? sayWith(words, "shape: %s, %s curves", {name, std::to_string(curves)})
                   : sayWith(words, "shape: %s", {name}),
        curves > 1
            ? sayWith(words, "circles: %s of %s a curve, %s", {circles, most, say(words, order)})
            : sayWith(words, "circles: %s of %s, %s", {circles, most, say(words, order)}),
        // The share of the RMS radius about the centre, the error with no
        // circle, lets shapes of any size be compared.
        sayWith(words, "L2 error %s, %s%% of the RMS radius",
                {numberSaid(words, "%.3g", shapeError(frame.work.epicycles, shown.circles)),
                 numberSaid(words, "%.3g",
                            100.0 * shapeError(frame.work.epicycles, shown.circles) /
                                shapeError(frame.work.epicycles, 0))})};
}

// How close the epicycles are seen, where a zoom is on.
std::vector<std::string> epicycleCaptions(const ViewFrame& frame) {
    // The zoom is an exponent of two: 3 is captioned x8, and drawEpicycles enlarges by the same
    // 2^3. At 0 there is no caption line at all.
    if (frame.shown.tipZoom == 0) {
        return {};
    }
    return {sayWith(wordsOf(frame.shown), "zoom x%s on the tip",
                    {std::to_string(1L << frame.shown.tipZoom)})};
}

void drawEpicycles(const ViewFrame& frame, int right) {
    const EpicycleWork& work = frame.work.epicycles;
    std::vector<std::vector<Complex>> shapes;
    std::vector<EpicycleCurve> curves;
    // Rounded down to a whole step. At fraction 0.5 this is half of kTrailSteps, and the copy
    // below takes one point more because the starting point counts too; each stored trail must
    // hold at least that many.
    const auto reached = static_cast<long>(frame.fraction * kTrailSteps);
    for (const CurveChain& curve : work.curves) {
        shapes.push_back(curve.shape);
        curves.push_back(
            {curve.shape, curve.chain,
             std::vector<Complex>(curve.trail.begin(), curve.trail.begin() + reached + 1)});
    }
    // The frame is fitted to all the shapes together, below the caption lines, so several curves
    // keep their places relative to each other. The zoom then works on this fitted frame.
    PlotFrame world = epicycleFrame(frame.window, shapes, captionRow(frame.captionLines));
    if (const int zoom = frame.shown.tipZoom; zoom > 0 && !curves.empty()) {
        // Close up, the first curve's tip is followed, and its trail runs on to it.
        const Complex tip = chainTip(curves[0].chain, frame.shown.circles, frame.fraction);
        world = zoomedAbout(world, tip, std::ldexp(1.0, zoom));
        // The copied trail ends at the last whole step, so between steps it falls short of the
        // tip, a gap that would show when enlarged.
        curves[0].trail.push_back(tip);
    }
    drawEpicycleScene(world, curves, frame.shown.circles, frame.fraction);
    int line = 0;
    for (const std::string& name : epicycleNames(frame)) {
        drawCaptionLine(line++, name, right);
    }
}

// The shape's L2 error with 1 ... kMostCircles circles.
std::vector<double> shapeErrors(const EpicycleWork& work) {
    // Entry 0 is the error with one circle, so c circles stand at index c - 1. The error with no
    // circle is left out: a logarithmic fit has no place for a count of 0.
    std::vector<double> errors;
    for (int c = 1; c <= kMostCircles; ++c) {
        errors.push_back(shapeError(work, c));
    }
    return errors;
}

// The circles over which the error's slope is fitted: past the first few,
// and before the frequencies the chain offers give out (a square's 250).
constexpr int kCircleSlopeFrom = 10;
constexpr int kCircleSlopeTo = 100;

std::vector<std::string> circleErrorCaptions(const ViewFrame& frame) {
    const Words words = wordsOf(frame.shown);
    // The fitted exponent is the slope between the logarithms of count and error: at -1.50, four
    // times the circles leave an eighth of the error. Its range is fixed, so the circles shown do
    // not change it.
    return {sayWith(words, "L2 error ~ circles^%s",
                    {numberSaid(words, "%.2f",
                                logLogSlope(shapeErrors(frame.work.epicycles), kCircleSlopeFrom,
                                            kCircleSlopeTo))})};
}

void drawCircleErrors(const ViewFrame& frame, int right) {
    drawCircleErrorChart(chartWindowOf(frame), shapeErrors(frame.work.epicycles),
                         frame.shown.circles, wordsOf(frame.shown));
    int line = 0;
    for (const std::string& name : epicycleNames(frame)) {
        drawCaptionLine(line++, name, right);
    }
}

void drawPhasors(const ViewFrame& frame, int right) {
    const Shown& shown = frame.shown;
    // The weights are worked into a separate series first, because the scene takes no weights of
    // its own. The stored series stays unweighted for the other views.
    const ComputedSeries weighted = weightedSeries(frame.work.series, shown.terms, shown.weights);
    drawPhasorScene(frame.window, frame.work.frame, frame.work.choice, weighted, shown.terms,
                    frame.fraction, frame.dotSize);
    drawNames(frame, right);
}

}  // namespace

const std::vector<ViewRow>& viewRows() {
    // Built on the first call and kept until the program ends, so the references and pointers that
    // the lookups return stay valid. The values are given by position, so a field added to ViewRow
    // before the last must be added at the same place in each row. The turning views are those
    // with a step time other than 0, and the views that count circles are those that ask for
    // epicycles.
    static const std::vector<ViewRow> rows{
        {ExplorerView::curves, "curves", 0, "", "", "", false, true, false, ViewCount::terms,
         ViewPlay::addTerms, 0, rightOfCurves, curvesCaptions, drawCurves, seriesNames},
        {ExplorerView::coefficients, "coefficients", 'c', "C",
         toSay("the coefficients, or the curves"), toSay("Coefficients"), false, false, false,
         ViewCount::terms, ViewPlay::addTerms, 0, rightOfWindow, coefficientsCaptions,
         drawCoefficients, seriesNames},
        {ExplorerView::convergence, "convergence", 'v', "V",
         toSay("the errors against n, or the curves"), toSay("Convergence"), true, false, false,
         ViewCount::terms, ViewPlay::addTerms, 0, rightOfWindow, convergenceCaptions,
         drawConvergence, seriesNames},
        {ExplorerView::phasors, "phasors", 'p', "P", toSay("the phasors turning; Space plays them"),
         toSay("Phasors"), false, false, false, ViewCount::terms, ViewPlay::turn, kPhasorStepMs,
         rightOfWindow, phasorsCaptions, drawPhasors, seriesNames},
        {ExplorerView::epicycles, "epicycles", 'o', "O",
         toSay("a shape drawn by circles; Space turns, Up/Down the shape"), toSay("Epicycles"),
         false, false, true, ViewCount::circles, ViewPlay::turn, kEpicycleStepMs, rightOfWindow,
         epicycleCaptions, drawEpicycles, epicycleNames},
        {ExplorerView::circleErrors, "circle-errors", 'j', "J",
         toSay("the shape's L2 error against its circles"), toSay("Circle errors"), false, false,
         true, ViewCount::circles, ViewPlay::nothing, 0, rightOfWindow, circleErrorCaptions,
         drawCircleErrors, epicycleNames},
    };
    return rows;
}

const ViewRow& viewRow(ExplorerView view) {
    const std::vector<ViewRow>& rows = viewRows();
    // Dereferenced without a test for the end, so every ExplorerView value needs its row.
    return *std::find_if(rows.begin(), rows.end(),
                         [view](const ViewRow& row) { return row.view == view; });
}

const ViewRow* viewOfToken(const std::string& token) {
    const std::vector<ViewRow>& rows = viewRows();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&token](const ViewRow& row) { return token == row.token; });
    // Points into the lasting table, not at a copy.
    return found == rows.end() ? nullptr : &*found;
}

const ViewRow* viewOfKey(int key) {
    const std::vector<ViewRow>& rows = viewRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [key](const ViewRow& row) {
        // 0 marks a row without a key. Without the first test, a key code of 0 would find the
        // curves.
        return row.key != 0 && row.key == key;
    });
    return found == rows.end() ? nullptr : &*found;
}

std::vector<std::string> viewTokens() {
    const std::vector<ViewRow>& rows = viewRows();
    std::vector<std::string> tokens(rows.size());
    // Kept in the rows' order, so a new row shows up in messages without further change.
    std::transform(rows.begin(), rows.end(), tokens.begin(),
                   [](const ViewRow& row) { return row.token; });
    return tokens;
}

std::string viewTokensText() {
    // Joined with default Words rather than those of the record, so the list does not depend on
    // the language shown.
    return orList(Words{}, viewTokens());
}

const char* viewName(ExplorerView view) {
    return viewRow(view).token;
}

bool viewOfName(const std::string& name, ExplorerView& view) {
    const ViewRow* row = viewOfToken(name);
    // On an unknown token, view keeps the value the caller gave it.
    if (row == nullptr) {
        return false;
    }
    view = row->view;
    return true;
}
