#include "app/explorer_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "analysis/tone.h"
#include "window/keys.h"

namespace {

// An error above this share of the largest coefficient makes the curves wrong
// to the eye: the four targets reach it first at 32 to 39 terms at h = 0.05,
// and at 15 terms their largest is 1.3 %.
constexpr double kCoarseShare = 0.05;

constexpr std::array<const char*, kTargetCount> kTargetSlugs{"step", "semicircle", "quintic",
                                                             "cube"};

ExplorerEffect setTerms(ExplorerState& state, int terms) {
    terms = std::clamp(terms, 1, kMaxHarmonics);
    if (terms == state.terms) {
        return ExplorerEffect::nothing;
    }
    state.terms = terms;
    return ExplorerEffect::redraw;
}

ExplorerEffect setTarget(ExplorerState& state, std::uint32_t target) {
    target %= kTargetCount;
    if (target == state.target) {
        return ExplorerEffect::nothing;
    }
    state.target = target;
    return ExplorerEffect::recompute;
}

ExplorerEffect setHalvings(ExplorerState& state, int halvings) {
    halvings = std::clamp(halvings, kFewestHalvings, kMostHalvings);
    if (halvings == state.halvings) {
        return ExplorerEffect::nothing;
    }
    state.halvings = halvings;
    return ExplorerEffect::recompute;
}

}  // namespace

ExplorerEffect applyKey(ExplorerState& state, int key) {
    if (key == kNoKey) {
        return ExplorerEffect::nothing;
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
            return setTarget(state, state.target + 1);
        case kKeyDown:
            return setTarget(state, state.target + kTargetCount - 1);
        case '1':
        case '2':
        case '3':
        case '4':
            return setTarget(state, static_cast<std::uint32_t>(key - '1'));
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
            state.coefficientView = !state.coefficientView;
            return ExplorerEffect::redraw;
        case 'k':
            return ExplorerEffect::saveTable;
        case 'h':
        case '?':
        case '/':  // the ? key as the desktop reports it, without Shift
        case kKeyF1:
            state.helpShown = true;
            return ExplorerEffect::redraw;
        case 'q':
        case kKeyEscape:
            return ExplorerEffect::quit;
        default:
            return ExplorerEffect::nothing;
    }
}

ExplorerEffect stepPlay(ExplorerState& state) {
    if (state.terms < kPlayTermsPerTarget) {
        ++state.terms;
        return ExplorerEffect::redraw;
    }
    state.target = (state.target + 1) % kTargetCount;
    state.terms = 1;
    return ExplorerEffect::recompute;
}

double panelWidth(const ExplorerState& state) {
    return std::ldexp(kSimpsonPanelWidth, -state.halvings);
}

namespace {

std::string fileName(const ExplorerState& state, const char* extension) {
    char name[64];
    std::snprintf(name, sizeof name, "fourier-%s-%02d.%s",
                  kTargetSlugs[state.target % kTargetCount], state.terms, extension);
    return name;
}

}  // namespace

std::string snapshotName(const ExplorerState& state) {
    return fileName(state, "png");
}

std::string tableName(const ExplorerState& state) {
    return fileName(state, "csv");
}

std::string panelWidthCaption(const ExplorerState& state) {
    if (state.halvings == 0) {
        return "";
    }
    char caption[64];
    std::snprintf(caption, sizeof caption, "Simpson panel width h = %g", panelWidth(state));
    return caption;
}

std::string errorCaption(const CoefficientError& error, int n) {
    char caption[96];
    std::snprintf(caption, sizeof caption, "largest error for k <= %d: %.3g at k = %d", n,
                  error.largest, error.k);
    return caption;
}

std::string coarseWarning(const ExplorerState& state, const CoefficientError& error) {
    if (!(error.largest > kCoarseShare * error.largestReference)) {
        return "";
    }
    char caption[96];
    std::snprintf(caption, sizeof caption, "h = %g is too coarse for %d terms%s", panelWidth(state),
                  state.terms, state.halvings < kMostHalvings ? ": ] halves it" : "");
    return caption;
}

std::string soundCaption(const ExplorerState& state, bool noDevice) {
    if (!state.soundOn) {
        return "";
    }
    if (noDevice) {
        return "sound: no device";
    }
    char caption[32];
    std::snprintf(caption, sizeof caption, "sound: %g Hz", kToneHz);
    return caption;
}

const std::vector<std::string>& helpLines() {
    static const std::vector<std::string> lines{
        "Keys",
        "Right, Left      one term more, one term less (1 ... 99)",
        "Up, Down         next or previous function",
        "1, 2, 3, 4       step, semicircle, quintic, cube",
        "Home, End        1 term, 99 terms",
        "Space            play or pause",
        "], [             halve or double the Simpson panel width h",
        "S                save the frame as a PNG file",
        "A                sound on or off",
        "C                the coefficients, or the curves",
        "K                save the coefficients as a CSV file",
        "H, F1, ?         this help",
        "Escape, Q        quit",
        "",
        "Any key closes this help.",
    };
    return lines;
}
