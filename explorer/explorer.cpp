#include "explorer/explorer.h"

#include "explorer/explorer_entries.h"
#include "explorer/explorer_session.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "explorer/explorer_commands.h"
#include "explorer/explorer_frame.h"
#include "explorer/explorer_state.h"
#include "explorer/explorer_texts.h"
#include "explorer/lesson_play.h"
#include "explorer/play_pacing.h"
#include "plot/scene.h"
#include "plot/series_frame.h"
#include "window/keys.h"
#include "window/page.h"
#include "window/sound.h"
#include "window/window.h"

namespace {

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

// Shows the lesson's frame as it is played: its state, the function its
// formula or samples give, and where the lesson stands while it is paused.
void showLessonFrame(Explorer& explorer, const Lesson& lesson, const LessonPlay& play) {
    const LessonFrame& frame = lesson.frames[play.frame];
    ExplorerState next;
    next.shown = frame.shown;
    next.inLesson = true;
    next.helpShown = explorer.state.helpShown;
    // The look is the person's, whatever they chose while it plays, but where the lesson sets it.
    keepLook(next.shown, explorer.state.shown, lesson);
    next.onPage = explorer.state.onPage;
    const Words words = wordsOf(next.shown);
    next.lessonLine = play.paused ? lessonCaption(lesson, play.frame, words)
                      : play.waiting && explorer.state.onPage ? say(words, kKeyWaitLine)
                                                              : "";
    next.playing = !play.paused;  // so that the page's Play button says Pause
    takeLessonFunction(frame, explorer.library);
    explorer.state = std::move(next);
    recompute(explorer);
    updateSound(explorer);
    redraw(explorer);
    showPage(explorer);
    // The address is the lesson's link, with its place while it is paused.
    if (const std::string link = lessonPlaceLink(lesson, play.frame, play.paused); !link.empty()) {
        showLinkedState(link);
    }
}

bool perform(Explorer& explorer, ExplorerEffect effect, std::uint32_t targetBefore,
             bool fieldShown);

// Plays the lesson until it ends or Escape leaves it; the explorer then
// goes on from the state it reached, without the lesson's lines. False where
// the input has ended, and the program must too.
bool playLesson(Explorer& explorer, const Lesson& lesson) {
    LessonPlay play;
    startLessonFrame(lesson, play, lesson.pausedAt.value_or(0));
    play.paused = lesson.pausedAt.has_value();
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
        // The help, the full screen and the look are the commands' own, as
        // outside the lesson; the frame's time goes on.
        if (const CommandRow* command = commandOfKey(key);
            key != kInputEnded && key != kNoKey &&
            (explorer.state.helpShown || (command != nullptr && command->duringLesson))) {
            perform(explorer, applyKey(explorer.state, key), explorer.state.shown.target, false);
            continue;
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
    explorer.state.inLesson = false;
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

// When playing's next step is due (play_pacing.h): each step at its time,
// unless a key comes first; any key starts the steps afresh.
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
    if (viewRow(explorer.state.shown.view).needsEpicycles) {
        explorer.state.shapeDrawing = ShapeDrawing{};
        explorer.state.shapeDrawing.open = true;
        return ExplorerEffect::redraw;
    }
    beginDrawing(explorer.state.drawing, drawingFrame(explorer.work.frame),
                 explorer.work.choice.interval.start, explorer.work.choice.interval.end);
    return ExplorerEffect::redraw;
}

ExplorerEffect resolvePointer(Explorer& explorer, const Input& input) {
    if (explorer.state.shapeDrawing.open) {
        return drawShapePointer(explorer.state.shapeDrawing, shapeDrawingFrame(explorer.frame),
                                input.key, input.x, input.y)
                   ? ExplorerEffect::redraw
                   : ExplorerEffect::nothing;
    }
    return drawPointer(explorer.state.drawing, drawingFrame(explorer.work.frame), input.key,
                       input.x, input.y)
               ? ExplorerEffect::redraw
               : ExplorerEffect::nothing;
}

ExplorerEffect resolveUseDrawing(Explorer& explorer, const Input&) {
    return explorer.state.shapeDrawing.open ? useShapeDrawing(explorer) : useDrawing(explorer);
}

ExplorerEffect resolveSamples(Explorer& explorer, const Input& input) {
    return loadSamples(explorer, input.text);
}

ExplorerEffect resolveSvg(Explorer& explorer, const Input& input) {
    return loadSvgRecords(explorer, input.text);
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
    {ExplorerEffect::loadSvg, resolveSvg, true},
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
    if (input.key == kNoKey && explorer.state.playing) {
        // The steps due since the last: more than one where a frame was slow.
        const int due = stepsDue<Clock>(pacing.stepEnds, Clock::now(),
                                        std::chrono::milliseconds(playStepMs(explorer.state)));
        ExplorerEffect effect = ExplorerEffect::nothing;
        for (int step = 0; step < due; ++step) {
            // A step to the next function needs it worked out; the others a redraw.
            const ExplorerEffect stepped = stepPlay(explorer.state);
            effect = effect == ExplorerEffect::recompute ? effect : stepped;
        }
        return effect;
    }
    pacing.freshStep = true;
    if (input.key == kNoKey) {
        return ExplorerEffect::nothing;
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

// The address follows what is shown, but for a lesson, which keeps its own
// link, and a link with a problem, kept as typed until what is shown changes.
void showLink(Explorer& explorer) {
    if (!linkable(explorer.state) || explorer.lessonToPlay || explorer.state.inLesson) {
        return;
    }
    const std::string link = stateLink(explorer.state.shown);
    if (link != explorer.keptLink) {
        showLinkedState(link);
        explorer.keptLink.clear();
    }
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
        case ExplorerEffect::refit:
            fitWindow(explorer);
            redraw(explorer);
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
    showLink(explorer);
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
    // fitWindow takes its frame, at the size it is shown.
    openSceneWindow(kSceneWidth, kSceneHeight, wordsOf(start.shown));
    followWindowSize();
    explorer.state.onPage = hasPage();
    fitWindow(explorer);
    startAt(explorer, start);
    recompute(explorer);
    updateSound(explorer);  // a start with its sound on is heard from the first picture
    redraw(explorer);
    showLink(explorer);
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
