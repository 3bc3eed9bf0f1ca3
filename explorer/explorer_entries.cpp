#include "explorer/explorer_entries.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "analysis/samples.h"
#include "analysis/svg_document.h"
#include "explorer/drawing.h"
#include "explorer/explorer.h"
#include "explorer/explorer_texts.h"
#include "explorer/shape_drawing.h"
#include "files/saved_file.h"
#include "plot/series_frame.h"
#include "show/coefficients_csv.h"
#include "show/shape_tables.h"
#include "show/told.h"
#include "show/views.h"
#include "starts/samples_file.h"
#include "starts/state_link.h"
#include "window/page.h"
#include "window/picture.h"
#include "window/window.h"

namespace {

// Tells where a file went, or why it could not be saved: on the terminal, and
// for a while in a caption line, where a user looks.
void tell(Explorer& explorer, bool saved, const std::string& where, const FileFailure& failure) {
    if (saved) {
        std::printf("%s\n", where.c_str());
        std::fflush(stdout);
        // The whole path: started from a menu, the explorer's directory is no
        // one's guess. A name already taken is not replaced (saved_file.h).
        explorer.state.notice = savedNotice(wordsOf(explorer.state.shown), where);
    } else {
        explorer.state.notice = unsavedNotice(wordsOf(explorer.state.shown), failure);
        std::fprintf(stderr, "%s: %s\n", kProgramName, explorer.state.notice.c_str());
    }
    explorer.noticeEnds = Clock::now() + std::chrono::milliseconds(kNoticeMs);
}

// Why the function shown is no target on interval, or nothing: a formula must be
// finite and bounded there, samples must cover it.
Saying problemOn(const Explorer& explorer, const Interval& interval) {
    const ExplorerState& state = explorer.state;
    if (state.shown.target == kSampledTarget) {
        return samplesProblemOn(explorer.library.samples, interval.start, interval.end);
    }
    if (state.shown.target < kTargetCount) {
        return {};
    }
    Expression expression;
    ExpressionError error;
    if (compileTargetOn(formulaOf(state.shown, state.shown.target), interval, expression, error)) {
        return {};
    }
    return describedTargetError(error);
}

// The samples as the function of kSampledTarget, named in the caption.
void takeSamples(Explorer& explorer, const Samples& samples, const std::string& name) {
    explorer.library.samples = samples;
    explorer.state.shown.sampledName = name;
    explorer.state.shown.samplesDigest = samplesDigest(samples);
    explorer.state.shown.target = kSampledTarget;
}

// The explorer's state as start gives it, all else as at the start; what was
// wrong with the link it came from, linkError, is shown beside the field. A
// value the link got wrong is the default, and the others hold: a bad
// formula or drawing gives the step at the link's terms and h.
// A link's drawing, its values on the columns of the 1024-pixel picture,
// whatever the size shown, as the function's samples; false where there are
// not as many values as columns. The columns depend on the interval and the
// kind, not on a function.
bool linkedDrawingSamples(const Shown& shown, Samples& samples, std::size_t& columnCount) {
    SeriesChoice choice;
    choice.interval = shown.interval;
    choice.kind = shown.kind;
    const PlotFrame frame = drawingFrame(seriesFrame(linkWindowFrame(), choice));
    Drawing columns;
    beginDrawing(columns, frame, choice.interval.start, choice.interval.end);
    columnCount = columns.values.size();
    if (shown.drawnValues.size() != columnCount) {
        return false;
    }
    samples = samplesOfColumns(frame, columns.firstColumn, shown.drawnValues, choice.interval.start,
                               choice.interval.end);
    return true;
}

// The problems of a start: the link's, its drawing's columns and its formula's.
std::string drawingProblem(ExplorerStart& from) {
    std::string problem;
    std::size_t columns = 0;
    if (from.shown.drawnValues.empty()) {
        return problem;
    }
    if (linkedDrawingSamples(from.shown, from.samples, columns)) {
        from.shown.sampledName = kDrawingName;
    } else {
        from.shown.target = 0;
        problem = "link: the drawing has " + std::to_string(from.shown.drawnValues.size()) +
                  " columns, not " + std::to_string(columns);
    }
    return problem;
}

// Starts at the start, its link's problems told beside the field; true where
// there were none. With keepOnProblem, a start with a problem changes
// nothing shown: only the problems are told.
bool applyStart(Explorer& explorer, const ExplorerStart& start, const std::string& linkError,
                bool keepOnProblem = false) {
    ExplorerStart from = start;
    FunctionLibrary library;
    std::string formulaProblem;
    std::string problems = joined(linkError, drawingProblem(from));
    const Shown started = shownOfStart(from, library, formulaProblem);
    problems = joined(problems, formulaProblem);
    if (keepOnProblem && !problems.empty()) {
        const Shown& shown = explorer.state.shown;
        showFormula(formulaOf(shown, shown.target), problems);
        return false;
    }
    const bool onPage = explorer.state.onPage;
    explorer.state = ExplorerState{};
    explorer.state.onPage = onPage;
    explorer.state.shown = started;
    explorer.library = std::move(library);
    showInterval(intervalText(started.interval), "");
    // A formula that is no target leaves the step, and stays in the field to mend.
    const bool formulaGiven = from.shown.target == kOwnTarget;
    showFormula(formulaGiven ? from.shown.ownFormula : formulaOf(started, started.target),
                problems);
    return problems.empty();
}

// A link's lesson, to play once the explorer has started; what is wrong
// with it otherwise, for the line beside the field.
void takeLessonLink(Explorer& explorer, const std::string& link, std::string& linkError,
                    const Words& words) {
    Lesson lesson;
    if (lessonOfLink(link, lesson, linkError, words, explorer.state.shown)) {
        explorer.lessonToPlay = std::move(lesson);
    }
}

}  // namespace

void save(Explorer& explorer) {
    std::string where;
    FileFailure failure;
    const std::string name = snapshotName(explorer.state.shown);
    const bool saved = savePictureFile(name, windowPicture(), where, failure);
    tell(explorer, saved, where, failure);
}

void saveTable(Explorer& explorer) {
    std::string where;
    FileFailure failure;
    const std::string name = tableName(explorer.state.shown);
    const Shown& shown = explorer.state.shown;
    const ShownWork& work = explorer.work;
    // In a shape's views its circles, the chains the picture turns.
    std::vector<std::vector<Epicycle>> chains(work.epicycles.curves.size());
    std::transform(work.epicycles.curves.begin(), work.epicycles.curves.end(), chains.begin(),
                   [](const CurveChain& curve) { return curve.chain; });
    const std::string table =
        viewRow(shown.view).needsEpicycles
            ? chainsTable(chains, shown.circles)
            : coefficientsCsv(work.series.coefficients, work.reference, shown.terms,
                              tableHeading(shown, work.series.coefficients, work.reference),
                              shown.weights);
    const bool saved = saveTextFile(name, table, where, failure);
    tell(explorer, saved, where, failure);
}

void saveSamples(Explorer& explorer) {
    std::string where;
    FileFailure failure;
    const Shown& shown = explorer.state.shown;
    const std::string name = samplesFileName(shown);
    const std::string table = viewRow(shown.view).needsEpicycles
                                  ? shapePointsTable(explorer.library.shape)
                                  : samplesCsv(explorer.library.samples);
    const bool saved = saveTextFile(name, table, where, failure);
    tell(explorer, saved, where, failure);
}

ExplorerEffect applyOwnFormula(Explorer& explorer, const std::string& formula,
                               const std::string& before) {
    Expression expression;
    ExpressionError error;
    const Interval& interval = explorer.state.shown.interval;
    if (compileTargetOn(formula, interval, expression, error)) {
        explorer.library.own = expression;
        showFormula(formula, before);
    } else {
        showFormula(formula, joined(before, told(wordsOf(explorer.state.shown),
                                                 describedTargetError(error))));
    }
    return applyFormula(explorer.state, formula, error);
}

ExplorerEffect applyIntervalText(Explorer& explorer, const std::string& text) {
    Interval interval;
    ExpressionError error;
    if (parseInterval(text, interval, error)) {
        if (const Saying problem = problemOn(explorer, interval); !problem.empty()) {
            error = errorAt(0, problem);
        }
    }
    const bool read = error.message.empty();
    showInterval(read ? intervalText(interval) : text,
                 read ? "" : told(wordsOf(explorer.state.shown), describedTargetError(error)));
    return applyInterval(explorer.state, interval, error);
}

ExplorerEffect useDrawing(Explorer& explorer) {
    Samples samples;
    std::vector<double> values;
    std::string error;
    ExplorerState& state = explorer.state;
    if (!finishDrawing(state.drawing, drawingFrame(explorer.work.frame),
                       explorer.work.choice.interval.start, explorer.work.choice.interval.end,
                       samples, values, error)) {
        state.drawing.message = say(wordsOf(state.shown), error.c_str());
        return ExplorerEffect::redraw;
    }
    // The link carries the drawing on the columns of the 1024-pixel picture,
    // so that it opens the same at any size, each value as its code has it;
    // the function is made from those values, as the link's is, so that the
    // link opens as the same picture, pixel for pixel.
    const PlotFrame drawn = drawingFrame(explorer.work.frame);
    const PlotFrame linked = drawingFrame(seriesFrame(linkWindowFrame(), explorer.work.choice));
    const Interval& interval = explorer.work.choice.interval;
    const std::vector<double> onLinkColumns = valuesOnColumns(
        drawn, state.drawing.firstColumn, values, linked, interval.start, interval.end);
    valuesOfDrawingCode(drawingCode(onLinkColumns), state.shown.drawnValues);
    std::size_t columns = 0;
    linkedDrawingSamples(state.shown, samples, columns);
    takeSamples(explorer, samples, kDrawingName);
    state.drawing = Drawing{};
    return ExplorerEffect::recompute;
}

ExplorerEffect useShapeDrawing(Explorer& explorer) {
    ExplorerState& state = explorer.state;
    std::string code;
    std::vector<ClosedCurve> curves;
    std::string error;
    if (!finishShapeDrawing(state.shapeDrawing, code, curves, error)) {
        state.shapeDrawing.message = say(wordsOf(state.shown), error.c_str());
        return ExplorerEffect::redraw;
    }
    takeOwnShape(state.shown, explorer.library, std::move(curves), kDrawnShapeName, code);
    state.shapeDrawing = ShapeDrawing{};
    return ExplorerEffect::recompute;
}

ExplorerEffect loadSvgRecords(Explorer& explorer, const std::string& file) {
    const std::size_t nameEnd = file.find('\n');
    const std::string name = file.substr(0, nameEnd);
    const std::string rest = nameEnd == std::string::npos ? "" : file.substr(nameEnd + 1);
    const std::size_t sizeEnd = rest.find('\n');
    const std::string records = sizeEnd == std::string::npos ? "" : rest.substr(sizeEnd + 1);
    ExplorerState& state = explorer.state;
    SvgWalk walk;
    std::vector<ClosedCurve> curves;
    const Words words = wordsOf(state.shown);
    std::string error;
    Saying said;
    if (std::strtoull(rest.c_str(), nullptr, 10) > kLargestSvgFile) {
        error = sayWith(words, "larger than %s MB", {std::to_string(kLargestSvgFile >> 20)});
    } else if (!walkOfRecords(records, walk, said) || !curvesOfWalk(walk, curves, said)) {
        error = told(words, said);
    }
    if (!error.empty()) {
        showFormula(formulaOf(state.shown, state.shown.target),
                    sayWith(wordsOf(state.shown), "%s: %s", {name, error}));
        return ExplorerEffect::nothing;
    }
    takeOwnShape(state.shown, explorer.library, std::move(curves), name, "");
    if (!viewRow(state.shown.view).needsEpicycles) {
        state.shown.view = ExplorerView::epicycles;
    }
    showFormula(formulaOf(state.shown, state.shown.target), shapeNotLinked(wordsOf(state.shown)));
    return ExplorerEffect::recompute;
}

ExplorerEffect loadSamples(Explorer& explorer, const std::string& file) {
    const std::size_t newline = file.find('\n');
    const std::string name = file.substr(0, newline);
    const std::string content = newline == std::string::npos ? "" : file.substr(newline + 1);
    ExplorerState& state = explorer.state;
    Samples samples;
    std::string error;
    if (!parseSamplesText(content, state.shown.interval, samples, error, wordsOf(state.shown))) {
        showFormula(formulaOf(state.shown, state.shown.target),
                    sayWith(wordsOf(state.shown), "%s: %s", {name, error}));
        return ExplorerEffect::nothing;
    }
    takeSamples(explorer, samples, samplesCaption(name));
    state.shown.drawnValues.clear();
    showFormula("", samplesNotLinked(wordsOf(state.shown)));
    return ExplorerEffect::recompute;
}

void startAt(Explorer& explorer, const ExplorerStart& start) {
    explorer.library = presetLibrary();
    ExplorerStart from = start;
    std::string linkError;
    if (const std::string link = linkedState(); isLessonLink(link)) {
        takeLessonLink(explorer, link, linkError, wordsOf(start.shown));
    } else if (!link.empty()) {
        parseStateLink(link, from, linkError);
    }
    // A link opened afresh keeps its good values.
    explorer.keptLink =
        applyStart(explorer, from, linkError) ? "" : stateLink(explorer.state.shown);
}

ExplorerEffect openLink(Explorer& explorer, const std::string& fragment) {
    ExplorerStart from;
    from.shown.language = explorer.state.shown.language;
    std::string linkError;
    if (isLessonLink(fragment)) {
        takeLessonLink(explorer, fragment, linkError, wordsOf(explorer.state.shown));
    } else {
        parseStateLink(fragment, from, linkError);
    }
    // A new address with a problem changes nothing shown.
    if (!applyStart(explorer, from, linkError, true)) {
        explorer.lessonToPlay.reset();
        explorer.keptLink = stateLink(explorer.state.shown);
        return ExplorerEffect::nothing;
    }
    return ExplorerEffect::recompute;
}

ExplorerEffect openLessonFile(Explorer& explorer, const std::string& file) {
    const std::size_t newline = file.find('\n');
    const std::string name = file.substr(0, newline);
    const std::string content = newline == std::string::npos ? "" : file.substr(newline + 1);
    Lesson lesson;
    std::string error;
    if (!parseLesson(content, "", lesson, error, wordsOf(explorer.state.shown),
                     explorer.state.shown)) {
        showFormula(formulaOf(explorer.state.shown, explorer.state.shown.target),
                    sayWith(wordsOf(explorer.state.shown), "%s: %s", {name, error}));
        return ExplorerEffect::nothing;
    }
    explorer.lessonToPlay = std::move(lesson);
    return ExplorerEffect::nothing;
}
