#include "app/explorer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/reference.h"
#include "analysis/targets.h"
#include "analysis/tone.h"
#include "app/coefficients_csv.h"
#include "app/explorer_state.h"
#include "files/saved_file.h"
#include "plot/captions.h"
#include "plot/coefficient_chart.h"
#include "plot/scene.h"
#include "raster/font8x8.h"
#include "window/picture.h"
#include "window/sound.h"
#include "window/window.h"

namespace {

constexpr const char* kProgramName = "fourier-explore";
constexpr int kPanelWidthCaptionLine = 3;  // under the demo's three
constexpr int kCloseAllWindows = -2;

constexpr int kHelpLineHeight = 14;  // pixels: a glyph and a gap
constexpr int kHelpPadding = 16;     // pixels between the box's edge and its text
constexpr int kHelpBackground = 1;   // blue
constexpr int kHelpForeground = 15;  // white: border and text

enum class Sound { unopened, open, noDevice };

// What a tone depends on: a change of any of these plays a new one.
struct ToneShown {
    std::uint32_t target = 0;
    int terms = 0;
    int halvings = 0;
    bool on = false;
    bool operator==(const ToneShown&) const = default;
};

struct Explorer {
    PlotFrame frame{};
    FourierSeries series{};
    ExplorerState state;
    Sound sound = Sound::unopened;
    ToneShown toneShown;  // what the tone playing was made of
    // Each target's reference coefficients, computed the first time it is
    // shown: they do not depend on h.
    std::array<std::optional<ReferenceCoefficients>, kTargetCount> references;
};

// Every coefficient the explorer can show, for the state's target and h, and
// the target's reference values.
void recompute(Explorer& explorer) {
    targetIndex = explorer.state.target;
    beginTarget(explorer.series, kMaxHarmonics);
    computeCoefficients(explorer.series, panelWidth(explorer.state));
    std::optional<ReferenceCoefficients>& reference = explorer.references[explorer.state.target];
    if (!reference) {
        reference = referenceCoefficients(explorer.series);
    }
}

const ReferenceCoefficients& referenceOf(const Explorer& explorer) {
    return *explorer.references[explorer.state.target];
}

// A box in the middle of the frame, over the plot, listing the keys.
void drawHelp(const PlotFrame& frame) {
    const std::vector<std::string>& lines = helpLines();
    std::size_t widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, line.size());
    }
    const int width = static_cast<int>(widest) * kGlyphSize + 2 * kHelpPadding;
    const int height = static_cast<int>(lines.size()) * kHelpLineHeight -
                       (kHelpLineHeight - kGlyphSize) + 2 * kHelpPadding;
    const int left = (frame.left + frame.right + 1 - width) / 2;
    const int top = (frame.top + frame.bottom + 1 - height) / 2;
    const int right = left + width - 1;
    const int bottom = top + height - 1;

    setDrawColor(kHelpBackground);
    for (int y = top; y <= bottom; ++y) {
        drawLine(left, y, right, y);
    }
    setDrawColor(kHelpForeground);
    drawLine(left, top, right, top);
    drawLine(left, bottom, right, bottom);
    drawLine(left, top, left, bottom);
    drawLine(right, top, right, bottom);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        drawText(left + kHelpPadding, top + kHelpPadding + static_cast<int>(i) * kHelpLineHeight,
                 lines[i].c_str());
    }
}

// The view chosen, then what only the explorer adds: the curves are the
// demo's frame, with a warning where the quadrature is too coarse for them;
// the coefficients have the demo's captions and their largest error. Both
// give the panel width when it is not the demo's, the sound while it is on,
// and the help.
void draw(const Explorer& explorer) {
    const ExplorerState& state = explorer.state;
    targetIndex = state.target;
    const char* name = kTargetDisplayNames[state.target];
    const CoefficientError error =
        largestError(explorer.series, referenceOf(explorer), state.terms);
    std::string viewLine;
    if (state.coefficientView) {
        clearScreen();
        drawCoefficientChart(explorer.frame, explorer.series, referenceOf(explorer), state.terms);
        drawCaptions(name, state.terms);
        viewLine = errorCaption(error, state.terms);
    } else {
        drawScene(explorer.frame, explorer.series, name, state.terms);
        viewLine = coarseWarning(state, error);
    }
    int line = kPanelWidthCaptionLine;
    for (const std::string& caption : {panelWidthCaption(state), viewLine,
                                       soundCaption(state, explorer.sound == Sound::noDevice)}) {
        if (!caption.empty()) {
            drawCaptionLine(line++, caption);
        }
    }
    if (state.helpShown) {
        drawHelp(explorer.frame);
    }
}

// Plays the partial sum shown while the sound is on, opening the device the
// first time it is turned on; without one the explorer goes on silent.
void updateSound(Explorer& explorer) {
    const ExplorerState& state = explorer.state;
    if (state.soundOn && explorer.sound == Sound::unopened) {
        std::string error;
        explorer.sound = openSound(error) ? Sound::open : Sound::noDevice;
        if (explorer.sound == Sound::noDevice) {
            std::fprintf(stderr, "%s: no sound: %s\n", kProgramName, error.c_str());
        }
    }
    // Off is one tone, silence, whatever is shown.
    const ToneShown shown =
        state.soundOn ? ToneShown{state.target, state.terms, state.halvings, true} : ToneShown{};
    if (explorer.sound != Sound::open || shown == explorer.toneShown) {
        return;
    }
    explorer.toneShown = shown;
    const ToneHarmonics tone =
        state.soundOn ? toneOf(explorer.series, state.terms) : ToneHarmonics{};
    playTone(kToneHz, tone.cosines, tone.sines, tone.period);
}

// Tells where a file went, or why it could not be saved.
void tell(bool saved, const std::string& where, const std::string& error, const char* what) {
    if (saved) {
        std::printf("%s\n", where.c_str());
        std::fflush(stdout);
    } else {
        std::fprintf(stderr, "%s: cannot save %s: %s\n", kProgramName, what, error.c_str());
    }
}

void save(const ExplorerState& state) {
    std::string where;
    std::string error;
    tell(savePictureFile(snapshotName(state), windowPicture(), where, error), where, error,
         "the frame");
}

void saveTable(const Explorer& explorer) {
    std::string where;
    std::string error;
    const std::string table =
        coefficientsCsv(explorer.series, referenceOf(explorer), explorer.state.terms);
    tell(saveTextFile(tableName(explorer.state), table, where, error), where, error,
         "the coefficients");
}

}  // namespace

int runExplorer() {
    Explorer explorer;
    explorer.frame = openSceneWindow();
    recompute(explorer);
    draw(explorer);
    for (;;) {
        // Playing shows each frame for one step, unless a key comes first; any
        // key starts the step afresh.
        const int key = waitKeyFor(explorer.state.playing ? kPlayStepMs : -1);
        const ExplorerEffect effect = key == kNoKey && explorer.state.playing
                                          ? stepPlay(explorer.state)
                                          : applyKey(explorer.state, key);
        switch (effect) {
            case ExplorerEffect::nothing:
                break;
            case ExplorerEffect::recompute:
                recompute(explorer);
                updateSound(explorer);
                draw(explorer);
                break;
            case ExplorerEffect::redraw:
                updateSound(explorer);
                draw(explorer);
                break;
            case ExplorerEffect::save:
                save(explorer.state);
                break;
            case ExplorerEffect::saveTable:
                saveTable(explorer);
                break;
            case ExplorerEffect::quit:
                closeSound();
                closeWindow(kCloseAllWindows);
                return 0;
        }
    }
}
