#include "app/explorer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "analysis/fourier_series.h"
#include "analysis/reference.h"
#include "analysis/samples.h"
#include "analysis/tone.h"
#include "analysis/written_sum.h"
#include "app/coefficients_csv.h"
#include "app/explorer_commands.h"
#include "app/explorer_frame.h"
#include "app/explorer_state.h"
#include "app/explorer_texts.h"
#include "app/lesson_play.h"
#include "app/samples_file.h"
#include "app/text_scale.h"
#include "files/saved_file.h"
#include "plot/scene.h"
#include "plot/series_frame.h"
#include "show/function_library.h"
#include "show/start.h"
#include "show/work.h"
#include "window/keys.h"
#include "window/page.h"
#include "window/picture.h"
#include "window/sound.h"
#include "window/window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kProgramName = "fourier-explore";
constexpr int kCloseAllWindows = -2;

enum class Sound { unopened, open, noDevice };

// What a tone is made of: a change of any of these plays a new one.
struct ToneShown {
    SeriesKey series;
    int terms = 0;
    Weights weights = Weights::none;
    bool on = false;
    bool operator==(const ToneShown&) const = default;
};

struct Explorer {
    PlotFrame frame{};        // over the whole picture, at the size it is shown
    int chosenTextScale = 0;  // Ctrl+= and Ctrl+-'s, or 0 to follow the size
    int textScale = 1;        // for the size shown, or as chosen: the record's when drawn
    ExplorerState state;
    Sound sound = Sound::unopened;
    ToneShown toneShown;  // what the tone playing was made of
    PageControls controlsShown;
    FunctionLibrary library;  // the presets, the user's function and the samples
    ShownWork work;           // what is worked out from state.shown
    Clock::time_point noticeEnds;
    std::optional<Lesson> lessonToPlay;  // from the page's link or its file
};

// Brings what is worked out up to date with the record shown.
void recompute(Explorer& explorer) {
    workOut(explorer.state.shown, explorer.library, explorer.frame, explorer.work);
}

PlotFrame linkWindowFrame() {
    return frameOfSize(kSceneWidth, kSceneHeight);
}

// The frame and the text scale for the picture's size now; a drawing under
// way moves onto the new frame's columns.
void fitWindow(Explorer& explorer) {
    const PlotFrame before = explorer.work.frame;
    explorer.frame = windowFrame();
    explorer.textScale =
        textScaleFor(explorer.chosenTextScale, explorer.frame.right + 1, explorer.frame.bottom + 1,
                     pixelRatio(), explorer.state.onPage);
    if (!explorer.work.seriesOf) {
        return;  // nothing is shown yet
    }
    recompute(explorer);
    Drawing& drawing = explorer.state.drawing;
    if (drawing.open) {
        refitDrawing(drawing, drawingFrame(before), drawingFrame(explorer.work.frame),
                     explorer.work.choice.interval.start, explorer.work.choice.interval.end);
    }
}

// Where key is the window's new size or Ctrl+= or Ctrl+-, fits the picture
// to it and draws it afresh; false for any other key.
bool fitsWindowTo(Explorer& explorer, int key) {
    if (key == kKeyTextLarger || key == kKeyTextSmaller) {
        explorer.chosenTextScale = chosenTextScaleAfter(explorer.textScale, key == kKeyTextLarger);
    } else if (key != kWindowResized) {
        return false;
    }
    fitWindow(explorer);
    return true;
}

// The frame of the state, at the text's scale for the size shown, with what
// it needs worked out first.
void redraw(Explorer& explorer) {
    explorer.state.shown.textScale = explorer.textScale;
    recompute(explorer);
    drawExplorerFrame(explorer.frame, explorer.state, explorer.work,
                      explorer.sound == Sound::noDevice);
}

// Plays the partial sum shown while the sound is on, opening the device the
// first time it is turned on; without one the explorer goes on silent.
void updateSound(Explorer& explorer) {
    const Shown& state = explorer.state.shown;
    if (state.soundOn && explorer.sound == Sound::unopened) {
        std::string error;
        explorer.sound = openSound(error) ? Sound::open : Sound::noDevice;
        if (explorer.sound == Sound::noDevice) {
            std::fprintf(stderr, "%s: no sound: %s\n", kProgramName, error.c_str());
        }
    }
    // Off is one tone, silence, whatever is shown.
    const ToneShown shown = state.soundOn
                                ? ToneShown{seriesKeyOf(state), state.terms, state.weights, true}
                                : ToneShown{};
    if (explorer.sound != Sound::open || shown == explorer.toneShown) {
        return;
    }
    explorer.toneShown = shown;
    // The sum as shown, weighted.
    const FourierSeries heard =
        weightedSeries(explorer.work.series, state.terms, state.weights).coefficients;
    const ToneHarmonics tone = state.soundOn ? toneOf(heard, state.terms) : ToneHarmonics{};
    playTone(kToneHz, tone.cosines, tone.sines, tone.period);
}

// Tells where a file went, or why it could not be saved: on the terminal, and
// for a while in a caption line, where a user looks.
void tell(Explorer& explorer, bool saved, const std::string& name, const std::string& where,
          const std::string& error, const char* what) {
    if (saved) {
        std::printf("%s\n", where.c_str());
        std::fflush(stdout);
        // The whole path: started from a menu, the explorer's directory is no
        // one's guess. A name already taken is not replaced (saved_file.h).
        explorer.state.notice = savedNotice(where);
    } else {
        std::fprintf(stderr, "%s: cannot save %s: %s\n", kProgramName, what, error.c_str());
        explorer.state.notice = unsavedNotice(name, error);
    }
    explorer.noticeEnds = Clock::now() + std::chrono::milliseconds(kNoticeMs);
}

void save(Explorer& explorer) {
    std::string where;
    std::string error;
    const std::string name = snapshotName(explorer.state.shown);
    const bool saved = savePictureFile(name, windowPicture(), where, error);
    tell(explorer, saved, name, where, error, "the frame");
}

void saveTable(Explorer& explorer) {
    std::string where;
    std::string error;
    const std::string name = tableName(explorer.state.shown);
    const std::string table = coefficientsCsv(
        explorer.work.series.coefficients, explorer.work.reference, explorer.state.shown.terms,
        seriesHeading(explorer.state.shown), explorer.state.shown.weights);
    const bool saved = saveTextFile(name, table, where, error);
    tell(explorer, saved, name, where, error, "the coefficients");
}

void saveSamples(Explorer& explorer) {
    std::string where;
    std::string error;
    const std::string name = samplesFileName(explorer.state.shown);
    const bool saved = saveTextFile(name, samplesCsv(explorer.library.samples), where, error);
    tell(explorer, saved, name, where, error, "the samples");
}

// Two messages for the field's line, either of them possibly "".
std::string joined(const std::string& first, const std::string& second) {
    return first.empty() ? second : second.empty() ? first : first + "; " + second;
}

// Compiles formula as the user's function; on success it is the target shown.
// The field's line says why not, after before (a link's other problems).
ExplorerEffect applyOwnFormula(Explorer& explorer, const std::string& formula,
                               const std::string& before = "") {
    Expression expression;
    ExpressionError error;
    const Interval& interval = explorer.state.shown.interval;
    if (compileTargetOn(formula, interval, expression, error)) {
        explorer.library.own = expression;
        showFormula(formula, before);
    } else {
        showFormula(formula, joined(before, describeTargetError(error)));
    }
    return applyFormula(explorer.state, formula, error);
}

// Why the function shown is no target on interval, or "": a formula must be
// finite and bounded there, samples must cover it.
std::string problemOn(const Explorer& explorer, const Interval& interval) {
    const ExplorerState& state = explorer.state;
    if (state.shown.target == kSampledTarget) {
        return samplesProblemOn(explorer.library.samples, interval.start, interval.end);
    }
    if (state.shown.target < kTargetCount) {
        return "";
    }
    Expression expression;
    ExpressionError error;
    if (compileTargetOn(formulaOf(state.shown, state.shown.target), interval, expression, error)) {
        return "";
    }
    return describeTargetError(error);
}

// Reads text as the interval; on success, and where the function shown is a
// target on it, it is the interval shown.
ExplorerEffect applyIntervalText(Explorer& explorer, const std::string& text) {
    Interval interval;
    ExpressionError error;
    if (parseInterval(text, interval, error)) {
        if (const std::string problem = problemOn(explorer, interval); !problem.empty()) {
            error = ExpressionError{0, problem};
        }
    }
    const bool read = error.message.empty();
    showInterval(read ? intervalText(interval) : text, read ? "" : describeTargetError(error));
    return applyInterval(explorer.state, interval, error);
}

// The samples as the function of kSampledTarget, named in the caption.
void takeSamples(Explorer& explorer, const Samples& samples, const std::string& name) {
    explorer.library.samples = samples;
    explorer.state.shown.sampledName = name;
    explorer.state.shown.samplesDigest = samplesDigest(samples);
    explorer.state.shown.target = kSampledTarget;
}

// Makes the drawing the function shown, or says in it why not.
ExplorerEffect useDrawing(Explorer& explorer) {
    Samples samples;
    std::vector<double> values;
    std::string error;
    ExplorerState& state = explorer.state;
    if (!finishDrawing(state.drawing, drawingFrame(explorer.work.frame),
                       explorer.work.choice.interval.start, explorer.work.choice.interval.end,
                       samples, values, error)) {
        state.drawing.message = error;
        return ExplorerEffect::redraw;
    }
    takeSamples(explorer, samples, kDrawingName);
    // The link carries the drawing on the columns of the 1024-pixel picture,
    // so that it opens the same at any size.
    const PlotFrame drawn = drawingFrame(explorer.work.frame);
    const PlotFrame linked = drawingFrame(seriesFrame(linkWindowFrame(), explorer.work.choice));
    const Interval& interval = explorer.work.choice.interval;
    state.shown.drawnValues = valuesOnColumns(drawn, state.drawing.firstColumn, values, linked,
                                              interval.start, interval.end);
    state.drawing = Drawing{};
    return ExplorerEffect::recompute;
}

// The page's file of samples, "NAME\nCONTENT", as the function shown; or why
// not, beside the formula field. A link cannot carry them, so the page's
// address keeps the function before them (runExplorer), and the field's line
// says so.
ExplorerEffect loadSamples(Explorer& explorer, const std::string& file) {
    const std::size_t newline = file.find('\n');
    const std::string name = file.substr(0, newline);
    const std::string content = newline == std::string::npos ? "" : file.substr(newline + 1);
    ExplorerState& state = explorer.state;
    Samples samples;
    std::string error;
    if (!parseSamplesText(content, state.shown.interval, samples, error)) {
        showFormula(formulaOf(state.shown, state.shown.target), name + ": " + error);
        return ExplorerEffect::nothing;
    }
    takeSamples(explorer, samples, samplesCaption(name));
    state.shown.drawnValues.clear();
    showFormula("", kSamplesNotLinked);
    return ExplorerEffect::recompute;
}

// The explorer's state as start gives it, all else as at the start; what was
// wrong with the link it came from, linkError, is shown beside the field. A
// value the link got wrong is the default, and the others hold: a bad
// formula or drawing gives the step at the link's terms and h.
void applyStart(Explorer& explorer, const ExplorerStart& start, const std::string& linkError) {
    ExplorerStart from = start;
    std::string problems = linkError;
    if (!from.shown.drawnValues.empty()) {
        // A link's drawing, on the columns of the 1024-pixel picture, whatever
        // the size shown. Its columns depend on the interval and the kind, not
        // on a function.
        SeriesChoice choice;
        choice.interval = from.shown.interval;
        choice.kind = from.shown.kind;
        const PlotFrame frame = drawingFrame(seriesFrame(linkWindowFrame(), choice));
        Drawing columns;
        beginDrawing(columns, frame, choice.interval.start, choice.interval.end);
        if (from.shown.drawnValues.size() == columns.values.size()) {
            from.samples = samplesOfColumns(frame, columns.firstColumn, from.shown.drawnValues,
                                            choice.interval.start, choice.interval.end);
            from.shown.sampledName = kDrawingName;
        } else {
            from.shown.target = 0;
            problems = joined(
                problems, "link: the drawing has " + std::to_string(from.shown.drawnValues.size()) +
                              " columns, not " + std::to_string(columns.values.size()));
        }
    }
    const bool onPage = explorer.state.onPage;
    explorer.state = ExplorerState{};
    explorer.state.onPage = onPage;
    std::string formulaProblem;
    explorer.state.shown = shownOfStart(from, explorer.library, formulaProblem);
    const Shown& shown = explorer.state.shown;
    showInterval(intervalText(shown.interval), "");
    // A formula that is no target leaves the step, and stays in the field to mend.
    const bool formulaGiven = from.shown.target == kOwnTarget;
    showFormula(formulaGiven ? from.shown.ownFormula : formulaOf(shown, shown.target),
                joined(problems, formulaProblem));
}

// A link's lesson, to play once the explorer has started; what is wrong
// with it otherwise, for the line beside the field.
void takeLessonLink(Explorer& explorer, const std::string& link, std::string& linkError) {
    Lesson lesson;
    if (lessonOfLink(link, lesson, linkError)) {
        explorer.lessonToPlay = std::move(lesson);
    }
}

void startAt(Explorer& explorer, const ExplorerStart& start) {
    explorer.library = presetLibrary();
    ExplorerStart from = start;
    std::string linkError;
    if (const std::string link = linkedState(); isLessonLink(link)) {
        takeLessonLink(explorer, link, linkError);
    } else if (!link.empty()) {
        parseStateLink(link, from, linkError);
    }
    applyStart(explorer, from, linkError);
}

// The page's address changed to fragment: it takes effect as if the page
// were opened with it.
ExplorerEffect openLink(Explorer& explorer, const std::string& fragment) {
    ExplorerStart from;
    std::string linkError;
    if (isLessonLink(fragment)) {
        takeLessonLink(explorer, fragment, linkError);
    } else {
        parseStateLink(fragment, from, linkError);
    }
    applyStart(explorer, from, linkError);
    return ExplorerEffect::recompute;
}

// The page's lesson file, "NAME\nCONTENT", to play; or why not, beside the
// formula field.
ExplorerEffect openLessonFile(Explorer& explorer, const std::string& file) {
    const std::size_t newline = file.find('\n');
    const std::string name = file.substr(0, newline);
    const std::string content = newline == std::string::npos ? "" : file.substr(newline + 1);
    Lesson lesson;
    std::string error;
    if (!parseLesson(content, "", lesson, error)) {
        showFormula(formulaOf(explorer.state.shown, explorer.state.shown.target),
                    name + ": " + error);
        return ExplorerEffect::nothing;
    }
    explorer.lessonToPlay = std::move(lesson);
    return ExplorerEffect::nothing;
}

// Whether the page's address can carry what is shown: not samples from a file.
bool linkable(const ExplorerState& state) {
    return state.shown.target != kSampledTarget || !state.shown.drawnValues.empty();
}

// How long the next wait may last: until the next step of playing, or until
// the notice goes, whichever is first; -1 for no limit. fresh: the play step
// has only just begun, so it lasts a whole step.
int nextWaitMs(const Explorer& explorer, Clock::time_point stepEnds, bool fresh,
               bool& untilNotice) {
    const Clock::time_point now = Clock::now();
    const auto msUntil = [now](Clock::time_point end) {
        return static_cast<int>(std::max<long long>(
            0, std::chrono::ceil<std::chrono::milliseconds>(end - now).count()));
    };
    int ms = -1;
    if (explorer.state.playing) {
        ms = fresh ? playStepMs(explorer.state) : msUntil(stepEnds);
    }
    untilNotice = false;
    if (!explorer.state.notice.empty()) {
        const int noticeMs = msUntil(explorer.noticeEnds);
        if (ms < 0 || noticeMs < ms) {
            ms = noticeMs;
            untilNotice = true;
        }
    }
    return ms;
}

// The page's buttons, told only of a change: most keys and steps change them.
void showPage(Explorer& explorer) {
    if (!explorer.state.onPage) {
        return;
    }
    PageControls controls = pageControls(explorer.state);
    const Shown& shown = explorer.state.shown;
    controls.measures = measuresWords(shown.terms, shownMeasures(shown, explorer.work));
    if (shown.sumWritten) {
        const ComputedSeries weighted =
            weightedSeries(explorer.work.series, shown.terms, shown.weights);
        controls.sum = writtenSum(weighted, shown.terms, shown.form, false);
        controls.sumLatex = writtenSum(weighted, shown.terms, shown.form, true);
    }
    if (controls != explorer.controlsShown) {
        showControls(controls);
        explorer.controlsShown = std::move(controls);
    }
}

// Shows the lesson's frame as it is played: its state, the function its
// formula or samples give, and where the lesson stands while it is paused.
void showLessonFrame(Explorer& explorer, const Lesson& lesson, const LessonPlay& play) {
    const LessonFrame& frame = lesson.frames[play.frame];
    ExplorerState next;
    next.shown = frame.shown;
    next.onPage = explorer.state.onPage;
    next.lessonLine = play.paused ? lessonCaption(lesson, play.frame) : "";
    next.playing = !play.paused;  // so that the page's Play button says Pause
    takeLessonFunction(frame, explorer.library);
    explorer.state = std::move(next);
    recompute(explorer);
    updateSound(explorer);
    redraw(explorer);
    showPage(explorer);
}

// Plays the lesson until it ends or Escape leaves it; the explorer then
// goes on from the state it reached, without the lesson's lines. False where
// the input has ended, and the program must too.
bool playLesson(Explorer& explorer, const Lesson& lesson) {
    LessonPlay play;
    startLessonFrame(lesson, play, 0);
    showLessonFrame(explorer, lesson, play);
    // A resized window keeps the frame's time: only a key starts it afresh.
    const auto endOfFrame = [&lesson, &play] {
        return Clock::now() + std::chrono::milliseconds(std::max(lessonWaitMs(lesson, play), 0));
    };
    Clock::time_point frameEnds = endOfFrame();
    for (;;) {
        std::string text;
        int x = 0;
        int y = 0;
        const int ms = lessonWaitMs(lesson, play);
        const long long left =
            std::chrono::ceil<std::chrono::milliseconds>(frameEnds - Clock::now()).count();
        int key = waitInputFor(ms < 0 ? ms : static_cast<int>(std::clamp(left, 0LL, 1LL * ms)),
                               text, x, y);
        if (fitsWindowTo(explorer, key)) {
            redraw(explorer);
            showPage(explorer);
            continue;
        }
        if (key == kKeyText && text.size() == 1) {
            key = static_cast<unsigned char>(text[0]);  // Space comes as the character typed
        }
        const LessonMove move = lessonKey(lesson, play, key);
        if (move == LessonMove::quit) {
            return false;
        }
        if (move == LessonMove::leave) {
            break;
        }
        if (move == LessonMove::show) {
            showLessonFrame(explorer, lesson, play);
        }
        frameEnds = endOfFrame();
    }
    explorer.state.shown.lessonSay.clear();
    explorer.state.lessonLine.clear();
    explorer.state.playing = false;
    redraw(explorer);
    showPage(explorer);
    return true;
}

// What one wait brought: a key (keys.h) with the text and the pointer's
// place it came with, or kNoKey where the time ran out, and whether that
// time was the notice's.
struct Input {
    int key = kNoKey;
    std::string text;
    int x = 0;
    int y = 0;
    bool untilNotice = false;
};

// When playing's next step is due: each frame is shown for one step, unless
// a key comes first; any key starts the step afresh.
struct Pacing {
    Clock::time_point stepEnds = Clock::now();
    bool freshStep = true;
};

// Step one: waits for a key, or until the next step of playing or the
// notice's end.
Input waitForInput(const Explorer& explorer, Pacing& pacing) {
    Input input;
    const int ms = nextWaitMs(explorer, pacing.stepEnds, pacing.freshStep, input.untilNotice);
    if (pacing.freshStep) {
        pacing.stepEnds = Clock::now() + std::chrono::milliseconds(playStepMs(explorer.state));
        pacing.freshStep = false;
    }
    input.key = waitInputFor(ms, input.text, input.x, input.y);
    return input;
}

// The effects that need more of the explorer than its state (explorer_state.h),
// each resolved into one that perform does.
ExplorerEffect resolveEntered(Explorer& explorer, const Input& input) {
    return applyOwnFormula(explorer,
                           input.key == kKeyTextLine ? input.text : explorer.state.entry.text);
}

ExplorerEffect resolveInterval(Explorer& explorer, const Input& input) {
    return applyIntervalText(
        explorer, input.key == kKeyIntervalLine ? input.text : explorer.state.entry.text);
}

ExplorerEffect resolveStartDrawing(Explorer& explorer, const Input&) {
    beginDrawing(explorer.state.drawing, drawingFrame(explorer.work.frame),
                 explorer.work.choice.interval.start, explorer.work.choice.interval.end);
    return ExplorerEffect::redraw;
}

ExplorerEffect resolvePointer(Explorer& explorer, const Input& input) {
    return drawPointer(explorer.state.drawing, drawingFrame(explorer.work.frame), input.key,
                       input.x, input.y)
               ? ExplorerEffect::redraw
               : ExplorerEffect::nothing;
}

ExplorerEffect resolveUseDrawing(Explorer& explorer, const Input&) {
    return useDrawing(explorer);
}

ExplorerEffect resolveSamples(Explorer& explorer, const Input& input) {
    return loadSamples(explorer, input.text);
}

ExplorerEffect resolveLink(Explorer& explorer, const Input& input) {
    return openLink(explorer, input.text);
}

ExplorerEffect resolveLesson(Explorer& explorer, const Input& input) {
    return openLessonFile(explorer, input.text);
}

ExplorerEffect resolveFocus(Explorer&, const Input&) {
    focusFormulaField();
    return ExplorerEffect::redraw;
}

ExplorerEffect resolveQuitAsked(Explorer& explorer, const Input&) {
    explorer.noticeEnds = Clock::now() + std::chrono::milliseconds(kQuitConfirmMs);
    return ExplorerEffect::redraw;
}

struct Resolver {
    ExplorerEffect effect;
    ExplorerEffect (*resolve)(Explorer& explorer, const Input& input);
    bool showsField;  // its own handling shows the page's field and its line
};

constexpr Resolver kResolvers[] = {
    {ExplorerEffect::apply, resolveEntered, true},
    {ExplorerEffect::applyInterval, resolveInterval, true},
    {ExplorerEffect::startDrawing, resolveStartDrawing, false},
    {ExplorerEffect::pointer, resolvePointer, false},
    {ExplorerEffect::finishDrawing, resolveUseDrawing, false},
    {ExplorerEffect::loadSamples, resolveSamples, true},
    {ExplorerEffect::openLink, resolveLink, true},
    {ExplorerEffect::openLesson, resolveLesson, true},
    {ExplorerEffect::focusField, resolveFocus, false},
    {ExplorerEffect::confirmQuit, resolveQuitAsked, false},
};

// Step two: what the input does, as one effect for perform: the window's
// new size, the notice's end, a step of playing, or a key's effect on the
// state with what only the explorer can work out.
ExplorerEffect resolve(Explorer& explorer, const Input& input, Pacing& pacing, bool& fieldShown) {
    fieldShown = false;
    if (fitsWindowTo(explorer, input.key)) {
        return ExplorerEffect::redraw;
    }
    if (input.key == kNoKey && input.untilNotice) {
        explorer.state.notice.clear();
        explorer.state.quitAsked = false;
        return ExplorerEffect::redraw;
    }
    pacing.freshStep = true;
    if (input.key == kNoKey) {
        return explorer.state.playing ? stepPlay(explorer.state) : ExplorerEffect::nothing;
    }
    const ExplorerEffect effect = applyTypedKey(explorer.state, input.key, input.text);
    const Resolver* resolver =
        std::find_if(std::begin(kResolvers), std::end(kResolvers),
                     [effect](const Resolver& each) { return each.effect == effect; });
    if (resolver == std::end(kResolvers)) {
        return effect;
    }
    fieldShown = resolver->showsField;
    return resolver->resolve(explorer, input);
}

// Step three: does what the effect says, and shows the picture, then the
// page's field, link and controls where they changed. False where the
// explorer is done.
bool perform(Explorer& explorer, ExplorerEffect effect, std::uint32_t targetBefore,
             bool fieldShown) {
    switch (effect) {
        case ExplorerEffect::quit:
            closeSound();
            closeWindow(kCloseAllWindows);
            return false;
        case ExplorerEffect::fullScreen:
            toggleFullScreen();
            break;
        case ExplorerEffect::save:
        case ExplorerEffect::saveTable:
        case ExplorerEffect::saveSamples:
            // What is saved is what is shown; then the notice says where it went.
            (effect == ExplorerEffect::save        ? save
             : effect == ExplorerEffect::saveTable ? saveTable
                                                   : saveSamples)(explorer);
            redraw(explorer);
            break;
        case ExplorerEffect::nothing:
            break;
        default:  // recompute and redraw: the cache (show/work.h) knows which parts are new
            recompute(explorer);
            updateSound(explorer);
            redraw(explorer);
            break;
    }
    // The picture first: the page's controls and its measures can wait.
    showPicture();
    if (explorer.state.shown.target != targetBefore && !fieldShown) {
        showFormula(formulaOf(explorer.state.shown, explorer.state.shown.target), "");
    }
    if (linkable(explorer.state) && !explorer.lessonToPlay) {
        showLinkedState(stateLink(explorer.state.shown));
    }
    showPage(explorer);
    return true;
}

// Plays the lesson waiting, if there is one; false where the input ended.
bool playLessonWaiting(Explorer& explorer, Pacing& pacing) {
    if (!explorer.lessonToPlay) {
        return true;
    }
    const Lesson playing = std::move(*explorer.lessonToPlay);
    explorer.lessonToPlay.reset();
    if (!playLesson(explorer, playing)) {
        closeSound();
        closeWindow(kCloseAllWindows);
        return false;
    }
    if (linkable(explorer.state)) {
        showLinkedState(stateLink(explorer.state.shown));
    }
    pacing.freshStep = true;
    return true;
}

}  // namespace

int runExplorer(const ExplorerStart& start, const Lesson* lesson) {
    Explorer explorer;
    openSceneWindow();  // fitWindow takes its frame, at the size it is shown
    followWindowSize();
    explorer.state.onPage = hasPage();
    if (explorer.state.onPage) {
        showButtons(pageButtons());
    }
    fitWindow(explorer);
    startAt(explorer, start);
    redraw(explorer);
    if (linkable(explorer.state) && !explorer.lessonToPlay) {  // a lesson keeps its link
        showLinkedState(stateLink(explorer.state.shown));
    }
    showPage(explorer);
    if (lesson != nullptr) {
        explorer.lessonToPlay = *lesson;
    }
    Pacing pacing;
    while (playLessonWaiting(explorer, pacing)) {
        const Input input = waitForInput(explorer, pacing);
        const std::uint32_t targetBefore = explorer.state.shown.target;
        bool fieldShown = false;
        const ExplorerEffect effect = resolve(explorer, input, pacing, fieldShown);
        if (!perform(explorer, effect, targetBefore, fieldShown)) {
            break;
        }
    }
    return 0;
}
