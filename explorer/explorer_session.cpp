/*
 * Keeps the explorer's worked-out series, picture, sound and page in step with its state. The
 * state says what is shown; recompute turns it into the work, which the drawing, the tone and the
 * page's texts then read. So updateSound and showPage belong after a redraw or recompute, or they
 * would pass on the series of an earlier state. Both remember what they last sent in the Explorer
 * and send again only when it differs.
 */
#include "explorer/explorer_session.h"

#include <cstdio>

#include "analysis/convergence.h"
#include "analysis/tone.h"
#include "analysis/written_sum.h"
#include "explorer/drawing.h"
#include "explorer/explorer_commands.h"
#include "explorer/explorer_frame.h"
#include "explorer/explorer_texts.h"
#include "explorer/page_words.h"
#include "i18n/languages.h"
#include "plot/scene.h"
#include "plot/series_frame.h"
#include "plot/text_scale.h"
#include "show/settings.h"
#include "show/views.h"
#include "window/keys.h"
#include "window/sound.h"
#include "window/window.h"

void recompute(Explorer& explorer) {
    workOut(explorer.state.shown, explorer.library, explorer.frame, explorer.work);
}

PlotFrame linkWindowFrame() {
    return frameOfSize(kSceneWidth, kSceneHeight);
}

namespace {

// The text's scale for the picture's size now, or as chosen.
int textScaleNow(const Explorer& explorer) {
    // The frame's right and bottom are the last pixels inside it, so one more gives the size.
    return textScaleFor(explorer.state.shown.chosenTextScale, explorer.frame.right + 1,
                        explorer.frame.bottom + 1, pixelRatio(), explorer.state.onPage);
}

}  // namespace

// Takes the window's present size, then works out again what is shown. The text's scale is set
// first, from the new frame. Before the first series there is nothing to work out, and only the
// frame and the scale are kept.
void fitWindow(Explorer& explorer) {
    // A copy, taken before recompute: an open drawing is carried over from the old frame to the
    // new one and needs both.
    const PlotFrame before = explorer.work.frame;
    explorer.frame = windowFrame();
    explorer.state.shown.textScale = textScaleNow(explorer);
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

// True where the key was one of size and has been dealt with; false leaves it to the caller, with
// nothing changed.
bool fitsWindowTo(Explorer& explorer, int key) {
    if (key == kKeyTextLarger || key == kKeyTextSmaller) {
        chooseTextScale(explorer.state.shown, key == kKeyTextLarger);
    } else if (key != kWindowResized) {
        return false;
    }
    fitWindow(explorer);
    return true;
}

void redraw(Explorer& explorer) {
    // A link or a lesson may have brought another choice of size.
    explorer.state.shown.textScale = textScaleNow(explorer);
    recompute(explorer);
    drawExplorerFrame(explorer.frame, explorer.state, explorer.work,
                      explorer.sound == Sound::noDevice);
}

// Opens the device only when sound is first wanted. A failure is kept as noDevice, so it is
// reported once and not tried again.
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
    // Turning the sound off gives an empty ToneShown, which differs from the one playing, so
    // silence is sent once.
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

// "a" and "b" give "a; b"; where one is empty, the other comes back alone, without a separator.
std::string joined(const std::string& first, const std::string& second) {
    return first.empty() ? second : second.empty() ? first : first + "; " + second;
}

// Sampled values can go into a link only where drawnValues holds them.
bool linkable(const ExplorerState& state) {
    // Nor a shape from a file, which the epicycles show.
    const bool fileShape = viewRow(state.shown.view).needsEpicycles && state.shown.ownShapeShown &&
                           state.shown.drawnShapeCode.empty();
    return (state.shown.target != kSampledTarget || !state.shown.drawnValues.empty()) && !fileShape;
}

void showPage(Explorer& explorer) {
    if (!explorer.state.onPage) {
        return;
    }
    const Shown& shown = explorer.state.shown;
    // Words and buttons depend on the language alone, so they are sent again only when it changes.
    if (explorer.languageShown != shown.language) {
        const Words words = wordsOf(shown);
        showButtons(pageButtons(words));
        showPageWords(pageWords(words), languageTag(shown.language));
        showLanguages(pageLanguageChoice(), shown.language);
        explorer.languageShown = shown.language;
    }
    PageControls controls = pageControls(explorer.state);
    // The series' measures and sum, where the view shows the series.
    if (appliesTo(*settingOfOption("--measures"), shown.view)) {
        controls.measures =
            measuresWords(wordsOf(shown), shown.terms, keptMeasures(shown, explorer.work));
    }
    if (shown.sumWritten && appliesTo(*settingOfOption("--written-sum"), shown.view)) {
        const ComputedSeries weighted =
            weightedSeries(explorer.work.series, shown.terms, shown.weights);
        controls.sum = writtenSum(weighted, shown.terms, shown.form, false, shown.exact);
        controls.sumLatex = writtenSum(weighted, shown.terms, shown.form, true, shown.exact);
    }
    const FrameLines lines =
        explorerFrameLines(explorer.frame, explorer.state, explorer.sound == Sound::noDevice);
    for (const std::string& line : shownWords(shown, explorer.work, explorer.frame, lines)) {
        controls.words += (controls.words.empty() ? "" : "\n") + line;
    }
    // Compared whole, once every part is filled in; controls is moved from afterwards, so nothing
    // may read it below.
    if (controls != explorer.controlsShown) {
        showControls(controls);
        explorer.controlsShown = std::move(controls);
    }
}
