/*
 * Makes the explorer's words from its state, without changing it: notices, headings, file names,
 * the help and what the page's buttons show. A file name is joined from the function's tag, then
 * the interval and kind where they differ from the demo's, then the terms. The help is laid out
 * from the table of commands, and pageControls gathers what the page shows, the help's lines among
 * it. buttonIdle foretells what a key would do, so it has to keep step with the code that handles
 * the keys.
 */
#include "app/explorer_texts.h"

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
#include "app/explorer_commands.h"
#include "app/text_scale.h"
#include "show/views.h"
#include "window/keys.h"

namespace {

constexpr const char* kDrawingSlug = "drawing";

}  // namespace

// The last word stands for every value not tested before it, so a kind added later would read as
// "full" until it has a test here. The weights and the form, below, work the same way.
const char* kindWords(SeriesKind kind) {
    return kind == SeriesKind::sine ? "sine" : kind == SeriesKind::cosine ? "cosine" : "full";
}

const char* weightsWords(Weights weights) {
    return weights == Weights::lanczos ? "lanczos" : weights == Weights::fejer ? "fejer" : "none";
}

const char* formWords(SeriesForm form) {
    return form == SeriesForm::amplitudePhase ? "amplitude-phase"
           : form == SeriesForm::complex      ? "complex"
                                              : "trig";
}

std::string savedNotice(const std::string& where) {
    return "saved " + where;
}

std::string unsavedNotice(const std::string& name, const std::string& error) {
    return "cannot save " + name + ": " + error;
}

std::string quitNotice(int key) {
    return std::string("press ") + (key == 'q' ? "Q" : "Escape") + " again to quit";
}

// Gives, for example, "1 term, no jump, energy 81.1 %". The overshoot is read only where there is
// a jump; otherwise the words set at the start stay.
std::string measuresWords(int terms, const Measures& measures) {
    char words[128];
    char overshoot[32] = "no jump";
    if (measures.jump) {
        std::snprintf(overshoot, sizeof overshoot, "overshoot %.1f %%", measures.overshootPercent);
    }
    std::snprintf(words, sizeof words, "%d %s, %s, energy %.1f %%", terms,
                  terms == 1 ? "term" : "terms", overshoot, measures.energyPercent);
    return words;
}

namespace {

// What tells the function apart in a file name: its slug, and for the user's
// own a digest of the formula or of the samples.
std::string functionTag(const Shown& shown) {
    if (shown.target == kSampledTarget) {
        // Drawings and samples from a file share one target, so the caption name is what tells
        // them apart.
        const char* slug = shown.sampledName == kDrawingName ? kDrawingSlug : kSampledSlug;
        return std::string(slug) + "-" + shown.samplesDigest;
    }
    if (shown.target == kOwnTarget) {
        // A formula can hold characters such as / and * that do not suit a file name, so a short
        // digest stands for it.
        return std::string(kOwnSlug) + "-" + shortDigest(shown.ownFormula);
    }
    return targetSlug(shown.target);
}

// The interval and the kind, where they are not the demo's: "-on-0_pi-sine".
std::string seriesTag(const Shown& shown) {
    std::string tag;
    if (!isDemoInterval(shown.interval)) {
        tag = "-on-";
        for (const char c : intervalText(shown.interval)) {
            // Letters, digits, points and minus signs stay, a comma becomes an underscore and the
            // rest is dropped: "0, pi" gives "0_pi". The cast matters because isalnum is undefined
            // for a negative char.
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') {
                tag += c;
            } else if (c == ',') {
                tag += '_';
            }
        }
    }
    if (shown.kind != SeriesKind::full) {
        tag += std::string("-") + kindName(shown.kind);
    }
    return tag;
}

// The terms are padded to two digits, so that names sort in their order up to 99: the step with 5
// terms on the demo's interval, as a full series, gives "fourier-step-05.png". The extension comes
// without its point.
std::string fileName(const Shown& shown, const char* extension) {
    char terms[16];
    std::snprintf(terms, sizeof terms, "%02d", shown.terms);
    return "fourier-" + functionTag(shown) + seriesTag(shown) + "-" + terms + "." + extension;
}

}  // namespace

// Empty for the demo's own interval and full series, which tableHeading takes as no heading at
// all.
std::string seriesHeading(const Shown& shown) {
    if (isDemoInterval(shown.interval) && shown.kind == SeriesKind::full) {
        return "";
    }
    std::string heading = "f(t) = " + captionName(shown) + " on " + intervalCaption(shown.interval);
    if (shown.kind != SeriesKind::full) {
        heading += std::string(", ") + kindName(shown.kind) + " series";
    }
    return heading;
}

std::string tableHeading(const Shown& shown, const FourierSeries& coefficients,
                         const ReferenceCoefficients& reference) {
    std::string heading = seriesHeading(shown);
    const std::string note =
        shown.exact ? panelWidthCaption(shown)
                    : coarseNote(shown, largestError(coefficients, reference, shown.terms));
    // The line break goes in only where both parts have words, so that neither leaves a blank
    // line.
    return heading.empty() ? note : note.empty() ? heading : heading + "\n" + note;
}

// Leaves out the interval, the kind and the terms, since the samples are the same whichever series
// of them is shown.
std::string samplesFileName(const Shown& shown) {
    return "fourier-" + functionTag(shown) + ".csv";
}

std::string snapshotName(const Shown& shown) {
    return fileName(shown, "png");
}

std::string tableName(const Shown& shown) {
    return fileName(shown, "csv");
}

namespace {

constexpr int kKeysColumn = 17;  // characters

// Null in pageHelpWords means that the page uses the same words as the desktop.
const char* whatOf(const CommandRow& row, bool onPage) {
    return onPage && row.pageHelpWords != nullptr ? row.pageHelpWords : row.helpWords;
}

// The page's means to do what the row does, as the help names them.
std::string meansOf(const CommandRow& row) {
    // Words given for the page win over the list of buttons. Without them, each button that has a
    // place is named, by its text where its name is empty. The result may be empty, and helpLines
    // then adds no third column.
    if (row.pageMeans != nullptr) {
        return row.pageMeans;
    }
    std::string means;
    for (const ButtonRow& button : row.buttons) {
        if (button.place != nullptr) {
            means += std::string(means.empty() ? "" : ", ") +
                     (button.name[0] == '\0' ? button.text : button.name);
        }
    }
    return means;
}

// Only ever lengthens: without the max, resize would cut a text longer than the width. Such a text
// pushes the next column along instead.
std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

}  // namespace

std::vector<std::string> helpLines(bool onPage) {
    // Needs a pass of its own, since the first line must already know the longest text. If that
    // has 30 characters, the column is 32 wide and the page's means start at 17 + 32 = 49.
    std::size_t whatColumn = 0;
    for (const CommandRow& row : commandRows()) {
        whatColumn = std::max(whatColumn, std::string(whatOf(row, onPage)).size() + 2);
    }
    std::vector<std::string> lines{onPage ? "Keys and buttons" : "Keys"};
    for (const CommandRow& row : commandRows()) {
        if (!onPage && row.helpKeys[0] == '\0') {
            continue;  // only the page offers it
        }
        std::string line = padded(row.helpKeys, kKeysColumn) + whatOf(row, onPage);
        if (const std::string means = meansOf(row); onPage && !means.empty()) {
            line = padded(line, kKeysColumn + whatColumn) + means;
        }
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back(onPage ? "Any key or button closes this help." : "Any key closes this help.");
    return lines;
}

std::vector<int> controlKeys() {
    const std::vector<PageButton> buttons = pageButtons();
    std::vector<int> keys(buttons.size());
    std::transform(buttons.begin(), buttons.end(), keys.begin(),
                   [](const PageButton& button) { return button.key; });
    return keys;
}

namespace {

// Whether the key would change nothing in the state, as applyTypedKey takes it.
bool buttonIdle(const ExplorerState& state, int key) {
    // The tests follow the order in applyTypedKey: F11, the entry, the drawing, then the help. A
    // rule changed there needs its match here, or a button would look idle while its key works.
    if (key == kKeyF11) {
        return false;
    }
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
    switch (key) {
        case kKeyEscape:
            return state.onPage;  // the page's Escape closes only what is open
        case kKeyLeft:
        case kKeyHome:
            return shownCount(state.shown) == 1;
        case kKeyRight:
        case kKeyEnd:
            return shownCount(state.shown) == mostShownCount(state.shown);
        case 'z':
            return state.shown.view != ExplorerView::epicycles ||
                   state.shown.tipZoom == kMostTipZoom;
        case 'u':
            return state.shown.view != ExplorerView::epicycles || state.shown.tipZoom == 0;
        case kKeyTextLarger:
            return state.shown.textScale >= kLargestChosenTextScale;
        case kKeyTextSmaller:
            return state.shown.textScale <= 1;
        case ']':
            // The keys change halvings through setHalvings, which clamps, so equality is enough to
            // find either end.
            return state.shown.halvings == kMostHalvings;
        case '[':
            return state.shown.halvings == kFewestHalvings;
        case kKeyReturn:
            return true;  // it finishes a drawing only
        case 'w':
            return state.shown.target != kSampledTarget;
        default:
            return false;
    }
}

}  // namespace

// Builds the whole record afresh on each call. A new switch needs its key and flag in the list
// below, or its button does not show as pressed.
PageControls pageControls(const ExplorerState& state) {
    PageControls controls;
    controls.playing = state.playing;
    const Shown& shown = state.shown;
    // The switches that are on: the sound, the extension, the written sum, the view.
    for (const auto& [key, on] : {std::pair{'a', shown.soundOn}, std::pair{'e', shown.periodic},
                                  std::pair{'t', shown.sumWritten}, std::pair{'r', shown.exact},
                                  std::pair{'m', shown.measuresShown}, std::pair{'l', shown.light},
                                  std::pair{'b', shown.byFrequency}}) {
        if (on) {
            controls.pressedKeys.push_back(key);
        }
    }
    // A view with key 0 has no key of its own, and so none to show as pressed.
    if (const int viewKey = viewRow(shown.view).key; viewKey != 0) {
        controls.pressedKeys.push_back(viewKey);
    }
    controls.form = formWords(shown.form);
    controls.weights = weightsWords(shown.weights);
    const int count = shownCount(shown);
    const char* counted = viewRow(shown.view).needsEpicycles ? " circle" : " term";
    // Gives "1 term" or "5 terms", and "5 circles" in a view that needs the epicycles.
    controls.terms = std::to_string(count) + counted + (count == 1 ? "" : "s");
    controls.series = kindWords(shown.kind);
    char width[32];
    // %g drops the trailing zeros, so 0.2 gives "h = 0.2" and 0.003125 still shows in full.
    std::snprintf(width, sizeof width, "h = %g", panelWidth(shown));
    controls.panelWidth = width;
    if (state.helpShown) {
        for (const std::string& line : helpLines(true)) {
            controls.help += line + "\n";
        }
    }
    for (const int key : controlKeys()) {
        if (buttonIdle(state, key)) {
            controls.idleKeys.push_back(key);
        }
    }
    return controls;
}
