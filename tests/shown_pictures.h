// The pictures that a headless run shows, at the moments the window would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "explorer/explorer.h"
#include "export/export.h"
#include "files/png_file.h"
#include "plot/scene.h"
#include "show/frame.h"
#include "show/function_library.h"
#include "show/start.h"
#include "show/work.h"
#include "window/headless.h"

// Fails where the picture is not the stored one, tests/fixtures/NAME, and
// writes it as actual-NAME to look at before replacing the fixture.
inline void expectFixture(const Surface& shown, const std::string& name) {
    const std::string fixture = std::string(FIXTURE_DIR) + "/" + name;
    Surface expected;
    std::string error;
    ASSERT_TRUE(readPalettePng(fixture, expected, error)) << error;
    if (shown.pixels != expected.pixels) {
        FileFailure ignored;
        writePalettePng("actual-" + name, shown, ignored);
        ADD_FAILURE() << "the picture differs from " << fixture << "; see actual-" << name;
    }
}

// The picture of a record, drawn from it alone at the window's 1024 x 768,
// headless, as the explorer and the export draw their frames; the calls
// stay recorded.
inline Surface pictureOf(const Shown& shown, const FunctionLibrary& library = presetLibrary()) {
    resetHeadless();
    setRecording(true);
    const PlotFrame window = openSceneWindow();
    ShownWork work;
    workOut(shown, library, window, work);
    drawShownFrame(window, shown, work, phasorFraction(shown));
    return headlessSurface();
}

// Where the explorer starts, as the tests give it.
inline ExplorerStart startOn(std::uint32_t target, const std::string& formula, int terms,
                             int halvings) {
    ExplorerStart start;
    start.shown.target = target;
    if (!formula.empty()) {
        startWithFormula(start, formula);
    }
    start.shown.terms = terms;
    start.shown.halvings = halvings;
    return start;
}

// The demo's 60 frames, in order: frame k of target t is [15 t + k - 1].
inline std::vector<Surface> demoFrames() {
    resetHeadless();
    std::vector<Surface> frames = renderDemoFrames();
    setRecording(true);
    return frames;
}

// What the explorer shows at each of its waits, given these keys (headless.h:
// kNoKey is a wait whose time runs out). The calls and the tones stay
// recorded. With soundMissing, there is no sound device, for that reason.
inline std::vector<Surface> explorerPictures(const std::vector<int>& keys, int* exitCode = nullptr,
                                             const char* soundMissing = nullptr) {
    std::vector<Surface> pictures;
    resetHeadless();
    if (soundMissing != nullptr) {
        setHeadlessSoundMissing(soundMissing);
    }
    setRecording(true);
    setHeadlessKeys(keys);
    setFrameSink([&pictures](const Surface& picture, GfxOp) { pictures.push_back(picture); });
    const int code = runExplorer();
    setFrameSink(nullptr);
    if (exitCode != nullptr) {
        *exitCode = code;
    }
    return pictures;
}

// Whether the calls recorded drew text, exactly, in some frame.
inline bool drewText(const std::string& text) {
    return std::any_of(recordedCalls().begin(), recordedCalls().end(), [&](const GfxCall& call) {
        return call.op == GfxOp::drawText && call.text == text;
    });
}

// What the explorer shows from start, given these keys, with the page's link
// if one is given; the calls stay recorded.
inline std::vector<Surface> picturesFrom(const std::vector<int>& keys,
                                         const ExplorerStart& start = ExplorerStart{},
                                         const std::string& link = "") {
    resetHeadless();
    setRecording(true);
    setHeadlessLinkedState(link);
    setHeadlessKeys(keys);
    std::vector<Surface> pictures;
    setFrameSink([&pictures](const Surface& picture, GfxOp) { pictures.push_back(picture); });
    runExplorer(start);
    setFrameSink(nullptr);
    return pictures;
}

// The keys that type text, one character each.
inline std::vector<int> typing(const std::string& text) {
    return std::vector<int>(text.begin(), text.end());
}

inline std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
