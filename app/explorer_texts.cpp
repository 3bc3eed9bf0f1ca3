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
#include "show/views.h"
#include "window/keys.h"

namespace {

constexpr const char* kDrawingSlug = "drawing";

}  // namespace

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
        const char* slug = shown.sampledName == kDrawingName ? kDrawingSlug : kSampledSlug;
        return std::string(slug) + "-" + shown.samplesDigest;
    }
    if (shown.target == kOwnTarget) {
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

std::string fileName(const Shown& shown, const char* extension) {
    char terms[16];
    std::snprintf(terms, sizeof terms, "%02d", shown.terms);
    return "fourier-" + functionTag(shown) + seriesTag(shown) + "-" + terms + "." + extension;
}

}  // namespace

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

// A line of the help: its keys, what they do, and the page's buttons that do
// the same ("" for none); where the page's words differ, its own.
struct HelpEntry {
    const char* keys;
    const char* what;
    const char* buttons;
    const char* pageWhat = nullptr;
    int viewKey = 0;  // where not 0, the line is the view's, as viewLine gives it
};

// The line of the view whose key this is: its words are its row's (views.h).
constexpr HelpEntry viewLine(int key) {
    return HelpEntry{nullptr, nullptr, nullptr, nullptr, key};
}

constexpr std::array<HelpEntry, 29> kHelpEntries{{
    {"Right, Left", "one term more, one term less (1 ... 99)", "One term more, One term less"},
    {"Up, Down", "next or previous function", "Next function, Previous function"},
    {"1, 2, 3, 4", "step, semicircle, quintic, cube", ""},
    {"5 ... 9", "triangle, sawtooth, parabola, pulse, exponential", ""},
    {"F", "type your own f(t); Enter applies it", "the f(t) = field, Apply"},
    {"I", "type the interval A, B the series is on", "the interval's fields, Apply"},
    {"X", "full, sine or cosine (half-range) series", "Series"},
    {"E", "the red curve as f, or as its periodic extension", "Periodic"},
    {"D", "draw your own f(t) with the mouse; Enter uses it", "Draw, Use drawing",
     "draw your own f(t) with a finger or the mouse"},
    {"W", "save the drawing's samples as a CSV file", "Save samples"},
    {"", "read samples from a CSV file", "Load samples"},
    {"Home, End", "1 term, 99 terms", "1 term, 99 terms"},
    {"Space", "play or pause", "Play"},
    {"], [", "halve or double the Simpson panel width h", "Halve h, Double h"},
    {"S", "save the frame as a PNG file", "Save picture"},
    {"A", "sound on or off", "Sound"},
    viewLine('c'),
    viewLine('v'),
    {"G", "smoothing: none, Lanczos sigma factors, Fejer means", "Smoothing"},
    {"M", "a line with the measures of the sum shown", ""},
    {"L", "light colours, for a bright room", ""},
    {"T", "the sum written out, or not", "Sum"},
    {"Y", "its form: trig, amplitude-phase, complex", "Form"},
    viewLine('p'),
    {"K", "save the coefficients as a CSV file", "Save coefficients"},
    {"", "play a lesson from a file", "Open lesson"},
    {"H, F1, ?", "this help", "Help"},
    {"F11", "full screen, or back", "Full screen"},
    {"Escape, Q", "quit, pressed twice", "Cancel drawing",
     "close the help, the entry or the drawing"},
}};

constexpr int kKeysColumn = 17;  // characters

HelpEntry withViewWords(HelpEntry entry) {
    if (entry.viewKey != 0) {
        const ViewRow& row = *viewOfKey(entry.viewKey);
        entry.keys = row.helpKeys;
        entry.what = row.helpWords;
        entry.buttons = row.button;
    }
    return entry;
}

const char* whatOf(const HelpEntry& entry, bool onPage) {
    return onPage && entry.pageWhat != nullptr ? entry.pageWhat : entry.what;
}

std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

}  // namespace

std::vector<std::string> helpLines(bool onPage) {
    std::vector<HelpEntry> entries;
    std::size_t whatColumn = 0;
    for (const HelpEntry& each : kHelpEntries) {
        entries.push_back(withViewWords(each));
        whatColumn = std::max(whatColumn, std::string(whatOf(entries.back(), onPage)).size() + 2);
    }
    std::vector<std::string> lines{onPage ? "Keys and buttons" : "Keys"};
    for (const HelpEntry& entry : entries) {
        if (!onPage && entry.keys[0] == '\0') {
            continue;  // only the page offers it
        }
        std::string line = padded(entry.keys, kKeysColumn) + whatOf(entry, onPage);
        if (onPage && entry.buttons[0] != '\0') {
            line = padded(line, kKeysColumn + whatColumn) + entry.buttons;
        }
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back(onPage ? "Any key or button closes this help." : "Any key closes this help.");
    return lines;
}

const std::vector<int>& controlKeys() {
    static const std::vector<int> keys{
        kKeyDown, kKeyUp,  'e', 'd',     kKeyReturn, kKeyEscape, 'w', kKeyLeft, kKeyRight,
        kKeyHome, kKeyEnd, 't', 'y',     ']',        '[',        ' ', 'c',      'a',
        's',      'k',     'h', kKeyF11, 'x',        'g',        'v', 'p'};
    return keys;
}

namespace {

// Whether the key would change nothing in the state, as applyTypedKey takes it.
bool buttonIdle(const ExplorerState& state, int key) {
    if (key == kKeyF11) {
        return false;
    }
    if (state.entry.open) {
        return key != kKeyLeft && key != kKeyRight && key != kKeyHome && key != kKeyEnd &&
               key != kKeyReturn && key != kKeyEscape;
    }
    if (state.drawing.open) {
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
            return state.shown.terms == 1;
        case kKeyRight:
        case kKeyEnd:
            return state.shown.terms == kMaxHarmonics;
        case ']':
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

PageControls pageControls(const ExplorerState& state) {
    PageControls controls;
    controls.playing = state.playing;
    const Shown& shown = state.shown;
    // The switches that are on: the sound, the extension, the written sum, the view.
    for (const auto& [key, on] : {std::pair{'a', shown.soundOn}, std::pair{'e', shown.periodic},
                                  std::pair{'t', shown.sumWritten}}) {
        if (on) {
            controls.pressedKeys.push_back(key);
        }
    }
    if (const int viewKey = viewRow(shown.view).key; viewKey != 0) {
        controls.pressedKeys.push_back(viewKey);
    }
    controls.form = formName(shown.form);
    controls.weights = weightsName(shown.weights);
    controls.terms = std::to_string(shown.terms) + (shown.terms == 1 ? " term" : " terms");
    controls.series = kindName(shown.kind);
    char width[32];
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
