/*
 * Puts the explorer's state into words in the user's language: notices, the live line of measures,
 * the help's table and the page's buttons. pageControls gathers what the page shows and draws on
 * the others: the wording functions for the labels, helpLines while the help is open, and
 * buttonIdle for each key of controlKeys. buttonIdle foretells what applyTypedKey and applyKey
 * would do with a key and tests in much the same order, so a change on either side needs its match
 * on the other.
 */
#include "explorer/explorer_texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <utility>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "analysis/tone.h"
#include "explorer/explorer_commands.h"
#include "i18n/system_reasons.h"
#include "plot/text_scale.h"
#include "show/settings.h"
#include "show/views.h"
#include "window/keys.h"
#include "window/window.h"

std::string kindWords(const Words& words, SeriesKind kind) {
    // TRANSLATORS: the kinds of series, on the Series button: full, sine and cosine.
    return say(words, kind == SeriesKind::sine     ? toSay("sine")
                      : kind == SeriesKind::cosine ? toSay("cosine")
                                                   : toSay("full"));
}

std::string weightsWords(const Words& words, Weights weights) {
    // TRANSLATORS: the smoothing of the sum, on the Smoothing button.
    return say(words, weights == Weights::lanczos ? toSay("lanczos")
                      : weights == Weights::fejer ? toSay("fejer")
                                                  : toSay("none"));
}

std::string formWords(const Words& words, SeriesForm form) {
    // TRANSLATORS: the forms of the sum, on the Form button.
    return say(words, form == SeriesForm::amplitudePhase ? toSay("amplitude-phase")
                      : form == SeriesForm::complex      ? toSay("complex")
                                                         : toSay("trig"));
}

std::string savedNotice(const Words& words, const std::string& where) {
    return sayWith(words, "saved %s", {where});
}

std::string unsavedNotice(const Words& words, const FileFailure& failure) {
    return sayWith(words, "cannot save %s: %s",
                   {failure.path, systemReason(words, failure.number)});
}

// applyKey makes both texts again to tell whether the notice on show is this one, so the result
// must follow from words and key alone. A key other than 'q' reads as Escape.
std::string quitNotice(const Words& words, int key) {
    return key == 'q' ? say(words, "press Q again to quit")
                      : say(words, "press Escape again to quit");
}

std::string samplesNotLinked(const Words& words) {
    return say(words,
               "a link does not carry a file's samples: this page's address keeps the "
               "function before them");
}

std::string shapeNotLinked(const Words& words) {
    return say(words,
               "a link does not carry an SVG file's shape: this page's address keeps the shape "
               "before it");
}

std::string measuresWords(const Words& words, int terms, const Measures& measures) {
    // Without a jump measures.overshootPercent is not read, and the text says so instead of giving
    // a figure.
    const std::string overshoot =
        measures.jump ? sayWith(words, "overshoot %s%%",
                                {numberSaid(words, "%.1f", measures.overshootPercent)})
                      : say(words, "no jump");
    return sayCount(
        words, "%s term, %s, energy %s%%", "%s terms, %s, energy %s%%", terms,
        {std::to_string(terms), overshoot, numberSaid(words, "%.1f", measures.energyPercent)});
}

namespace {

constexpr int kKeysColumn = 17;  // characters, at least: wider where a language's keys are
constexpr int kColumnGap = 2;    // spaces, which the page splits the columns at

std::string whatOf(const Words& words, const CommandRow& row, bool onPage) {
    return say(words, onPage && row.pageHelpWords != nullptr ? row.pageHelpWords : row.helpWords);
}

// The page's means to do what the row does, as the help names them.
std::string meansOf(const Words& words, const CommandRow& row) {
    // Words of the row's own replace the list made from its buttons.
    if (row.pageMeans != nullptr) {
        return say(words, row.pageMeans);
    }
    std::string means;
    for (const ButtonRow& button : row.buttons) {
        // A button without a place is left out; one with an empty name is called by its text.
        if (button.place != nullptr) {
            means += (means.empty() ? "" : ", ") +
                     say(words, button.name[0] == '\0' ? button.text : button.name);
        }
    }
    return means;
}

// The text and spaces to fill cells, the text's own counted as they are drawn.
std::string padded(std::string text, int cells) {
    // Filling "Escape" to 17 cells adds 11 spaces. Text wider than cells would make the difference
    // negative, and so a huge std::size_t, but for the maximum with 0.
    text.append(static_cast<std::size_t>(std::max(cells - textCells(text), 0)), ' ');
    return text;
}

}  // namespace

std::vector<std::string> helpLines(const Words& words, bool onPage) {
    // Each column as wide as its widest cell and a gap, so that no language's
    // words run into the next column's.
    int keysColumn = kKeysColumn;
    int whatColumn = 0;
    for (const CommandRow& row : commandRows()) {
        if (row.helpKeys[0] != '\0') {
            // A widest cell of 15 or fewer leaves the column at 17; one of 20 makes it 22. The gap
            // is counted in, so at least two spaces follow the widest cell.
            keysColumn = std::max(keysColumn, textCells(say(words, row.helpKeys)) + kColumnGap);
        }
        whatColumn = std::max(whatColumn, textCells(whatOf(words, row, onPage)) + kColumnGap);
    }
    std::vector<std::string> lines{onPage ? say(words, "Keys and buttons") : say(words, "Keys")};
    for (const CommandRow& row : commandRows()) {
        if (!onPage && row.helpKeys[0] == '\0') {
            continue;  // only the page offers it
        }
        std::string line =
            padded(row.helpKeys[0] == '\0' ? "" : say(words, row.helpKeys), keysColumn) +
            whatOf(words, row, onPage);
        // The second column is filled out only where a third follows, so other lines get no spaces
        // after their words.
        if (const std::string means = meansOf(words, row); onPage && !means.empty()) {
            line = padded(line, keysColumn + whatColumn) + means;
        }
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back(onPage ? say(words, "Any key or button closes this help.")
                           : say(words, "Any key closes this help."));
    return lines;
}

std::vector<int> controlKeys() {
    // Empty Words will do, as the keys are read from the buttons and their texts are dropped.
    const std::vector<PageButton> buttons = pageButtons(Words{});
    std::vector<int> keys(buttons.size());
    std::transform(buttons.begin(), buttons.end(), keys.begin(),
                   [](const PageButton& button) { return button.key; });
    return keys;
}

namespace {

// Whether the key would change nothing in the state, as applyTypedKey takes it.
bool buttonIdle(const ExplorerState& state, int key) {
    if (key == kKeyF11) {
        return false;
    }
    // An open entry or drawing is tested before the help and the commands, as in applyTypedKey,
    // because keys do not reach their commands while one is open.
    if (state.entry.open) {
        return key != kKeyLeft && key != kKeyRight && key != kKeyHome && key != kKeyEnd &&
               key != kKeyReturn && key != kKeyEscape;
    }
    if (state.drawing.open || state.shapeDrawing.open) {
        return key != kKeyReturn && key != kKeyEscape;
    }
    if (state.helpShown) {
        return false;  // any key hides it
    }
    const CommandRow* command = commandOfKey(key);
    // The same test by which applyKey gives nothing, so a button is idle where its key is ignored.
    if (command != nullptr && commandIdleInView(*command, state.shown)) {
        return true;
    }
    // A lesson holds the keys: Space pauses, Right and Left step, and only
    // the commands that work during it do.
    if (state.inLesson) {
        // command is null for a key that has no row, so that is tested before duringLesson is
        // read.
        return key != ' ' && key != kKeyRight && key != kKeyLeft &&
               (command == nullptr || !command->duringLesson);
    }
    switch (key) {
        case kKeyEscape:
            return state.onPage;  // the page's Escape closes only what is open
        case ' ':
            return viewRow(state.shown.view).play == ViewPlay::nothing;
        case kKeyLeft:
        case kKeyHome:
            // Counts go from 1 to mostShownCount: with a most of 50, Left and Home are idle at 1,
            // Right and End at 50.
            return shownCount(state.shown) <= 1;
        case kKeyRight:
        case kKeyEnd:
            return shownCount(state.shown) == mostShownCount(state.shown);
        case 'z':
            // Zooming belongs to the epicycles view; elsewhere both keys are idle whatever tipZoom
            // holds.
            return state.shown.view != ExplorerView::epicycles ||
                   state.shown.tipZoom == kMostTipZoom;
        case 'u':
            return state.shown.view != ExplorerView::epicycles || state.shown.tipZoom == 0;
        case kKeyTextLarger:
            return state.shown.textScale >= kLargestChosenTextScale;
        case kKeyTextSmaller:
            return state.shown.textScale <= 1;
        case ']':
            return state.shown.halvings == kMostHalvings;
        case '[':
            return state.shown.halvings == kFewestHalvings;
        case kKeyReturn:
            return true;  // it finishes a drawing only
        case 'w':
            return !hasSamplesToSave(state.shown);
        default:
            return false;
    }
}

}  // namespace

std::string countWords(const Words& words, const Shown& shown, int count) {
    switch (viewRow(shown.view).count) {
        case ViewCount::terms:
            return sayCount(words, "%s term", "%s terms", count, {std::to_string(count)});
        case ViewCount::circles:
            return sayCount(words, "%s circle", "%s circles", count, {std::to_string(count)});
        case ViewCount::none:
            break;
    }
    // A view with neither terms nor circles has no words for its count, so the label stays empty.
    return "";
}

PageControls pageControls(const ExplorerState& state) {
    PageControls controls;
    controls.playing = state.playing;
    const Shown& shown = state.shown;
    // The switches that are on: the flags of the commands' settings, and the view.
    for (const CommandRow& command : commandRows()) {
        const SettingRow* setting =
            command.setting == nullptr ? nullptr : settingOfOption(command.setting);
        // The flag is a pointer to a member, read here from the record. Commands without a
        // setting, and settings without a flag, are not switches and are passed over.
        if (setting != nullptr && setting->flag != nullptr && shown.*setting->flag) {
            // The row's first key stands for the command, whatever others it has.
            controls.pressedKeys.push_back(command.keys[0]);
        }
    }
    // A key of 0 marks a view that has none to show pressed.
    if (const int viewKey = viewRow(shown.view).key; viewKey != 0) {
        controls.pressedKeys.push_back(viewKey);
    }
    const Words words = wordsOf(shown);
    controls.playText = state.playing ? say(words, "Pause") : say(words, toSay("Play"));
    controls.form = sayWith(words, "Form: %s", {formWords(words, shown.form)});
    controls.weights = sayWith(words, "Smoothing: %s", {weightsWords(words, shown.weights)});
    controls.terms = countWords(words, shown, shownCount(shown));
    // The same bounds that applyTypedKey accepts from the slider, so its ends and their words
    // match what can be set.
    controls.mostCount = mostShownCount(shown);
    controls.fewestText = countWords(words, shown, 1);
    controls.mostText = countWords(words, shown, controls.mostCount);
    controls.series = sayWith(words, "Series: %s", {kindWords(words, shown.kind)});
    // h, where the view shows the series.
    if (appliesTo(*settingOfOption("--panel-width"), shown.view)) {
        controls.panelWidth = "h = " + numberSaid(words, "%g", panelWidth(shown));
    }
    if (state.helpShown) {
        for (const std::string& line : helpLines(words, true)) {
            controls.help += line + "\n";
        }
    }
    // Going through the buttons' own keys keeps idleKeys in their order and names no key without a
    // button.
    for (const int key : controlKeys()) {
        if (buttonIdle(state, key)) {
            controls.idleKeys.push_back(key);
        }
    }
    return controls;
}
