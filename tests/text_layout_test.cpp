// No text over text: the explorer's frames at a table of sizes, text scales,
// every view, functions with and without a jump, and caption toggles, each
// drawn text's box (its cells, as recorded) against every other's, the
// picture's edges and, over the curves, the axes' tick marks. What is worked
// out of a record is worked out once and kept as the sizes and languages
// change, as the explorer keeps it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "explorer/explorer_overlays.h"
#include "explorer/explorer_texts.h"
#include "i18n/languages.h"
#include "plot/scene.h"
#include "plot/text_scale.h"
#include "raster/glyphs.h"
#include "raster/surface.h"
#include "raster/text_layout.h"
#include "show/frame.h"
#include "show/function_library.h"
#include "show/shown.h"
#include "show/start.h"
#include "show/views.h"
#include "show/work.h"
#include "window/headless.h"

namespace {

constexpr int kGlyph = 8;  // pixels at text scale 1

struct TextBox {
    int left;
    int top;
    int right;  // past the last pixel
    int bottom;
    std::string text;
};

// The drawn texts' boxes, blanks at either end left out: they paint nothing.
std::vector<TextBox> textBoxes() {
    std::vector<TextBox> boxes;
    for (const GfxCall& call : recordedCalls()) {
        if (call.op != GfxOp::drawText) {
            continue;
        }
        const std::size_t first = call.text.find_first_not_of(' ');
        if (first == std::string::npos) {
            continue;
        }
        const std::size_t last = call.text.find_last_not_of(' ');
        const int scale = std::max(call.args[2], 1);
        const int cell = kGlyph * scale;
        // Counted in cells, as drawn: a wide glyph two, a tall line 16 rows.
        const int rows = textHasTallGlyph(call.text.c_str()) ? kTallGlyphRows * scale : cell;
        boxes.push_back({call.args[0] + cellsOfText(call.text.substr(0, first).c_str()) * cell,
                         call.args[1],
                         call.args[0] + cellsOfText(call.text.substr(0, last + 1).c_str()) * cell,
                         call.args[1] + rows, call.text});
    }
    return boxes;
}

// The axes' tick marks, drawn as filled ellipses: over the curves they are
// nothing else.
std::vector<TextBox> tickBoxes() {
    std::vector<TextBox> boxes;
    for (const GfxCall& call : recordedCalls()) {
        if (call.op == GfxOp::drawFilledEllipse) {
            const auto [x, y, rx, ry] = call.args;
            boxes.push_back({x - rx, y - ry, x + rx + 1, y + ry + 1, "a tick mark"});
        }
    }
    return boxes;
}

bool overlap(const TextBox& a, const TextBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct Setting {
    const char* name;
    void (*apply)(Shown&);
};

const Setting kSettings[] = {
    {"plain", [](Shown&) {}},
    {"M, T", [](Shown& s) { s.measuresShown = s.sumWritten = true; }},
    {"M, T, complex, Lanczos, finest h",
     [](Shown& s) {
         s.measuresShown = s.sumWritten = true;
         s.form = SeriesForm::complex;
         s.weights = Weights::lanczos;
         s.halvings = kMostHalvings;
     }},
    {"M, T, amplitude-phase, exact",
     [](Shown& s) {
         s.measuresShown = s.sumWritten = true;
         s.form = SeriesForm::amplitudePhase;
         s.exact = true;
     }},
};

struct Size {
    int width;
    int height;
};

const Size kSizes[] = {{300, 300},  {640, 480},  {1024, 768}, {1920, 1080},
                       {300, 1000}, {1000, 300}, {3840, 2160}};

// Every scale from 1 that leaves the picture 40 cells across and 30 down, and
// the explorer's own for the size.
std::vector<int> scalesFor(const Size& size) {
    std::vector<int> scales{fittingTextScale(size.width, size.height)};
    for (int scale = 1; scale <= 6; ++scale) {
        if (size.width >= 40 * kGlyph * scale && size.height >= 30 * kGlyph * scale &&
            scale != scales.front()) {
            scales.push_back(scale);
        }
    }
    return scales;
}

// The step has a jump; the semicircle's extension none.
constexpr std::uint32_t kTargets[] = {0, 1};

TEST(TextLayoutTest, NoTextIsDrawnOverOtherTextOrOffThePicture) {
    const FunctionLibrary library = presetLibrary();
    int frames = 0;
    int overlaps = 0;
    int outside = 0;
    // One cache of what is worked out for each record but its look.
    constexpr std::size_t kSettingCount = std::size(kSettings);
    std::vector<ShownWork> works(viewRows().size() * kSettingCount * std::size(kTargets));
    // English at every scale; each other language at the size's own scale.
    for (const LanguageRow& language : languageRows())
        for (const Size& size : kSizes) {
            std::vector<int> scales = scalesFor(size);
            if (&language != &languageRows().front()) {
                scales.resize(1);
            }
            for (const int scale : scales) {
                for (std::size_t v = 0; v < viewRows().size(); ++v) {
                    const ExplorerView view = viewRows()[v].view;
                    for (std::size_t t = 0; t < std::size(kTargets); ++t) {
                        for (std::size_t k = 0; k < kSettingCount; ++k) {
                            const Setting& setting = kSettings[k];
                            Shown shown;
                            shown.target = kTargets[t];
                            shown.language = language.token;
                            shown.terms = 15;
                            shown.view = view;
                            shown.textScale = scale;
                            setting.apply(shown);
                            resetHeadless();
                            setRecording(true);
                            const PlotFrame window = openSceneWindow(size.width, size.height);
                            ShownWork& work =
                                works[(v * std::size(kTargets) + t) * kSettingCount + k];
                            workOut(shown, library, window, work);
                            drawShownFrame(window, shown, work, phasorFraction(shown));
                            ++frames;
                            const std::vector<TextBox> boxes = textBoxes();
                            char where[160];
                            std::snprintf(where, sizeof where,
                                          "%s, %dx%d, text scale %d, view %s, target %u, %s",
                                          language.token, size.width, size.height, scale,
                                          viewName(view), kTargets[t], setting.name);
                            // The demo's own axes, kept bit for bit in its own window,
                            // draw -3's label under the last row and each label over
                            // its tick; any other's stand clear, and 0 is marked.
                            const bool demosAxes = size.width == 1024 && size.height == 768 &&
                                                   scale == 1 && view == ExplorerView::curves;
                            if (view == ExplorerView::curves && !demosAxes) {
                                // Where the captions reach down to it, 0 gives way as any label.
                                EXPECT_TRUE(
                                    &setting != &kSettings[0] ||
                                    std::any_of(boxes.begin(), boxes.end(),
                                                [](const TextBox& b) { return b.text == "0"; }))
                                    << where << ": 0 unmarked";
                                for (const TextBox& tick : tickBoxes()) {
                                    for (const TextBox& text : boxes) {
                                        if (overlap(tick, text)) {
                                            ++overlaps;
                                            ADD_FAILURE()
                                                << where << ": '" << text.text << "' over a tick";
                                        }
                                    }
                                }
                            }
                            for (std::size_t i = 0; i < boxes.size(); ++i) {
                                const TextBox& a = boxes[i];
                                if (!demosAxes &&
                                    (a.left < 0 || a.top < 0 || a.right > size.width ||
                                     a.bottom > size.height)) {
                                    ++outside;
                                    ADD_FAILURE()
                                        << where << ": off the picture: '" << a.text << "'";
                                }
                                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                                    if (overlap(a, boxes[j])) {
                                        ++overlaps;
                                        ADD_FAILURE() << where << ": '" << a.text << "' over '"
                                                      << boxes[j].text << "'";
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    std::printf("%d frames, %d overlaps, %d texts off the picture\n", frames, overlaps, outside);
}

// The help, in every language, the desktop's and the page's, at the
// smallest sizes it is drawn in: all of it on the picture, no line over another.
TEST(TextLayoutTest, TheHelpFitsInEveryLanguage) {
    for (const LanguageRow& language : languageRows()) {
        for (const bool onPage : {false, true}) {
            for (const Size& size : {Size{1024, 768}, Size{640, 480}}) {
                resetHeadless();
                setRecording(true);
                const PlotFrame window = openSceneWindow(size.width, size.height);
                drawHelp(window, helpLines(wordsOf(language.token), onPage));
                const std::vector<TextBox> boxes = textBoxes();
                ASSERT_FALSE(boxes.empty());
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    const TextBox& a = boxes[i];
                    EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.bottom <= size.height)
                        << language.token << " " << size.width << ": off the picture: " << a.text;
                    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                        EXPECT_FALSE(overlap(a, boxes[j])) << language.token << ": '" << a.text
                                                           << "' over '" << boxes[j].text << "'";
                    }
                }
            }
        }
    }
}

}  // namespace
