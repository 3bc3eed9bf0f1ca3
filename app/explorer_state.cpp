#include "app/explorer_state.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "analysis/fourier_series.h"
#include "app/explorer_texts.h"
#include "window/keys.h"

namespace {

ExplorerEffect setTerms(ExplorerState& state, int terms) {
    terms = std::clamp(terms, 1, kMaxHarmonics);
    if (terms == state.terms) {
        return ExplorerEffect::nothing;
    }
    state.terms = terms;
    return ExplorerEffect::redraw;
}

// The next target offered from the state's, going round by step (1 or -1).
std::uint32_t nextTarget(const ExplorerState& state, int step) {
    std::uint32_t target = state.target;
    do {
        target = (target + kAllTargets + static_cast<std::uint32_t>(step)) % kAllTargets;
    } while (!offersTarget(state, target));
    return target;
}

ExplorerEffect setTarget(ExplorerState& state, std::uint32_t target) {
    if (!offersTarget(state, target)) {
        return ExplorerEffect::nothing;
    }
    if (target == state.target) {
        return ExplorerEffect::nothing;
    }
    state.target = target;
    return ExplorerEffect::recompute;
}

std::string quitNotice(int key) {
    return std::string("press ") + (key == 'q' ? "Q" : "Escape") + " again to quit";
}

ExplorerEffect setHalvings(ExplorerState& state, int halvings) {
    halvings = std::clamp(halvings, kFewestHalvings, kMostHalvings);
    if (halvings == state.halvings) {
        return ExplorerEffect::nothing;
    }
    state.halvings = halvings;
    return ExplorerEffect::recompute;
}

// To the view, or back to the curves from it. Playing stops: it steps the
// terms in one view and turns the phasors in the other.
ExplorerEffect switchView(ExplorerState& state, ExplorerView view) {
    const bool turning = state.view == ExplorerView::phasors;
    state.view = state.view == view ? ExplorerView::curves : view;
    if (turning != (state.view == ExplorerView::phasors)) {
        state.playing = false;
    }
    return ExplorerEffect::redraw;
}

}  // namespace

ExplorerEffect applyKey(ExplorerState& state, int key) {
    if (key == kNoKey) {
        return ExplorerEffect::nothing;
    }
    if (key == kKeyF11) {
        return ExplorerEffect::fullScreen;
    }
    if (state.quitAsked && key != 'q' && key != kKeyEscape) {
        state.quitAsked = false;
        if (state.notice == quitNotice(kKeyEscape) || state.notice == quitNotice('q')) {
            state.notice.clear();
        }
    }
    if (state.helpShown) {
        state.helpShown = false;
        return ExplorerEffect::redraw;
    }
    switch (key) {
        case kKeyRight:
            return setTerms(state, state.terms + 1);
        case kKeyLeft:
            return setTerms(state, state.terms - 1);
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
            return setTarget(state, static_cast<std::uint32_t>(key - '1'));
        case 'e':
            state.periodic = !state.periodic;
            return ExplorerEffect::redraw;
        case 'd':
            state.playing = false;
            return ExplorerEffect::startDrawing;
        case 'f':
            if (state.onPage) {
                state.playing = false;
                return ExplorerEffect::focusField;
            }
            [[fallthrough]];
        case 'i':
            state.playing = false;  // the frames hold still while a line is typed
            state.entry = FormulaEntry{
                true,
                key == 'i' ? intervalText(state.interval) : formulaOf(state, state.target),
                0,
                {},
                key == 'i'};
            state.entry.cursor = state.entry.text.size();
            return ExplorerEffect::redraw;
        case 'x':
            state.kind = state.kind == SeriesKind::full   ? SeriesKind::sine
                         : state.kind == SeriesKind::sine ? SeriesKind::cosine
                                                          : SeriesKind::full;
            return ExplorerEffect::recompute;
        case ']':
            return setHalvings(state, state.halvings + 1);
        case '[':
            return setHalvings(state, state.halvings - 1);
        case ' ':
            state.playing = !state.playing;
            return ExplorerEffect::nothing;
        case 's':
            return ExplorerEffect::save;
        case 'a':
            state.soundOn = !state.soundOn;
            return ExplorerEffect::redraw;
        case 'c':
            return switchView(state, ExplorerView::coefficients);
        case 'v':
            return switchView(state, ExplorerView::convergence);
        case 'p':
            return switchView(state, ExplorerView::phasors);
        case 'y':
            state.form = state.form == SeriesForm::trigonometric    ? SeriesForm::amplitudePhase
                         : state.form == SeriesForm::amplitudePhase ? SeriesForm::complex
                                                                    : SeriesForm::trigonometric;
            return ExplorerEffect::redraw;
        case 't':
            state.sumWritten = !state.sumWritten;
            return ExplorerEffect::redraw;
        case 'g':
            state.weights = state.weights == Weights::none      ? Weights::lanczos
                            : state.weights == Weights::lanczos ? Weights::fejer
                                                                : Weights::none;
            return ExplorerEffect::redraw;
        case 'm':
            state.measuresShown = !state.measuresShown;
            return ExplorerEffect::redraw;
        case 'l':
            state.light = !state.light;
            return ExplorerEffect::redraw;
        case 'k':
            return ExplorerEffect::saveTable;
        case 'w':
            return state.target == kSampledTarget ? ExplorerEffect::saveSamples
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
            state.quitAsked = true;
            state.notice = quitNotice(key);
            return ExplorerEffect::confirmQuit;
        default:
            return ExplorerEffect::nothing;
    }
}

namespace {

bool continuesUtf8(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t previousCharacter(const std::string& text, std::size_t at) {
    while (at > 0 && continuesUtf8(text[--at])) {
    }
    return at;
}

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
            return ExplorerEffect::nothing;
        }
        key = std::tolower(static_cast<unsigned char>(text[0]));
    }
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

ExplorerEffect applyEntryKey(ExplorerState& state, int key, const std::string& text) {
    FormulaEntry& entry = state.entry;
    switch (key) {
        case kKeyText: {
            // As much as fits, by whole characters: the line stops at the limit.
            std::size_t fits = 0;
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
    if (error.column == 0 && error.message.empty()) {
        return false;
    }
    if (state.entry.open) {
        state.entry.error = error;
        if (error.column > 0) {
            state.entry.cursor =
                std::min(static_cast<std::size_t>(error.column - 1), state.entry.text.size());
        }
    }
    return true;
}

}  // namespace

ExplorerEffect applyInterval(ExplorerState& state, const Interval& interval,
                             const ExpressionError& error) {
    if (refused(state, error)) {
        return ExplorerEffect::redraw;
    }
    state.interval = interval;
    state.entry = FormulaEntry{};
    return ExplorerEffect::recompute;
}

ExplorerEffect applyFormula(ExplorerState& state, const std::string& formula,
                            const ExpressionError& error) {
    if (refused(state, error)) {
        return ExplorerEffect::redraw;
    }
    state.ownFormula = formula;
    state.target = kOwnTarget;
    state.entry = FormulaEntry{};
    return ExplorerEffect::recompute;
}

ExplorerEffect stepPlay(ExplorerState& state) {
    if (state.view == ExplorerView::phasors) {
        state.phasorStep = (state.phasorStep + 1) % kPhasorSteps;
        return ExplorerEffect::redraw;
    }
    if (state.terms < kPlayTermsPerTarget) {
        ++state.terms;
        return ExplorerEffect::redraw;
    }
    state.target =
        state.target < kTargetCount ? (state.target + 1) % kTargetCount : nextTarget(state, 1);
    state.terms = 1;
    return ExplorerEffect::recompute;
}

int playStepMs(const ExplorerState& state) {
    return state.view == ExplorerView::phasors ? kPhasorStepMs : kPlayStepMs;
}
