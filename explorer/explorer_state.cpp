/*
 * Turns keys, typed text and steps of playing into changes of an ExplorerState, and tells the
 * caller through the returned ExplorerEffect what work is left. applyTypedKey passes input to an
 * open entry first, then to an open drawing, then tries the page's lines, and leaves the rest to
 * applyKey and the commands' table. A formula or an interval takes two trips: the effect asks the
 * caller to read the text, and the outcome comes back through applyFormula or applyInterval, which
 * close the entry on success.
 */
#include "explorer/explorer_state.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

#include "analysis/fourier_series.h"
#include "explorer/explorer_commands.h"
#include "explorer/explorer_texts.h"
#include "i18n/languages.h"
#include "show/captions.h"
#include "show/settings.h"
#include "show/views.h"
#include "starts/state_link.h"
#include "window/keys.h"

std::uint32_t nextTarget(const Shown& shown, int step) {
    std::uint32_t target = shown.target;
    do {
        // Adding kAllTargets first keeps a step of -1 from going below zero: from target 0 it
        // gives kAllTargets - 1. The loop ends at an offered target, so at least one must be
        // offered; if that is the current one alone, it is returned again.
        target = (target + kAllTargets + static_cast<std::uint32_t>(step)) % kAllTargets;
    } while (!offersTarget(shown, target));
    return target;
}

ExplorerEffect applyKey(ExplorerState& state, int key) {
    if (key == kNoKey) {
        return ExplorerEffect::nothing;
    }
    // Answered before the quit and help checks, so F11 neither forgets a first Escape or Q nor
    // hides the help.
    if (key == kKeyF11) {
        return ExplorerEffect::fullScreen;
    }
    if (state.quitAsked && key != 'q' && key != kKeyEscape) {
        state.quitAsked = false;
        // The notice is cleared if it is still the one asking to quit; another message that has
        // replaced it stays.
        if (const Words words = wordsOf(state.shown);
            state.notice == quitNotice(words, kKeyEscape) ||
            state.notice == quitNotice(words, 'q')) {
            state.notice.clear();
        }
    }
    // The key that hides the help is used up by that and does not run its command too.
    if (state.helpShown) {
        state.helpShown = false;
        return ExplorerEffect::redraw;
    }
    const CommandRow* command = commandOfKey(key);
    return command == nullptr || commandIdleInView(*command, state.shown)
               ? ExplorerEffect::nothing
               : command->effect(state, key);
}

namespace {

bool continuesUtf8(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Steps back at least one byte, then on to the character's first byte. In "aé", bytes 61 C3 A9,
// going back from 3 passes A9 and stops at 1, on C3; from 0 it stays at 0.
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
    // While the entry is open it takes what comes, so a link, file, language or slider line from
    // the page is dropped by applyEntryKey rather than changing the record under the user's text.
    if (state.entry.open) {
        return applyEntryKey(state, key, text);
    }
    if (state.drawing.open || state.shapeDrawing.open) {
        switch (key) {
            case kPointerPress:
            case kPointerMove:
            case kPointerRelease:
                return ExplorerEffect::pointer;
            case kKeyReturn:
                return ExplorerEffect::finishDrawing;
            case kKeyEscape:
                state.drawing = Drawing{};
                state.shapeDrawing = ShapeDrawing{};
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
        // Folded to lower case because letter keys are compared that way, as with 'q' in applyKey;
        // the cast keeps the argument in the range tolower accepts.
        key = std::tolower(static_cast<unsigned char>(text[0]));
    }
    // What the page hands over with a line: its fields, files and links.
    constexpr std::pair<int, ExplorerEffect> kPageLines[] = {
        {kKeyTextLine, ExplorerEffect::apply},
        {kKeyIntervalLine, ExplorerEffect::applyInterval},
        {kKeySamplesFile, ExplorerEffect::loadSamples},
        {kKeyLink, ExplorerEffect::openLink},
        {kKeyLessonFile, ExplorerEffect::openLesson},
        {kKeySvgFile, ExplorerEffect::loadSvg}};
    for (const auto& [line, effect] : kPageLines) {
        if (key == line) {
            return effect;
        }
    }
    if (key == kKeyLanguageLine) {
        if (languageOfToken(text) == nullptr || text == state.shown.language) {
            return ExplorerEffect::nothing;
        }
        state.shown.language = text;
        return ExplorerEffect::redraw;
    }
    // The slider sets the view's count, as the count's keys do.
    if (key == kKeyTermsLine) {
        int count = 0;
        // A count that is not a whole number from 1 to the view's most is ignored, as is the one
        // already shown, which saves a needless redraw.
        if (!parseWholeNumber(text, 1, mostShownCount(state.shown), count) ||
            count == shownCount(state.shown)) {
            return ExplorerEffect::nothing;
        }
        setShownCount(state.shown, count);
        return ExplorerEffect::redraw;
    }
    return applyKey(state, key);
}

ExplorerEffect applyEntryKey(ExplorerState& state, int key, const std::string& text) {
    // entry.cursor is a byte offset from 0 to the text's size, kept at the start of a character;
    // the edits and moves below rely on it.
    FormulaEntry& entry = state.entry;
    switch (key) {
        case kKeyText: {
            // As much as fits, by whole characters: the line stops at the limit.
            std::size_t fits = 0;
            // With one byte left, "éa" stops at é, which needs two, and the a after it is not
            // taken either.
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
    // Column 0 with no message is how success is passed in.
    if (error.column == 0 && error.message.empty()) {
        return false;
    }
    if (state.entry.open) {
        state.entry.error = error;
        if (error.column > 0) {
            // Columns count from 1, the cursor from 0: column 5 puts it at offset 4. The minimum
            // keeps a column beyond the text at its end.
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
    state.shown.interval = interval;
    state.entry = FormulaEntry{};
    return ExplorerEffect::recompute;
}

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
    switch (viewRow(state.shown.view).play) {
        case ViewPlay::turn:
            state.shown.phasorStep = (state.shown.phasorStep + 1) % kPhasorSteps;
            return ExplorerEffect::redraw;
        case ViewPlay::nothing:
            return ExplorerEffect::nothing;
        case ViewPlay::addTerms:
            break;
    }
    // A count already past the limit moves straight on to the next target. One more term needs no
    // new coefficients, hence a redraw and not a recompute.
    if (state.shown.terms < kPlayTermsPerTarget) {
        ++state.shown.terms;
        return ExplorerEffect::redraw;
    }
    // Targets below kTargetCount go round among themselves, the last one back to 0; a target from
    // kTargetCount up goes on through nextTarget, which skips those not offered.
    state.shown.target = state.shown.target < kTargetCount ? (state.shown.target + 1) % kTargetCount
                                                           : nextTarget(state.shown, 1);
    state.shown.terms = 1;
    return ExplorerEffect::recompute;
}

int playStepMs(const ExplorerState& state) {
    const int turnStepMs = viewRow(state.shown.view).turnStepMs;
    return turnStepMs > 0 ? turnStepMs : kPlayStepMs;
}
