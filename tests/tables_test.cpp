// The tables that the programs are made from: a view drawn from a row alone,
// every view's token and key read back through its row, and the commands'
// keys, buttons and the page's places for them, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "explorer/explorer_commands.h"
#include "explorer/explorer_texts.h"
#include "plot/captions.h"
#include "show/frame.h"
#include "show/views.h"
#include "shown_pictures.h"
#include "window/keys.h"
#include "window/window.h"

namespace {

// Checks that the tables of views and commands are enough by themselves to draw, to look up and to
// list what the programs offer. The drawing tests share one headless surface and its record of
// calls, so each begins with resetHeadless, opens the window, lets workOut fill the work and only
// then draws or asks for captions. The lookup tests go through the rows and expect to get back the
// very same row, not an equal one. The colour here is a plain number, compared later with a pixel
// of the picture.
constexpr int kBandColour = 13;

// A view of the test's own: a band across the picture, and a caption line.
int bandRight(const ViewFrame& frame) {
    return frame.window.right;
}

std::vector<std::string> bandCaptions(const ViewFrame& frame) {
    return {"a band of " + std::to_string(frame.shown.terms) + " terms"};
}

void drawBand(const ViewFrame& frame, int) {
    clearScreen();
    setDrawColor(kBandColour);
    // Rows 300 to 309 are filled, so the pixel read back at row 305 lies inside the band.
    for (int y = 300; y < 310; ++y) {
        drawLine(frame.window.left, y, frame.window.right, y);
    }
}

TEST(TablesTest, AViewIsDrawnFromItsRowAlone) {
    // This row is in no table: drawViewFrame is handed it directly and reaches the three band
    // functions through its pointers. The view has to be some value of the enum, and curves is
    // given although nothing of the curves is drawn.
    const ViewRow band{.view = ExplorerView::curves,
                       .token = "band",
                       .key = 0,
                       .helpKeys = "",
                       .helpWords = "",
                       .button = "",
                       .needsConvergence = false,
                       .needsCurveTable = false,
                       .needsEpicycles = false,
                       .count = ViewCount::terms,
                       .play = ViewPlay::addTerms,
                       .turnStepMs = 0,
                       .captionsRight = bandRight,
                       .captions = bandCaptions,
                       .draw = drawBand};
    resetHeadless();
    setRecording(true);
    const PlotFrame window = openSceneWindow();
    Shown shown;
    shown.terms = 7;
    // Without this the measures line looked for at the end would not be drawn.
    shown.measuresShown = true;
    ShownWork work;
    workOut(shown, presetLibrary(), window, work);
    drawViewFrame(band, ViewFrame{window, shown, work, 0.0, 1}, FrameLines{false, "a notice", ""});
    const Surface& picture = headlessSurface();
    // Pixels are stored row by row, so the row times the width plus the column gives the place.
    EXPECT_EQ(picture.pixels[static_cast<std::size_t>(305 * picture.width + 512)], kBandColour);
    EXPECT_TRUE(drewText("a band of 7 terms")) << "the row's own caption line";
    EXPECT_TRUE(drewText("a notice")) << "the frame's lines under it";
    EXPECT_TRUE(drewText(measuresLine(Words{}, shownMeasures(shown, work)))) << "and the record's";
}

// A measures line too long for a small picture wraps between its measures,
// in every language: each measure whole on one line, nothing cut; and the
// lines above it that are cut keep their values.
TEST(TablesTest, ALongLineWrapsBetweenItsMeasuresAndNothingIsCut) {
    for (const char* language : {"en", "de", "fr", "el", "ru"}) {
        resetHeadless();
        // The texts are read back from recordedCalls, so recording has to be on before anything is
        // drawn, and the reset keeps one language's texts out of the next one's.
        setRecording(true);
        const PlotFrame window = openSceneWindow(390, 292);
        Shown shown;
        shown.terms = 7;
        shown.measuresShown = true;
        shown.language = language;
        ShownWork work;
        workOut(shown, presetLibrary(), window, work);
        drawShownFrame(window, shown, work, 0.0);
        const std::string whole = measuresLine(wordsOf(language), shownMeasures(shown, work));
        // The line's words in order, its gaps and breaks one space each.
        const auto spaced = [](std::string text) {
            // Each pass takes one blank out of the first pair found, so three blanks become two
            // and then one. A gap of two in the whole line then equals the single blank put where
            // the line was broken.
            for (std::size_t gap; (gap = text.find("  ")) != std::string::npos;) {
                text.erase(gap, 1);
            }
            return text;
        };
        std::string drawn;
        bool valueWithName = false;
        for (const GfxCall& call : recordedCalls()) {
            // A text counts as a piece of the line if it occurs in it. Those of three bytes or
            // fewer are passed over, since a short label such as "0" could occur there by chance.
            if (call.op == GfxOp::drawText && call.text.size() > 3 &&
                spaced(whole).find(spaced(call.text)) != std::string::npos) {
                // Joined in the order drawn, so a measure that is lost, repeated or out of place
                // makes the comparison below fail.
                drawn += (drawn.empty() ? "" : " ") + spaced(call.text);
                // Had the line been broken inside this measure, no single piece would hold both
                // the name and the value.
                valueWithName = valueWithName || call.text.find("t = 0") != std::string::npos;
            }
        }
        EXPECT_EQ(drawn, spaced(whole)) << language << ": the whole line, over lines";
        EXPECT_TRUE(valueWithName) << language << ": t and its value on one line";
        // Seven bytes, as the test below takes the last seven of a text. More than seven are asked
        // for, so something of the name must be left before the dots.
        const std::string terms = "... = 7";
        EXPECT_TRUE(std::any_of(recordedCalls().begin(), recordedCalls().end(),
                                [&terms](const GfxCall& call) {
                                    return call.op == GfxOp::drawText && call.text.size() > 7 &&
                                           call.text.substr(call.text.size() - 7) == terms;
                                }))
            << language << ": the terms' count kept";
    }
}

TEST(TablesTest, AFramesWordsAreWholeAndASmallPictureLeavesTheSayLineAndSumToThePage) {
    resetHeadless();
    const PlotFrame window = openSceneWindow(390, 292);
    Shown shown;
    shown.terms = 7;
    shown.sumWritten = true;
    shown.lessonSay = "The overshoot near the jump does not shrink.";
    ShownWork work;
    workOut(shown, presetLibrary(), window, work);
    const ViewRow& curves = viewRow(ExplorerView::curves);
    const ViewFrame frame{window, shown, work, 0.0, 1};
    const auto has = [](const std::vector<std::string>& lines, const std::string& prefix) {
        // rfind from position 0 can match only at the start, so this asks whether a line begins
        // with the prefix. Captions may be cut in a picture this small, so only their beginnings
        // are compared.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    };
    const int right = curves.captionsRight(frame);
    const std::vector<std::string> over = shownCaptions(curves, frame, FrameLines{}, right);
    EXPECT_TRUE(has(over, "The overshoot")) << "drawn over a picture with room";
    EXPECT_TRUE(has(over, "S_7(t) = "));
    // The same frame and the same right limit; the last flag is what takes the two lines away,
    // while the step line stays.
    const std::vector<std::string> spared =
        shownCaptions(curves, frame, FrameLines{false, "", "step 3 of 12", true}, right);
    EXPECT_FALSE(has(spared, "The overshoot")) << "left to the page's text";
    EXPECT_FALSE(has(spared, "S_7(t)"));
    EXPECT_TRUE(has(spared, "step 3 of 12"));

    const std::vector<std::string> words =
        shownWords(shown, work, window, FrameLines{false, "", "step 3 of 12", true});
    const std::vector<std::string> expected{
        "f(t) = Step Function", "Series working interval: [-1,1]", "Number of Fourier Terms = 7",
        "The overshoot near the jump does not shrink.", "step 3 of 12"};
    EXPECT_EQ(words, expected) << "whole, and without the sum, which has its own box";
}

TEST(TablesTest, EveryViewIsReadBackFromItsTokenAndKey) {
    for (const ViewRow& row : viewRows()) {
        ExplorerView view = ExplorerView::curves;
        ASSERT_TRUE(viewOfName(row.token, view)) << row.token;
        EXPECT_EQ(view, row.view);
        // Addresses are compared, so two rows for one view would fail here: the lookup can return
        // only one of them.
        EXPECT_EQ(&viewRow(row.view), &row);
        // Key 0 stands for a view without a key, which has no command to try.
        if (row.key != 0) {
            EXPECT_EQ(viewOfKey(row.key), &row);
            ExplorerState state;
            EXPECT_EQ(commandOfKey(row.key)->effect(state, row.key), ExplorerEffect::redraw);
            EXPECT_EQ(state.shown.view, row.view) << "its key switches to it";
        }
    }
    // The tokens stand in the table's order with "or" before the last, so a new view changes this
    // text too.
    EXPECT_EQ(viewTokensText(),
              "curves, coefficients, convergence, phasors, epicycles or circle-errors");
    ExplorerView view = ExplorerView::phasors;
    EXPECT_FALSE(viewOfName("spectrum", view));
    // A name that is not found must leave the caller's view as it was; it starts as phasors so
    // that a reset to curves would show.
    EXPECT_EQ(view, ExplorerView::phasors);
}

// A key answered by two rows, or a button in no place of the page, would
// leave a command out of reach.
TEST(TablesTest, EachKeyButtonAndPlaceBelongsToOneCommand) {
    std::set<int> keys;
    for (const CommandRow& row : commandRows()) {
        for (const int key : row.keys) {
            // kKeyUnknown fills the unused places of a row's keys, so it may occur many times and
            // is not a key to look up.
            if (key != kKeyUnknown) {
                EXPECT_TRUE(keys.insert(key).second) << "key " << key << " twice";
                EXPECT_EQ(commandOfKey(key), &row);
            }
        }
    }
    std::ifstream file(WEB_DIR "/web_explore_controls.html");
    // The extra brackets keep this from being read as the declaration of a function. A page that
    // cannot be opened gives an empty string, hence no places, and the comparison with the buttons
    // then fails.
    const std::string page((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    std::set<std::string> places;
    // Only small letters and hyphens are matched, so a place named with a digit or an underscore
    // would be missed. The pattern and the page are named objects because the iterator refers to
    // both while it runs.
    const std::regex place("data-command=\"([a-z-]+)\"");
    for (auto match = std::sregex_iterator(page.begin(), page.end(), place);
         match != std::sregex_iterator(); ++match) {
        EXPECT_TRUE(places.insert((*match)[1]).second) << (*match)[1] << " twice in the page";
    }
    std::set<std::string> buttons;
    for (const PageButton& button : pageButtons(Words{})) {
        EXPECT_TRUE(buttons.insert(button.place).second) << button.place << " twice";
        EXPECT_FALSE(button.text.empty()) << button.place;
    }
    EXPECT_EQ(places, buttons) << "the page has a place for every button, and no other";
}

// The help is the table's: a line for each row the desktop has keys for.
TEST(TablesTest, TheHelpHasALineForEachCommand) {
    const std::vector<CommandRow>& rows = commandRows();
    // A row with empty helpKeys has no key on the desktop and is left out of its help, while the
    // page's help below has a line for every row. With 20 rows, 2 of them without keys, the counts
    // would be 21 and 23.
    const auto desktopRows = static_cast<std::size_t>(std::count_if(
        rows.begin(), rows.end(), [](const CommandRow& row) { return row.helpKeys[0] != '\0'; }));
    const std::size_t framing = 3;  // the heading, a blank line, how to close it
    EXPECT_EQ(helpLines(Words{}, false).size(), desktopRows + framing);
    EXPECT_EQ(helpLines(Words{}, true).size(), commandRows().size() + framing);
}

}  // namespace
