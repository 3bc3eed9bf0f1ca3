/*
 * Turns key codes into changes of the explorer's state, and gives back an effect that tells the
 * caller what is left to do. applyTypedKey is the outer door: an open entry takes the keys first,
 * then an open drawing, and only what is left reaches applyKey. A typed formula or interval goes
 * in two steps: Enter gives apply or applyInterval as the effect, and the function of that purpose
 * then takes the result, closing the entry or putting the error on it. stepPlay moves the same
 * state on by one step, and does not look at playing itself.
 */
#include "app/explorer_state.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "analysis/fourier_series.h"
#include "app/explorer_texts.h"
#include "show/captions.h"
#include "show/views.h"
#include "window/keys.h"

namespace {

// Clamps first, so a step past either end lands on the value already there and gives nothing. A
// redraw is enough, since the coefficients are kept up to kMaxHarmonics however many terms are
// shown.
ExplorerEffect setTerms(ExplorerState& state, int terms) {
    terms = std::clamp(terms, 1, kMaxHarmonics);
    if (terms == state.shown.terms) {
        return ExplorerEffect::nothing;
    }
    state.shown.terms = terms;
    return ExplorerEffect::redraw;
}

// The next target offered from the state's, going round by step (1 or -1).
std::uint32_t nextTarget(const ExplorerState& state, int step) {
    std::uint32_t target = state.shown.target;
    do {
        // kAllTargets is added because the target is unsigned: from 0 with step -1 the sum comes
        // to kAllTargets - 1, the last target, where otherwise it would wrap below zero. The loop
        // ends only at a target that is offered, so there must be one.
        target = (target + kAllTargets + static_cast<std::uint32_t>(step)) % kAllTargets;
    } while (!offersTarget(state.shown, target));
    return target;
}

// A target not offered leaves the state alone, so callers need not check first. The target already
// shown gives nothing, which spares a recompute.
ExplorerEffect setTarget(ExplorerState& state, std::uint32_t target) {
    if (!offersTarget(state.shown, target)) {
        return ExplorerEffect::nothing;
    }
    if (target == state.shown.target) {
        return ExplorerEffect::nothing;
    }
    state.shown.target = target;
    return ExplorerEffect::recompute;
}

// Gives the same words for the same key each time: applyKey compares the notice with them to tell
// whether it is still the one about quitting.
std::string quitNotice(int key) {
    return std::string("press ") + (key == 'q' ? "Q" : "Escape") + " again to quit";
}

// One halving more makes h finer: 1 gives 0.05 / 2 = 0.025, and -1 gives 0.1. The coefficients
// depend on h, so a change asks for recompute, where a change of terms only redraws.
ExplorerEffect setHalvings(ExplorerState& state, int halvings) {
    halvings = std::clamp(halvings, kFewestHalvings, kMostHalvings);
    if (halvings == state.shown.halvings) {
        return ExplorerEffect::nothing;
    }
    state.shown.halvings = halvings;
    return ExplorerEffect::recompute;
}

// To the view, or back to the curves (the views' first row) from it. Playing
// stops: it steps the terms in one view and turns the phasors in the other.
ExplorerEffect switchView(ExplorerState& state, ExplorerView view) {
    const bool turning = state.shown.view == ExplorerView::phasors;
    state.shown.view = state.shown.view == view ? viewRows().front().view : view;
    // Compares before with after, so playing goes on when the switch is between two views that
    // both step the terms.
    if (turning != (state.shown.view == ExplorerView::phasors)) {
        state.playing = false;
    }
    return ExplorerEffect::redraw;
}

}  // namespace

// The order before the switch matters. F11 comes first, so it neither takes back a quit that was
// asked for nor hides the help. Then any key but Escape and Q forgets the first press, and an open
// help swallows the key that hides it, whatever that key does otherwise.
ExplorerEffect applyKey(ExplorerState& state, int key) {
    if (key == kNoKey) {
        return ExplorerEffect::nothing;
    }
    if (key == kKeyF11) {
        return ExplorerEffect::fullScreen;
    }
    if (state.quitAsked && key != 'q' && key != kKeyEscape) {
        state.quitAsked = false;
        // Clears the notice only while it still asks about quitting; another one that has taken
        // its place since stays.
        if (state.notice == quitNotice(kKeyEscape) || state.notice == quitNotice('q')) {
            state.notice.clear();
        }
    }
    if (state.helpShown) {
        state.helpShown = false;
        return ExplorerEffect::redraw;
    }
    // Looked up before the switch, so a key in the views' table never reaches a case below.
    if (const ViewRow* view = viewOfKey(key)) {
        return switchView(state, view->view);
    }
    switch (key) {
        case kKeyRight:
            return setTerms(state, state.shown.terms + 1);
        case kKeyLeft:
            return setTerms(state, state.shown.terms - 1);
        case kKeyHome:
            return setTerms(state, 1);
        case kKeyEnd:
            return setTerms(state, kMaxHarmonics);
        case kKeyUp:
            return setTarget(state, nextTarget(state, 1));
        case kKeyDown:
            return setTarget(state, nextTarget(state, -1));
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            // '1' gives target 0 and '9' target 8; setTarget ignores a digit whose target is not
            // offered.
            return setTarget(state, static_cast<std::uint32_t>(key - '1'));
        case 'e':
            state.shown.periodic = !state.shown.periodic;
            return ExplorerEffect::redraw;
        case 'd':
            state.playing = false;
            return ExplorerEffect::startDrawing;
        case 'f':
            // On a page F goes to the page's own field and ends here. Elsewhere it falls through,
            // to share the entry line with I.
            if (state.onPage) {
                state.playing = false;
                return ExplorerEffect::focusField;
            }
            [[fallthrough]];
        case 'i':
            state.playing = false;  // the frames hold still while a line is typed
            // The line starts with the interval or formula now shown, to be edited rather than
            // typed afresh. The last member marks it as an interval, which decides what Enter asks
            // for.
            state.entry = FormulaEntry{true,
                                       key == 'i' ? intervalText(state.shown.interval)
                                                  : formulaOf(state.shown, state.shown.target),
                                       0,
                                       {},
                                       key == 'i'};
            state.entry.cursor = state.entry.text.size();
            return ExplorerEffect::redraw;
        case 'x':
            state.shown.kind = state.shown.kind == SeriesKind::full   ? SeriesKind::sine
                               : state.shown.kind == SeriesKind::sine ? SeriesKind::cosine
                                                                      : SeriesKind::full;
            // The kind changes the coefficients; the form and the weights, below, only change how
            // they are shown, so a redraw does for those.
            return ExplorerEffect::recompute;
        case ']':
            return setHalvings(state, state.shown.halvings + 1);
        case '[':
            return setHalvings(state, state.shown.halvings - 1);
        case ' ':
            // The frame itself does not change here: playing shows only through the later calls of
            // stepPlay.
            state.playing = !state.playing;
            return ExplorerEffect::nothing;
        case 's':
            return ExplorerEffect::save;
        case 'a':
            state.shown.soundOn = !state.shown.soundOn;
            return ExplorerEffect::redraw;
        case 'y':
            state.shown.form =
                state.shown.form == SeriesForm::trigonometric    ? SeriesForm::amplitudePhase
                : state.shown.form == SeriesForm::amplitudePhase ? SeriesForm::complex
                                                                 : SeriesForm::trigonometric;
            return ExplorerEffect::redraw;
        case 't':
            state.shown.sumWritten = !state.shown.sumWritten;
            return ExplorerEffect::redraw;
        case 'g':
            state.shown.weights = state.shown.weights == Weights::none      ? Weights::lanczos
                                  : state.shown.weights == Weights::lanczos ? Weights::fejer
                                                                            : Weights::none;
            return ExplorerEffect::redraw;
        case 'm':
            state.shown.measuresShown = !state.shown.measuresShown;
            return ExplorerEffect::redraw;
        case 'l':
            state.shown.light = !state.shown.light;
            return ExplorerEffect::redraw;
        case 'k':
            return ExplorerEffect::saveTable;
        case 'w':
            return state.shown.target == kSampledTarget ? ExplorerEffect::saveSamples
                                                        : ExplorerEffect::nothing;
        case 'h':
        case '?':
        case '/':  // the ? key as the desktop reports it, without Shift
        case kKeyF1:
            state.helpShown = true;
            return ExplorerEffect::redraw;
        case 'q':
        case kKeyEscape:
            // A page's Escape must not lose the state set up: it only closes
            // the help, the entry or the drawing, above. On the desktop one
            // press by mistake must not either: it takes two.
            if (state.onPage) {
                return ExplorerEffect::nothing;
            }
            if (state.quitAsked) {
                return ExplorerEffect::quit;
            }
            // Nothing here measures time: quitAsked stays set until another key, or the caller,
            // clears it.
            state.quitAsked = true;
            state.notice = quitNotice(key);
            return ExplorerEffect::confirmQuit;
        default:
            return ExplorerEffect::nothing;
    }
}

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. For é, the bytes C3 A9, the
// mask gives C0 for the first, which starts a character, and 80 for the second, which continues
// it.
bool continuesUtf8(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Goes back one byte, then on over continuing bytes to the character's first; at 0 it stays. From
// 3 in "aé" (61 C3 A9) it passes A9 at 2 and stops on C3 at 1. at must not lie past the end of the
// text.
std::size_t previousCharacter(const std::string& text, std::size_t at) {
    while (at > 0 && continuesUtf8(text[--at])) {
    }
    return at;
}

// Takes one byte, whatever it is, then the continuing bytes after it: from 1 in "aé" it gives 3.
// At the end of the text it gives the end back.
std::size_t nextCharacter(const std::string& text, std::size_t at) {
    if (at < text.size()) {
        ++at;
    }
    while (at < text.size() && continuesUtf8(text[at])) {
        ++at;
    }
    return at;
}

}  // namespace

// The end of the input and F11 are taken before anything that is open, so they work while a line
// is typed or a function drawn.
ExplorerEffect applyTypedKey(ExplorerState& state, int key, const std::string& text) {
    if (key == kInputEnded) {
        return ExplorerEffect::quit;
    }
    if (key == kKeyF11) {
        return ExplorerEffect::fullScreen;
    }
    if (state.entry.open) {
        return applyEntryKey(state, key, text);
    }
    if (state.drawing.open) {
        switch (key) {
            case kPointerPress:
            case kPointerMove:
            case kPointerRelease:
                return ExplorerEffect::pointer;
            case kKeyReturn:
                return ExplorerEffect::finishDrawing;
            case kKeyEscape:
                state.drawing = Drawing{};
                return ExplorerEffect::redraw;
            default:
                return ExplorerEffect::nothing;
        }
    }
    if (key == kKeyText) {
        // A typed character counts as its key: Shift+S as S, ? as ?.
        if (text.size() != 1 || static_cast<unsigned char>(text[0]) >= 0x80) {
            // Only a single ASCII byte can stand for a key: é is two bytes and a pasted word is
            // longer, so at this level both do nothing.
            return ExplorerEffect::nothing;
        }
        key = std::tolower(static_cast<unsigned char>(text[0]));
    }
    // This code and the four after it leave the state alone: the caller has a text, a file or a
    // link to read before anything can change.
    if (key == kKeyTextLine) {
        return ExplorerEffect::apply;
    }
    if (key == kKeyIntervalLine) {
        return ExplorerEffect::applyInterval;
    }
    if (key == kKeySamplesFile) {
        return ExplorerEffect::loadSamples;
    }
    if (key == kKeyLink) {
        return ExplorerEffect::openLink;
    }
    if (key == kKeyLessonFile) {
        return ExplorerEffect::openLesson;
    }
    return applyKey(state, key);
}

// Every move and erasure goes through previousCharacter or nextCharacter, since the cursor counts
// bytes and a step of one byte could cut a character in half.
ExplorerEffect applyEntryKey(ExplorerState& state, int key, const std::string& text) {
    FormulaEntry& entry = state.entry;
    switch (key) {
        case kKeyText: {
            // As much as fits, by whole characters: the line stops at the limit.
            std::size_t fits = 0;
            // Tries the end of the next character before taking it. With 2 bytes left, "aéb" gives
            // 1 after a, then é would end at 3, so only a goes in and the rest is dropped, b too.
            while (fits < text.size() &&
                   entry.text.size() + nextCharacter(text, fits) <= kLongestExpression) {
                fits = nextCharacter(text, fits);
            }
            entry.text.insert(entry.cursor, text.substr(0, fits));
            entry.cursor += fits;
            return ExplorerEffect::redraw;
        }
        case kKeyBackspace:
            if (entry.cursor == 0) {
                return ExplorerEffect::nothing;
            } else {
                // Found before the erasure, then taken as the cursor, which would otherwise stay
                // behind the place where the character was.
                const std::size_t from = previousCharacter(entry.text, entry.cursor);
                entry.text.erase(from, entry.cursor - from);
                entry.cursor = from;
            }
            return ExplorerEffect::redraw;
        case kKeyDelete:
            if (entry.cursor == entry.text.size()) {
                return ExplorerEffect::nothing;
            }
            entry.text.erase(entry.cursor, nextCharacter(entry.text, entry.cursor) - entry.cursor);
            return ExplorerEffect::redraw;
        case kKeyLeft:
            entry.cursor = previousCharacter(entry.text, entry.cursor);
            return ExplorerEffect::redraw;
        case kKeyRight:
            entry.cursor = nextCharacter(entry.text, entry.cursor);
            return ExplorerEffect::redraw;
        case kKeyHome:
            entry.cursor = 0;
            return ExplorerEffect::redraw;
        case kKeyEnd:
            entry.cursor = entry.text.size();
            return ExplorerEffect::redraw;
        case kKeyReturn:
        case kKeyTextLine:
            // The entry stays open here, since the line may yet be refused; applyFormula or
            // applyInterval closes it.
            return entry.interval ? ExplorerEffect::applyInterval : ExplorerEffect::apply;
        case kKeyEscape:
            entry = FormulaEntry{};
            return ExplorerEffect::redraw;
        default:
            return ExplorerEffect::nothing;
    }
}

namespace {

// Whether error is one; if so it goes on the entry, if one is open, with the
// cursor where it is, to mend it there.
bool refused(ExplorerState& state, const ExpressionError& error) {
    // No error means column 0 and no message. A message with column 0 still refuses, but leaves
    // the cursor where it is.
    if (error.column == 0 && error.message.empty()) {
        return false;
    }
    if (state.entry.open) {
        state.entry.error = error;
        if (error.column > 0) {
            // Columns count from 1 and the cursor from 0, so column 4 gives offset 3; a column
            // past the text gives its end.
            state.entry.cursor =
                std::min(static_cast<std::size_t>(error.column - 1), state.entry.text.size());
        }
    }
    return true;
}

}  // namespace

// With an error the interval given is not used, and the one shown stays.
ExplorerEffect applyInterval(ExplorerState& state, const Interval& interval,
                             const ExpressionError& error) {
    if (refused(state, error)) {
        return ExplorerEffect::redraw;
    }
    state.shown.interval = interval;
    state.entry = FormulaEntry{};
    return ExplorerEffect::recompute;
}

// Sets the target directly: setTarget would give nothing when the user's function is already
// shown, and a new formula would not be computed.
ExplorerEffect applyFormula(ExplorerState& state, const std::string& formula,
                            const ExpressionError& error) {
    if (refused(state, error)) {
        return ExplorerEffect::redraw;
    }
    state.shown.ownFormula = formula;
    state.shown.target = kOwnTarget;
    state.entry = FormulaEntry{};
    return ExplorerEffect::recompute;
}

ExplorerEffect stepPlay(ExplorerState& state) {
    if (state.shown.view == ExplorerView::phasors) {
        // Wraps from the last step to 0, so the phasors turn without end while the target and its
        // terms stay.
        state.shown.phasorStep = (state.shown.phasorStep + 1) % kPhasorSteps;
        return ExplorerEffect::redraw;
    }
    // More terms than this, set with the keys, count as done: the next step goes on to the next
    // target.
    if (state.shown.terms < kPlayTermsPerTarget) {
        ++state.shown.terms;
        return ExplorerEffect::redraw;
    }
    // The built-ins go round among themselves: from the last, (3 + 1) % 4 is 0, the step. Any
    // later target goes on through nextTarget, which skips those not offered and can come back to
    // the built-ins.
    state.shown.target = state.shown.target < kTargetCount ? (state.shown.target + 1) % kTargetCount
                                                           : nextTarget(state, 1);
    state.shown.terms = 1;
    return ExplorerEffect::recompute;
}

// The pace depends on the view, so it has to be asked for again once the view changes.
int playStepMs(const ExplorerState& state) {
    return state.shown.view == ExplorerView::phasors ? kPhasorStepMs : kPlayStepMs;
}
