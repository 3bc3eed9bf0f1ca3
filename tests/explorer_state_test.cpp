// What each key and each step of playing does to the explorer's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cli/explore_arguments.h"
#include "explorer/explorer_commands.h"
#include "explorer/explorer_state.h"
#include "explorer/explorer_texts.h"
#include "i18n/languages.h"
#include "plot/text_scale.h"
#include "starts/state_link.h"
#include "window/keys.h"
#include "window/window.h"

namespace {

using Effect = ExplorerEffect;

// The first vector is taken by value, so it can be extended and returned while the caller's own
// stays as it was.
std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds both the states a test starts from and those it expects. Whatever has no parameter here
// keeps the default of ExplorerState, such as the view, the entry line and the drawing.
ExplorerState at(std::uint32_t target, int terms, int halvings = 0, bool playing = false,
                 bool helpShown = false) {
    ExplorerState state;
    state.shown.target = target;
    state.shown.terms = terms;
    state.shown.halvings = halvings;
    state.playing = playing;
    state.helpShown = helpShown;
    return state;
}

// After a first Escape or Q: asked to quit, and saying how.
ExplorerState asked(ExplorerState state, const std::string& key) {
    state.quitAsked = true;
    state.notice = "press " + key + " again to quit";
    return state;
}

// Compares the seven fields that at() and asked() can set. The view, the form, the entry line and
// the drawing are not compared, so a test that changes those has to check them itself.
void expectState(const ExplorerState& actual, const ExplorerState& expected, const char* what) {
    EXPECT_EQ(actual.quitAsked, expected.quitAsked) << what;
    EXPECT_EQ(actual.notice, expected.notice) << what;
    EXPECT_EQ(actual.shown.target, expected.shown.target) << what;
    EXPECT_EQ(actual.shown.terms, expected.shown.terms) << what;
    EXPECT_EQ(actual.shown.halvings, expected.shown.halvings) << what;
    EXPECT_EQ(actual.playing, expected.playing) << what;
    EXPECT_EQ(actual.helpShown, expected.helpShown) << what;
}

TEST(ExplorerStateTest, StartsOnTheStepWithOneTermPausedAtTheDemosPanelWidth) {
    const ExplorerState start;
    expectState(start, at(0, 1), "start");
    // Compared exactly, without a tolerance: no halvings must give the very double that 0.05 is.
    EXPECT_EQ(panelWidth(start.shown), 0.05);
    EXPECT_EQ(panelWidthCaption(start.shown), "");
}

// Each row presses one key on one state and checks both the state left behind and the effect
// returned. Targets 0 to 3 are the demos and 4 to 8 the presets, so digit d chooses target d - 1,
// and without an own formula Up from 8 wraps to 0 and Down from 0 to 8.
TEST(ExplorerStateTest, Keys) {
    const struct {
        const char* what;
        ExplorerState before;
        int key;
        // Holds the quit request and its notice too. In the row where another key follows Escape,
        // both must be cleared and the key must still act, taking 5 terms to 6. A key that hides
        // the help, by contrast, is used up: the terms stay at 5.
        ExplorerState after;
        // A change of terms only asks for a redraw, while a new target or panel width asks for a
        // recompute, because the coefficients depend on those. A key that meets a limit must
        // return nothing.
        Effect effect;
    } cases[] = {
        {"Right", at(0, 1), kKeyRight, at(0, 2), Effect::redraw},
        {"Right past 15", at(2, 15), kKeyRight, at(2, 16), Effect::redraw},
        {"Right at 99", at(0, 99), kKeyRight, at(0, 99), Effect::nothing},
        {"Left", at(1, 7), kKeyLeft, at(1, 6), Effect::redraw},
        {"Left at 1", at(1, 1), kKeyLeft, at(1, 1), Effect::nothing},
        {"Home", at(3, 40), kKeyHome, at(3, 1), Effect::redraw},
        {"End", at(3, 4), kKeyEnd, at(3, 99), Effect::redraw},
        {"Up keeps n", at(0, 9), kKeyUp, at(1, 9), Effect::recompute},
        {"Up from the cube to the presets", at(3, 9), kKeyUp, at(4, 9), Effect::recompute},
        {"Up wraps past the presets", at(8, 9), kKeyUp, at(0, 9), Effect::recompute},
        {"Down wraps to the last preset", at(0, 40), kKeyDown, at(8, 40), Effect::recompute},
        {"5 is the triangle", at(0, 5), '5', at(4, 5), Effect::recompute},
        {"9 is the exponential", at(0, 5), '9', at(8, 5), Effect::recompute},
        {"Down", at(2, 5), kKeyDown, at(1, 5), Effect::recompute},
        {"1", at(3, 5), '1', at(0, 5), Effect::recompute},
        {"4", at(1, 5), '4', at(3, 5), Effect::recompute},
        {"3 on the quintic", at(2, 5), '3', at(2, 5), Effect::nothing},
        {"] halves h", at(0, 40), ']', at(0, 40, 1), Effect::recompute},
        {"] at the finest", at(0, 40, 4), ']', at(0, 40, 4), Effect::nothing},
        {"[ doubles h", at(0, 40, 1), '[', at(0, 40, 0), Effect::recompute},
        {"[ at the coarsest", at(0, 40, -2), '[', at(0, 40, -2), Effect::nothing},
        {"Space plays", at(1, 3), ' ', at(1, 3, 0, true), Effect::nothing},
        {"Space pauses", at(1, 3, 0, true), ' ', at(1, 3), Effect::nothing},
        {"S", at(2, 12), 's', at(2, 12), Effect::save},
        {"H", at(0, 1), 'h', at(0, 1, 0, false, true), Effect::redraw},
        {"?", at(0, 1), '?', at(0, 1, 0, false, true), Effect::redraw},
        {"/ (? without Shift)", at(0, 1), '/', at(0, 1, 0, false, true), Effect::redraw},
        {"F1", at(0, 1), kKeyF1, at(0, 1, 0, false, true), Effect::redraw},
        {"a key hides the help and does nothing else", at(0, 5, 0, false, true), kKeyRight,
         at(0, 5), Effect::redraw},
        {"Escape hides the help first", at(0, 5, 0, false, true), kKeyEscape, at(0, 5),
         Effect::redraw},
        {"Escape asks first", at(0, 5), kKeyEscape, asked(at(0, 5), "Escape"), Effect::confirmQuit},
        {"Q asks first", at(0, 5), 'q', asked(at(0, 5), "Q"), Effect::confirmQuit},
        {"a second Escape quits", asked(at(0, 5), "Escape"), kKeyEscape, asked(at(0, 5), "Escape"),
         Effect::quit},
        {"Q after Escape quits", asked(at(0, 5), "Escape"), 'q', asked(at(0, 5), "Escape"),
         Effect::quit},
        {"another key forgets the first", asked(at(0, 5), "Escape"), kKeyRight, at(0, 6),
         Effect::redraw},
        {"another key", at(0, 5), 'z', at(0, 5), Effect::nothing},
        {"F11", at(0, 5), kKeyF11, at(0, 5), Effect::fullScreen},
        {"F11 leaves the help shown", at(0, 5, 0, false, true), kKeyF11, at(0, 5, 0, false, true),
         Effect::fullScreen},
        {"no key", at(0, 5, 0, false, true), kNoKey, at(0, 5, 0, false, true), Effect::nothing},
    };
    for (const auto& c : cases) {
        // applyKey changes the state in place, so it works on a copy and the row stays as written.
        ExplorerState state = c.before;
        EXPECT_EQ(applyKey(state, c.key), c.effect) << c.what;
        expectState(state, c.after, c.what);
    }
}

ExplorerState onPage(ExplorerState state) {
    state.onPage = true;
    return state;
}

TEST(ExplorerStateTest, OnAPageEscapeAndQCloseWhatIsOpenAndNothingElse) {
    for (const int key : {kKeyEscape, static_cast<int>('q')}) {
        // Outside a page these two keys would set quitAsked and a notice. The expected state has
        // neither, so it shows that no quit is asked for here.
        ExplorerState state = onPage(at(2, 7, 1));
        EXPECT_EQ(applyTypedKey(state, key, ""), Effect::nothing);
        expectState(state, at(2, 7, 1), "Escape or Q on a page");
    }
    ExplorerState help = onPage(at(2, 7, 0, false, true));
    EXPECT_EQ(applyTypedKey(help, kKeyEscape, ""), Effect::redraw);
    EXPECT_FALSE(help.helpShown);

    // On a page F goes to its formula field, the one place to type one; I
    // still opens the interval's line.
    ExplorerState field = onPage(at(2, 7, 0, true));
    // The effect hands the typing over to the page's field, so the entry line stays closed.
    // Playing must stop all the same, as it does when the entry line opens.
    EXPECT_EQ(applyTypedKey(field, 'f', ""), Effect::focusField);
    EXPECT_FALSE(field.entry.open);
    EXPECT_FALSE(field.playing);
    ExplorerState entry = onPage(at(2, 7));
    applyTypedKey(entry, 'i', "");
    ASSERT_TRUE(entry.entry.open);
    EXPECT_EQ(applyTypedKey(entry, kKeyEscape, ""), Effect::redraw);
    EXPECT_FALSE(entry.entry.open);

    ExplorerState drawing = onPage(at(2, 7));
    // The flag is set directly, which is enough for Escape to find a drawing to close.
    drawing.drawing.open = true;
    EXPECT_EQ(applyTypedKey(drawing, kKeyEscape, ""), Effect::redraw);
    EXPECT_FALSE(drawing.drawing.open);
    EXPECT_EQ(applyTypedKey(drawing, kKeyF11, ""), Effect::fullScreen);
}

TEST(ExplorerStateTest, ThePagesButtonsAreIdleWhereTheirKeysWouldChangeNothing) {
    // Works on a copy marked as being on a page, and turns the idle keys into a set so that the
    // comparisons below don't depend on their order.
    const auto idle = [](ExplorerState state) {
        state.onPage = true;
        const std::vector<int> keys = pageControls(state).idleKeys;
        return std::set<int>(keys.begin(), keys.end());
    };
    // Enter is Use drawing and W Save samples: neither acts without a drawing.
    // Escape is Cancel drawing; neither it nor these act without a drawing.
    // The text is at its smallest, scale 1. Z and U zoom in the epicycles
    // alone, and B orders a shape's circles.
    EXPECT_EQ(idle(at(0, 1)), (std::set<int>{kKeyLeft, kKeyHome, kKeyReturn, kKeyEscape, 'w',
                                             kKeyTextSmaller, 'z', 'u', 'b'}));
    // With 99 terms and the finest panels, the keys that would go further are idle: Right, End and
    // ]. Left, Home and [ have room again and leave the set.
    EXPECT_EQ(idle(at(0, 99, kMostHalvings)),
              (std::set<int>{kKeyRight, kKeyEnd, ']', kKeyReturn, kKeyEscape, 'w', kKeyTextSmaller,
                             'z', 'u', 'b'}));
    // Seven terms lie between 1 and 99, so no key for the terms is idle, and at the coarsest
    // panels only [ joins the keys that are idle for other reasons.
    EXPECT_EQ(idle(at(0, 7, kFewestHalvings)),
              (std::set<int>{'[', kKeyReturn, kKeyEscape, 'w', kKeyTextSmaller, 'z', 'u', 'b'}));
    // In a shape's views what changes the hidden series is idle, and so is
    // playing where nothing turns.
    ExplorerState epicycles = at(0, 7);
    // Setting the view is enough to make the explorer treat the series as hidden; the target is
    // still the step.
    epicycles.shown.view = ExplorerView::epicycles;
    EXPECT_EQ(idle(epicycles).count('z'), 0U);
    for (const int key : {'x', 'e', ']', '[', 'r', 'a', 'g', 'm', 't', 'y'}) {
        EXPECT_EQ(idle(epicycles).count(key), 1U) << static_cast<char>(key);
    }
    // Checks the keys themselves and not just the buttons, since a key can also be pressed without
    // its button. Every key gets a fresh copy, and comparing the whole of shown catches a change
    // that came with no effect.
    for (const int key : {'1', '5', 'f', 'i', 'x', 'e', ']', 'r', 'a', 'g', 'm', 't', 'y'}) {
        ExplorerState pressed = epicycles;
        EXPECT_EQ(applyKey(pressed, key), ExplorerEffect::nothing) << static_cast<char>(key);
        EXPECT_TRUE(pressed.shown == epicycles.shown) << static_cast<char>(key);
    }
    EXPECT_EQ(idle(epicycles).count(' '), 0U);
    ExplorerState errors = epicycles;
    // The error view has nothing that turns or zooms, so Space and Z, which act in the epicycles,
    // become idle here.
    errors.shown.view = ExplorerView::circleErrors;
    EXPECT_EQ(idle(errors).count(' '), 1U);
    EXPECT_EQ(idle(errors).count('z'), 1U);
    EXPECT_EQ(idle(epicycles).count('u'), 1U) << "not zoomed";
    // At the closest zoom Z and U swap roles: Z is idle and U acts. The state keeps this zoom for
    // the rest of the test, and the loop over many states below uses it so.
    epicycles.shown.tipZoom = kMostTipZoom;
    EXPECT_EQ(idle(epicycles).count('z'), 1U) << "as close as it goes";
    EXPECT_EQ(idle(epicycles).count('u'), 0U);
    ExplorerState largest = at(0, 7);
    // The largest text is the mirror of the smallest one above: the key for larger text is idle
    // and the one for smaller text is not.
    largest.shown.textScale = kLargestChosenTextScale;
    EXPECT_EQ(idle(largest).count(kKeyTextLarger), 1U);
    EXPECT_EQ(idle(largest).count(kKeyTextSmaller), 0U);
    // One term alone would make Left and Home idle, but while the help is shown any of the keys
    // hides it, so the set must be empty.
    EXPECT_EQ(idle(at(0, 1, 0, false, true)), std::set<int>{}) << "any button hides the help";

    ExplorerState drawing = at(0, 7);
    drawing.drawing.open = true;
    const std::vector<int> keys = controlKeys();
    // Starts from every control key and takes out the ones that still act. Full screen is the
    // third of them, as it has nothing to do with the drawing.
    std::set<int> busy(keys.begin(), keys.end());
    busy.erase(kKeyReturn);
    busy.erase(kKeyEscape);
    busy.erase(kKeyF11);
    EXPECT_EQ(idle(drawing), busy) << "a drawing takes only Use drawing and Cancel drawing";

    ExplorerState sampled = at(kSampledTarget, 7);
    // The sampled target together with the drawing's name gives W something to save, so its button
    // is no longer idle.
    sampled.shown.sampledName = kDrawingName;
    EXPECT_EQ(idle(sampled).count('w'), 0U);

    // Idle exactly where the key changes nothing, in every kind of state.
    ExplorerState entry = at(0, 7);
    entry.entry.open = true;
    // The states cover both ends of the terms and of the panel widths, a preset, help shown while
    // playing, an open drawing, a finished one, an open entry line and the zoomed epicycles.
    for (ExplorerState state : {at(0, 1), at(2, 99, kMostHalvings), at(5, 7, kFewestHalvings),
                                at(0, 7, 0, true, true), drawing, sampled, entry, epicycles}) {
        state.onPage = true;
        const std::set<int> shown = idle(state);
        for (const int key : controlKeys()) {
            // Each key is tried on its own copy, or an earlier key could close the help or the
            // drawing and change what the later ones do.
            ExplorerState tried = state;
            // The effect alone is not enough: Space returns nothing although it starts or pauses
            // playing, so playing is compared as well.
            const bool changes =
                applyTypedKey(tried, key, "") != Effect::nothing || tried.playing != state.playing;
            // Holds in both directions: an idle button's key must do nothing, and a key that does
            // nothing must have an idle button. A new control key has to be added to the idle
            // rules to keep this true.
            EXPECT_EQ(shown.count(key) == 0, changes) << "key " << key;
        }
    }

    // One halving of 0.05 gives the 0.025 in the panel width's text. One term also needs the
    // singular, which the 12 terms below contrast with.
    const PageControls playing = pageControls(at(0, 1, 1, true));
    EXPECT_TRUE(playing.playing);
    EXPECT_EQ(playing.terms, "1 term");
    EXPECT_EQ(playing.panelWidth, "h = 0.025");
    EXPECT_EQ(pageControls(at(0, 12)).terms, "12 terms");
    ExplorerState switched = at(0, 12);
    switched.shown.soundOn = switched.shown.periodic = true;
    switched.shown.view = ExplorerView::coefficients;
    const PageControls on = pageControls(switched);
    // pressedKeys is compared as a vector, so the order counts here, unlike for the idle keys.
    EXPECT_EQ(on.pressedKeys, (std::vector<int>{'e', 'a', 'c'})) << "Periodic, the sound, the view";
}

TEST(ExplorerStateTest, ThePagesHelpNamesTheButtonsAndFitsThePicture) {
    // Words{} holds no chosen language and gives the English texts, which is why the English
    // phrases below can be searched for.
    const std::vector<std::string> desktop = helpLines(Words{}, false);
    const std::vector<std::string> page = helpLines(Words{}, true);
    // Looks for the text anywhere inside a line, so the checks don't depend on the columns around
    // it.
    const auto has = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    // Quitting belongs to the desktop's help alone, and loading samples to the page's alone, so
    // each is checked for being there and for being absent.
    EXPECT_TRUE(has(desktop, "quit"));
    EXPECT_FALSE(has(desktop, "Load samples"));
    EXPECT_FALSE(has(page, "quit"));
    for (const char* button : {"One term more", "Previous function", "99 terms", "Halve h",
                               "Save picture", "Full screen", "Load samples", "Help"}) {
        EXPECT_TRUE(has(page, button)) << button;
    }
    // 120 characters of 8 pixels take 960 of the 1024 pixels and leave 64 for the padding. size()
    // counts bytes, which equals the characters as long as the text is ASCII.
    for (const std::string& line : page) {
        EXPECT_LE(line.size(), 120U) << line;  // 8-pixel characters across 1024 pixels, padded
    }
}

// In every language each row of the help is its keys, its words and the
// page's buttons, each column apart from the next by two spaces at least,
// however long a language's keys are: nothing runs together.
TEST(ExplorerStateTest, TheHelpsRowsKeepTheirColumnsInEveryLanguage) {
    for (const LanguageRow& language : languageRows()) {
        const Words words = wordsOf(language.token);
        for (const bool forPage : {false, true}) {
            const std::vector<std::string> lines = helpLines(words, forPage);
            // npos means that no row has been measured yet. The first row sets the column and the
            // others must match it. It starts afresh for each language and each form of the help,
            // because the width of the keys can differ between them.
            std::size_t column = std::string::npos;
            for (const CommandRow& row : commandRows()) {
                // A command with empty help keys has no row in the help, so there is no line to
                // look for.
                if (row.helpKeys[0] == '\0') {
                    continue;
                }
                const std::string keys = say(words, row.helpKeys);
                // The two spaces after the keys are part of the match: they check the gap between
                // the columns, and they keep a row whose keys merely begin with the same text from
                // being taken for this one.
                const auto line = std::find_if(
                    lines.begin(), lines.end(),
                    [&](const std::string& l) { return l.rfind(keys + "  ", 0) == 0; });
                // Must stop the test here, since the iterator is dereferenced just below.
                ASSERT_NE(line, lines.end()) << language.token << ": " << keys;
                // The words start in one column for every row.
                const std::size_t wordsAt = line->find_first_not_of(' ', keys.size());
                // The byte offset is turned into cells on the screen. In UTF-8 a Greek, Russian or
                // Chinese character takes several bytes, so rows that line up for the eye can have
                // different byte offsets.
                const std::size_t cells =
                    static_cast<std::size_t>(textCells(line->substr(0, wordsAt)));
                if (column == std::string::npos) {
                    column = cells;
                }
                EXPECT_EQ(cells, column) << language.token << ": " << *line;
            }
        }
    }
}

// Below 15 terms a step adds one; from 15 on it goes to the next demo with one term, and after the
// cube back to the step function. The panel width stays, as the row with two halvings shows, and a
// change of function needs a recompute where one more term needs only a redraw.
TEST(ExplorerStateTest, PlayingRunsTheDemosSequenceFromWhereItStands) {
    const struct {
        ExplorerState before;
        ExplorerState after;
        Effect effect;
    } cases[] = {
        {at(0, 1, 0, true), at(0, 2, 0, true), Effect::redraw},
        {at(1, 14, 0, true), at(1, 15, 0, true), Effect::redraw},
        {at(1, 15, 0, true), at(2, 1, 0, true), Effect::recompute},
        {at(3, 15, 2, true), at(0, 1, 2, true), Effect::recompute},  // the cube wraps round
        {at(2, 40, 0, true), at(3, 1, 0, true), Effect::recompute},  // straight on above 15
    };
    for (const auto& c : cases) {
        ExplorerState state = c.before;
        EXPECT_EQ(stepPlay(state), c.effect);
        expectState(state, c.after, "step");
    }
}

// C, V and P are views of one state; Y and T change how the sum is written;
// playing turns the phasors in their view and adds terms elsewhere.
TEST(ExplorerStateTest, TheViewsTheFormAndTheWrittenSum) {
    using enum ExplorerView;
    const struct {
        const char* what;
        // The keys are applied in turn to a state with the step and one term. In the row that goes
        // round, 101 steps of playing leave phasorStep at 1, so a full turn is 100 steps, numbered
        // 0 to 99.
        std::vector<int> keys;  // kNoKey: a step of playing
        ExplorerView view;
        SeriesForm form;
        bool sumWritten;
        bool playing;
        // Survives a change of view: the row that leaves the phasors after one step still has 1
        // here, although playing has stopped.
        int phasorStep;
        // Shows which way playing went. Two steps among the phasors leave the terms alone, and the
        // 2 in that row comes from the Right key; one step among the curves adds a term.
        int terms;
    } cases[] = {
        {"P shows the phasors", {'p'}, phasors, SeriesForm::trigonometric, false, false, 0, 1},
        {"P again, the curves", {'p', 'p'}, curves, SeriesForm::trigonometric, false, false, 0, 1},
        {"C from the phasors",
         {'p', 'c'},
         coefficients,
         SeriesForm::trigonometric,
         false,
         false,
         0,
         1},
        {"playing turns them, the terms stay",
         {'p', ' ', kNoKey, kNoKey, kKeyRight},
         phasors,
         SeriesForm::trigonometric,
         false,
         true,
         2,
         2},
        {"round the period and again", concat({'p', ' '}, std::vector<int>(101, kNoKey)), phasors,
         SeriesForm::trigonometric, false, true, 1, 1},
        {"leaving the phasors stops them",
         {'p', ' ', kNoKey, 'c'},
         coefficients,
         SeriesForm::trigonometric,
         false,
         false,
         1,
         1},
        {"entering them stops the terms",
         {' ', kNoKey, 'p'},
         phasors,
         SeriesForm::trigonometric,
         false,
         false,
         0,
         2},
        {"Y goes round the forms", {'y'}, curves, SeriesForm::amplitudePhase, false, false, 0, 1},
        {"to complex", {'y', 'y'}, curves, SeriesForm::complex, false, false, 0, 1},
        {"and back", {'y', 'y', 'y'}, curves, SeriesForm::trigonometric, false, false, 0, 1},
        {"T writes the sum", {'t'}, curves, SeriesForm::trigonometric, true, false, 0, 1},
        {"T again hides it",
         {'t', 'p', 't'},
         phasors,
         SeriesForm::trigonometric,
         false,
         false,
         0,
         1},
    };
    for (const auto& c : cases) {
        ExplorerState state = at(0, 1);
        for (const int key : c.keys) {
            // kNoKey can stand for a step of playing because applyKey does nothing with it, so no
            // real key is lost to the table.
            if (key == kNoKey) {
                stepPlay(state);
            } else {
                applyKey(state, key);
            }
        }
        EXPECT_EQ(state.shown.view, c.view) << c.what;
        EXPECT_EQ(state.shown.form, c.form) << c.what;
        EXPECT_EQ(state.shown.sumWritten, c.sumWritten) << c.what;
        EXPECT_EQ(state.playing, c.playing) << c.what;
        EXPECT_EQ(state.shown.phasorStep, c.phasorStep) << c.what;
        EXPECT_EQ(state.shown.terms, c.terms) << c.what;
        // The time for a step depends on the view and not on whether it is playing: at 40 ms, the
        // 100 steps of a turn take 4 seconds.
        EXPECT_EQ(playStepMs(state), c.view == phasors ? 40 : kPlayStepMs) << c.what;
    }
}

// The width is 0.05 divided by 2 to the power of halvings: 4 gives 0.05 / 16 = 0.003125 and -2
// gives 0.05 * 4 = 0.2. Exact comparison is right, because scaling a double by a power of two
// changes only its exponent and rounds nothing.
TEST(ExplorerStateTest, PanelWidthsAreExactPowersOfTwoOfTheDemos) {
    const struct {
        int halvings;
        double h;
        // Empty at the demo's width only. Every other width must be written in full, down to the
        // six decimals of 0.003125.
        const char* caption;
    } cases[] = {
        {-2, 0.2, "Simpson panel width h = 0.2"},
        {-1, 0.1, "Simpson panel width h = 0.1"},
        {0, 0.05, ""},
        {1, 0.025, "Simpson panel width h = 0.025"},
        {2, 0.0125, "Simpson panel width h = 0.0125"},
        {3, 0.00625, "Simpson panel width h = 0.00625"},
        {4, 0.003125, "Simpson panel width h = 0.003125"},
    };
    for (const auto& c : cases) {
        const ExplorerState state = at(0, 1, c.halvings);
        EXPECT_EQ(panelWidth(state.shown), c.h) << c.halvings;
        EXPECT_EQ(panelWidthCaption(state.shown), c.caption) << c.halvings;
    }
}

TEST(ExplorerStateTest, SnapshotNames) {
    // The number of terms is padded to two digits, which is enough for the limit of 99 and keeps
    // the names of one function in order when sorted as text.
    EXPECT_EQ(snapshotName(at(0, 5).shown), "fourier-step-05.png");
    EXPECT_EQ(snapshotName(at(1, 15).shown), "fourier-semicircle-15.png");
    EXPECT_EQ(snapshotName(at(2, 1).shown), "fourier-quintic-01.png");
    EXPECT_EQ(snapshotName(at(3, 99).shown), "fourier-cube-99.png");
}

// X goes round the kinds of series; I opens the interval's line on the
// interval as typed, and Enter there asks for it to be read.
TEST(ExplorerStateTest, XCyclesTheKindAndIOpensTheIntervalsLine) {
    ExplorerState state;
    // A new state begins with the full series, so the third press has to come back to it.
    for (const SeriesKind kind : {SeriesKind::sine, SeriesKind::cosine, SeriesKind::full}) {
        EXPECT_EQ(applyKey(state, 'x'), Effect::recompute);
        EXPECT_EQ(state.shown.kind, kind);
    }
    // Set by hand so that the check below can see that opening the line pauses the playing.
    state.playing = true;
    EXPECT_EQ(applyKey(state, 'i'), Effect::redraw);
    EXPECT_TRUE(state.entry.open && state.entry.interval);
    EXPECT_EQ(state.entry.text, "-1,1");
    EXPECT_FALSE(state.playing);
    // Enter leaves the line open and reads nothing itself. The caller parses the text and hands
    // the interval and the error to applyInterval, which then closes the line or keeps it open.
    EXPECT_EQ(applyTypedKey(state, kKeyReturn, ""), Effect::applyInterval);
    Interval interval;
    ExpressionError error;
    ASSERT_FALSE(parseInterval("0,pj", interval, error));
    EXPECT_EQ(applyInterval(state, interval, error), Effect::redraw);
    EXPECT_TRUE(state.entry.open);
    // The cursor stands after "0,", right before the part that could not be read.
    EXPECT_EQ(state.entry.cursor, 2u) << "at the error";
    // The same error object is used again, so a successful parse has to clear the earlier failure;
    // otherwise applyInterval would keep the line open.
    ASSERT_TRUE(parseInterval("0,pi", interval, error));
    EXPECT_EQ(applyInterval(state, interval, error), Effect::recompute);
    EXPECT_FALSE(state.entry.open);
    EXPECT_EQ(intervalText(state.shown.interval), "0,pi");
    // This key brings the whole interval as its text and asks for it to be read at once, though
    // the line has just been closed.
    EXPECT_EQ(applyTypedKey(state, kKeyIntervalLine, "0,1"), Effect::applyInterval)
        << "the page's fields";
}

TEST(ExplorerStateTest, TheEntryLineStopsAtItsLimitByWholeCharacters) {
    ExplorerState state;
    applyTypedKey(state, 'f', "");
    // Two bytes short of the limit, with the cursor at the front, so that what is typed must go in
    // before the existing text and not at its end.
    state.entry.text = std::string(kLongestExpression - 2, 't');
    state.entry.cursor = 0;
    applyTypedKey(state, kKeyText, "-t+");  // a paste one past the limit
    // Of the three characters pasted, the first two fit and the third is dropped; the rest of the
    // text keeps its place and the paste is not refused as a whole.
    EXPECT_EQ(state.entry.text, "-t" + std::string(kLongestExpression - 2, 't'));
    EXPECT_EQ(state.entry.cursor, 2u);
    state.entry.text.pop_back();
    // The limit counts bytes. Putting in the first byte alone would leave half a character and
    // break the UTF-8, so the character is left out entirely.
    applyTypedKey(state, kKeyText, "\xC3\xA9");  // two bytes, with room for one
    EXPECT_EQ(state.entry.text.size(), kLongestExpression - 1);
    // A character of one byte still fits, which shows that the one before was refused for its size
    // and not because the line was closed to typing.
    applyTypedKey(state, kKeyText, "+");
    EXPECT_EQ(state.entry.text.size(), kLongestExpression);
    applyTypedKey(state, kKeyText, "+");
    EXPECT_EQ(state.entry.text.size(), kLongestExpression) << "full";
}

// The digest in file names is FNV-1a's, the same everywhere: its published
// values, cut to 24 bits.
TEST(ExplorerStateTest, TheFileNamesDigestIsFnv1a) {
    EXPECT_EQ(shortDigest(""), "1c9dc5");        // 0x811c9dc5
    // The first two hex digits are cut off and the zero after them stays: 0xe40c292c gives 0c292c,
    // so the digest keeps six digits.
    EXPECT_EQ(shortDigest("a"), "0c292c");       // 0xe40c292c
    EXPECT_EQ(shortDigest("foobar"), "9cf968");  // 0xbf9cf968
}

TEST(ExplorerStateTest, TheEntryLineEditsByWholeCharacters) {
    // The text typed so far, the cursor marked by |.
    const struct {
        const char* before;
        // Backspace and Delete return nothing when there is no character to remove, but Left and
        // Right ask for a redraw even at the ends of the text.
        int key;
        const char* typed;
        // Characters of two bytes show the rule best: Left from the end of the text with the
        // accented letter goes from byte 3 to byte 1, never to byte 2 inside the letter.
        const char* after;
        Effect effect;
    } cases[] = {
        {"sin(t|", kKeyText, ")", "sin(t)|", Effect::redraw},
        {"|t", kKeyText, "2*", "2*|t", Effect::redraw},
        {"ab|c", kKeyBackspace, "", "a|c", Effect::redraw},
        {"|abc", kKeyBackspace, "", "|abc", Effect::nothing},
        {"ab|c", kKeyDelete, "", "ab|", Effect::redraw},
        {"abc|", kKeyDelete, "", "abc|", Effect::nothing},
        {"t\xC3\xA9|", kKeyBackspace, "", "t|", Effect::redraw},  // a two-byte character
        {"t\xC3\xA9|", kKeyLeft, "", "t|\xC3\xA9", Effect::redraw},
        {"t|\xC3\xA9", kKeyRight, "", "t\xC3\xA9|", Effect::redraw},
        {"t|\xC3\xA9x", kKeyDelete, "", "t|x", Effect::redraw},
        {"ab|c", kKeyHome, "", "|abc", Effect::redraw},
        {"a|bc", kKeyEnd, "", "abc|", Effect::redraw},
        {"|a", kKeyLeft, "", "|a", Effect::redraw},
        {"a|", kKeyRight, "", "a|", Effect::redraw},
        {"t|", kKeyReturn, "", "t|", Effect::apply},
        {"t|", kKeyUp, "", "t|", Effect::nothing},  // not the explorer's keys while typing
        {"t|", 's', "", "t|", Effect::nothing},
    };
    for (const auto& c : cases) {
        ExplorerState state;
        const std::string before = c.before;
        state.entry.open = true;
        // The bar's place becomes the cursor, and the bar is then cut out of the text. The cursor
        // is a byte offset, as find gives one.
        state.entry.cursor = before.find('|');
        state.entry.text =
            before.substr(0, state.entry.cursor) + before.substr(state.entry.cursor + 1);
        EXPECT_EQ(applyTypedKey(state, c.key, c.typed), c.effect) << c.before;
        // Putting the bar back at the cursor lets one comparison check both the text and the
        // cursor.
        std::string after = state.entry.text;
        after.insert(state.entry.cursor, 1, '|');
        EXPECT_EQ(after, c.after) << c.before;
        // True for Return as well: it asks for the formula to be applied, and the line stays open
        // until applyFormula accepts it.
        EXPECT_TRUE(state.entry.open);
    }
}

TEST(ExplorerStateTest, FOpensTheEntryOnTheFormulaShownAndEscapeChangesNothing) {
    ExplorerState state = at(2, 7, 0, true);
    // Typed as a capital, and as text instead of a key code, yet it must open the line just as F
    // does.
    EXPECT_EQ(applyTypedKey(state, kKeyText, "F"), Effect::redraw);
    ASSERT_TRUE(state.entry.open);
    EXPECT_FALSE(state.playing) << "paused while typing";
    // The line starts with the formula of the function shown, here the quintic, and the cursor at
    // its end lets the next typing extend it.
    EXPECT_EQ(state.entry.text, "(t + 2)*0.1*(t + 1)*t*(t - 1)*(t - 3)");
    EXPECT_EQ(state.entry.cursor, state.entry.text.size());
    // Changes the text first, so that Escape has something to throw away.
    applyTypedKey(state, kKeyText, "+1");
    EXPECT_EQ(applyTypedKey(state, kKeyEscape, ""), Effect::redraw);
    EXPECT_FALSE(state.entry.open);
    // Playing was on at the start and is off here: Escape drops the typed text but does not start
    // the playing again.
    expectState(state, at(2, 7), "after Escape");
    EXPECT_EQ(state.shown.ownFormula, "");
}

TEST(ExplorerStateTest, AFormulaAppliedBecomesTheOwnTargetAndAnErrorKeepsTheEntryOpen) {
    ExplorerState state = at(0, 5);
    applyKey(state, 'f');
    state.entry.text = "sin(t";
    // The result of parsing comes in as an argument, so the test needs no parser. Columns count
    // from 1 and the cursor from 0: column 6 is just past the five characters of "sin(t", which
    // puts the cursor at 5.
    EXPECT_EQ(applyFormula(state, "sin(t", ExpressionError{6, "')' expected"}), Effect::redraw);
    EXPECT_TRUE(state.entry.open);
    EXPECT_EQ(state.entry.error.column, 6);
    EXPECT_EQ(state.entry.cursor, 5u) << "at the error";
    EXPECT_EQ(state.shown.target, 0u);

    // An empty error means that the formula was read. It then becomes the own target, the line
    // closes and the terms stay as they were.
    EXPECT_EQ(applyFormula(state, "abs(t)", ExpressionError{}), Effect::recompute);
    EXPECT_FALSE(state.entry.open);
    EXPECT_EQ(state.shown.target, kOwnTarget);
    EXPECT_EQ(state.shown.terms, 5);
    EXPECT_EQ(captionName(state.shown), "abs(t)");
    // The own function has no slug of its own, so a digest of its formula stands in the file name
    // and tells two formulas apart.
    EXPECT_EQ(snapshotName(state.shown), "fourier-own-" + shortDigest("abs(t)") + "-05.png");
    // Up now goes round ten targets, the own one last.
    EXPECT_EQ(applyKey(state, kKeyUp), Effect::recompute);
    EXPECT_EQ(state.shown.target, 0u);
    EXPECT_EQ(applyKey(state, kKeyDown), Effect::recompute);
    // Before there was a formula, Down from the step led to the last preset; now the own target
    // comes after it in the round and is reached first.
    EXPECT_EQ(state.shown.target, kOwnTarget);
}

TEST(ExplorerStateTest, TypedCharactersCountAsTheirKeysOutsideTheEntry) {
    // Text of one ASCII character counts as its key, with capitals taken as small letters. Two
    // characters at once, or one of two bytes, match no key and must do nothing.
    const struct {
        const char* typed;
        Effect effect;
    } cases[] = {
        {"S", Effect::save},           {"s", Effect::save},     {"?", Effect::redraw},
        {"\xC3\xA9", Effect::nothing}, {"ab", Effect::nothing}, {"7", Effect::recompute},
    };
    for (const auto& c : cases) {
        ExplorerState state;
        EXPECT_EQ(applyTypedKey(state, kKeyText, c.typed), c.effect) << c.typed;
    }
    ExplorerState state;
    // Brings a complete formula from outside and asks for it to be applied, as Enter does in the
    // entry line, which is not open here.
    EXPECT_EQ(applyTypedKey(state, kKeyTextLine, "abs(t)"), Effect::apply) << "the page's field";
    EXPECT_EQ(applyKey(state, 'e'), Effect::redraw);
    EXPECT_TRUE(state.shown.periodic);
}

TEST(ExplorerStateTest, PresetsAreNamedByTheirFormulasAndSlugs) {
    const char* const slugs[] = {"triangle", "sawtooth", "parabola", "pulse", "exponential"};
    const char* const formulas[] = {"abs(t)", "t", "t^2", "abs(t) < 0.5 ? 1 : 0", "exp(t)"};
    for (int i = 0; i < 5; ++i) {
        ExplorerState state;
        // The digits 5 to 9 have consecutive codes, so adding i runs through the five presets in
        // the order of the two arrays.
        EXPECT_EQ(applyKey(state, '5' + i), Effect::recompute);
        EXPECT_EQ(captionName(state.shown), formulas[i]);
        EXPECT_EQ(snapshotName(state.shown), std::string("fourier-") + slugs[i] + "-01.png");
        // Reads the slug back to its target, so the names used in files also work in links.
        EXPECT_EQ(targetOfSlug(slugs[i]), state.shown.target);
    }
    // kAllTargets is the answer for a slug that names no function, so a caller has to check for it
    // before using the result as a target.
    EXPECT_EQ(targetOfSlug("own"), kAllTargets) << "the own function is a formula in a link";
}

TEST(ExplorerStateTest, TheLinkCarriesTheStateAndReadsBack) {
    ExplorerState state = at(1, 7, 2);
    // Two halvings of 0.05 give h=0.0125. At the default width h is left out, as the next link
    // shows, while f and n are written even for one term.
    EXPECT_EQ(stateLink(state.shown), "f=semicircle&n=7&h=0.0125");
    state = at(kFirstPreset, 1);
    EXPECT_EQ(stateLink(state.shown), "f=triangle&n=1");
    state.shown.target = kOwnTarget;
    // Chosen for its characters: an unescaped & would end the value and begin a new pair, and the
    // spaces, >, ?, ^ and : must come back from their percent codes unchanged.
    state.shown.ownFormula = "t > 0 ? t^2 : -1 & 2";
    const std::string link = stateLink(state.shown);
    EXPECT_EQ(link, "f=t%20%3E%200%20%3F%20t%5E2%20%3A%20-1%20%26%202&n=1");
    ExplorerStart start;
    std::string error;
    ASSERT_TRUE(parseStateLink(link, start, error)) << error;
    EXPECT_EQ(start.shown.ownFormula, state.shown.ownFormula);
    EXPECT_EQ(start.shown.target, kOwnTarget);
    // The extension and the view, each link key round the trip.
    for (const ExplorerView view : {ExplorerView::curves, ExplorerView::coefficients,
                                    ExplorerView::convergence, ExplorerView::phasors}) {
        state = at(2, 9);
        // The switches are on in different views, so two link keys that were mixed up would show
        // as a difference in at least one pass.
        state.shown.periodic = view == ExplorerView::coefficients;
        state.shown.exact = view == ExplorerView::convergence;
        state.shown.sumWritten = view != ExplorerView::curves;
        state.shown.form =
            view == ExplorerView::phasors ? SeriesForm::complex : SeriesForm::amplitudePhase;
        state.shown.light = view == ExplorerView::curves;
        state.shown.measuresShown = view == ExplorerView::coefficients;
        state.shown.view = view;
        state.shown.soundOn = true;
        // start is used again in each pass, so a setting that the link leaves out must go back to
        // its default. The light palette is on for the curves and left out of the link for the
        // coefficients, where it must read as off.
        ASSERT_TRUE(parseStateLink(stateLink(state.shown), start, error)) << error;
        EXPECT_EQ(start.shown.view, view) << stateLink(state.shown);
        EXPECT_EQ(start.shown.periodic, state.shown.periodic) << stateLink(state.shown);
        EXPECT_EQ(start.shown.exact, state.shown.exact) << stateLink(state.shown);
        EXPECT_EQ(start.shown.sumWritten, state.shown.sumWritten) << stateLink(state.shown);
        EXPECT_EQ(start.shown.form, state.shown.form) << stateLink(state.shown);
        EXPECT_EQ(start.shown.light, state.shown.light) << stateLink(state.shown);
        EXPECT_EQ(start.shown.measuresShown, state.shown.measuresShown) << stateLink(state.shown);
        EXPECT_FALSE(start.shown.soundOn) << "no sound from a link: the browser needs a gesture";
    }
    // Continues from the loop's last state, the quintic with nine terms, and sets what the two
    // exact links below depend on.
    state.shown.view = ExplorerView::phasors;
    state.shown.periodic = true;
    state.shown.exact = true;
    state.shown.sumWritten = false;
    state.shown.light = false;
    state.shown.measuresShown = false;
    state.shown.form = SeriesForm::trigonometric;
    // The links are compared as whole strings, so both the order of the keys and the leaving out
    // of defaults are fixed here. The sound is still on in this state and has no key in the link.
    EXPECT_EQ(stateLink(state.shown), "f=quintic&n=9&e=1&r=1&v=phasors");
    state.shown.sumWritten = state.shown.light = state.shown.measuresShown = true;
    state.shown.form = SeriesForm::complex;
    state.shown.chosenTextScale = 3;
    EXPECT_EQ(stateLink(state.shown), "f=quintic&n=9&e=1&r=1&t=1&y=complex&p=1&m=1&z=3&v=phasors");
    ASSERT_TRUE(parseStateLink(stateLink(state.shown), start, error)) << error;
    EXPECT_EQ(start.shown.chosenTextScale, 3);
    // Reading goes on after the first problem, so all five bad values are told in one message,
    // joined by semicolons. Their order is not the link's: v stands last in the link and first in
    // the message.
    EXPECT_FALSE(parseStateLink("f=step&e=yes&r=2&y=polar&z=7&v=spectrum", start, error));
    EXPECT_EQ(error,
              "link: v=spectrum is not curves, coefficients, convergence, phasors, epicycles or "
              "circle-errors; e=yes is not 0 or 1; r=2 is not 0 or 1; y=polar is not trig, "
              "amplitude-phase or complex; z=7 is not a whole number from 1 to 6");
    // A long bad link's message names its first problems, each quoted short.
    std::string bad = "n=" + std::string(70000, '9');
    // Each pass adds two bad pairs, an unknown name and a piece without a value. With the bad n
    // before them that makes 401 problems.
    for (int i = 0; i < 200; ++i) {
        bad += "&q" + std::to_string(i) + "=1&junk" + std::to_string(i);
    }
    EXPECT_FALSE(parseStateLink(bad, start, error));
    EXPECT_LT(error.size(), 400u) << error;
    EXPECT_EQ(error.rfind("link: unknown name 'q0'; the names are f, n,", 0), 0u) << error;
    EXPECT_NE(error.find("; 'junk0' is not name=value; unknown name 'q1'; "), std::string::npos)
        << error;
    // 14 is the length of the expected ending. Of the 401 problems 396 are only counted, which
    // leaves five that are named.
    EXPECT_EQ(error.substr(error.size() - 14), "; and 396 more") << error;
    // Told in the link's own language, as the page it opens speaks.
    start.shown.language = "en";
    // The link's language is used even though the link is refused, and de-DE is taken as de.
    EXPECT_FALSE(parseStateLink("q=1&l=de-DE", start, error));
    EXPECT_EQ(error.rfind("Link: unbekannter Name „q“; die Namen sind f, n,", 0), 0u) << error;
    EXPECT_EQ(start.shown.language, "de");
    // Set back by hand, since the link before left German there and the next message is expected
    // in English.
    start.shown.language = "en";
    EXPECT_FALSE(parseStateLink("n=" + std::string(70000, '9'), start, error));
    // The value has 70000 digits and is cut to its first 40, followed by dots, which keeps the
    // message short even for a single problem.
    EXPECT_EQ(error, "link: n=" + std::string(40, '9') + "... is not a whole number from 1 to 99");
}

TEST(ExplorerStateTest, TheCommandLineAsStarts) {
    const struct {
        std::vector<const char*> args;
        bool ok;
        // At no halvings the interval has 40 panels. [0, 8] then has h = 0.2, so 0.4 is one
        // doubling, -1; [0, pi] has pi/40, so pi/640 is 16 times finer, four halvings. A width is
        // therefore judged against the interval given with it.
        int halvings;
        bool periodic;
        ExplorerView view;
        bool soundOn;
        // Just the beginning of the expected message, so a row need not list all the widths that
        // would have been accepted. In the rows that fail, the columns before it are not looked
        // at.
        const char* error;
    } cases[] = {
        {{}, true, 0, false, ExplorerView::curves, false, ""},
        {{"--panel-width", "0.0125", "--periodic", "--view", "phasors", "--sound"},
         true,
         2,
         true,
         ExplorerView::phasors,
         true,
         ""},
        {{"--interval", "0,8", "--panel-width", "0.4"},
         true,
         -1,
         false,
         ExplorerView::curves,
         false,
         ""},
        {{"--view", "coefficients", "--terms", "40"},
         true,
         0,
         false,
         ExplorerView::coefficients,
         false,
         ""},
        {{"--panel-width", "0.3"},
         false,
         0,
         false,
         ExplorerView::curves,
         false,
         "--panel-width 0.3: not one of 0.2, 0.1"},
        // A width typed as a formula, matched within 1e-9; on an interval in
        // multiples of pi the refusal gives them as fractions of pi too.
        {{"--interval", "0,pi", "--panel-width", "pi/640"},
         true,
         kMostHalvings,
         false,
         ExplorerView::curves,
         false,
         ""},
        {{"--panel-width", "(1-(-1))/40/4", "--interval", "-1,1"},
         true,
         2,
         false,
         ExplorerView::curves,
         false,
         ""},
        {{"--interval", "0,pi", "--panel-width", "0.0049087"},
         false,
         0,
         false,
         ExplorerView::curves,
         false,
         "--panel-width 0.0049087: not one of 0.314159 (pi/10), 0.15708 (pi/20),"},
        {{"--panel-width", "t/40"},
         false,
         0,
         false,
         ExplorerView::curves,
         false,
         "--panel-width t/40: not one of 0.2"},
        {{"--view", "spectrum"},
         false,
         0,
         false,
         ExplorerView::curves,
         false,
         "--view spectrum: not curves, coefficients, convergence, phasors, epicycles or "
         "circle-errors"},
        {{"--sound", "--sound"},
         false,
         0,
         false,
         ExplorerView::curves,
         false,
         "--sound is given twice"},
        {{"--periodic", "on"},
         false,
         0,
         false,
         ExplorerView::curves,
         false,
         "unexpected argument on"},
    };
    for (const auto& c : cases) {
        // The first argument is the program's name, as in main, so the options begin at index 1.
        std::vector<const char*> argv{"fourier-explore"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        ExploreRequest request;
        std::string error;
        const char* what = c.args.empty() ? "none" : c.args[0];
        // Stops at the first row whose outcome is wrong, since the checks below would then read a
        // request that was not filled as expected.
        ASSERT_EQ(parseExploreArguments(static_cast<int>(argv.size()), argv.data(), request, error),
                  c.ok)
            << what << ": " << error;
        if (c.ok) {
            EXPECT_EQ(request.start.shown.halvings, c.halvings) << what;
            EXPECT_EQ(request.start.shown.periodic, c.periodic) << what;
            EXPECT_EQ(request.start.shown.view, c.view) << what;
            EXPECT_EQ(request.start.shown.soundOn, c.soundOn) << what;
        } else {
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
}

TEST(ExplorerStateTest, Links) {
    const struct {
        const char* fragment;
        bool ok;
        std::uint32_t target;
        const char* formula;
        int terms;
        int halvings;
        const char* error;
        // This member and the two after it have defaults, so rows that don't touch the interval,
        // the kind or the weights can leave them out.
        const char* interval = "-1,1";
        SeriesKind kind = SeriesKind::full;
        Weights weights = Weights::none;
    } cases[] = {
        {"", true, 0, "", 1, 0, ""},
        {"f=abs(t)&n=7&h=0.0125", true, kOwnTarget, "abs(t)", 7, 2, ""},
        {"f=cube&n=99", true, 3, "", 99, 0, ""},
        {"n=3&f=pulse", true, 7, "", 3, 0, ""},
        {"f=t%2B1", true, kOwnTarget, "t+1", 1, 0, ""},
        {"f=t+1", true, kOwnTarget, "t+1", 1, 0, ""},  // a + typed into a link by hand
        {"f=step&n=0", false, 0, "", 0, 0, "link: n=0 is not a whole number from 1 to 99"},
        {"f=step&n=1e1", false, 0, "", 0, 0, "link: n=1e1 is not a whole number from 1 to 99"},
        {"f=step&h=0.3", false, 0, "", 0, 0, "link: h=0.3 is not one of"},
        {"f=%zz", false, 0, "", 0, 0, "link: 'f=%zz' is not name=value"},
        {"f=%2", false, 0, "", 0, 0, "is not name=value"},
        {"q=1", false, 0, "", 0, 0,
         "link: unknown name 'q'; the names are f, n, h, i, s, w, e, r, t, y, p, l, m, z, d, o, c, "
         "b, x and v"},
        {"l=xx", false, 0, "", 0, 0,
         "link: l=xx is not one of en, de, es, fr, pt_BR, el, ru and zh"},
        {"p=1&l=0", false, 0, "", 0, 0, "link: p and l=0 both give the palette"},
        {"f=step&f=cube", false, 0, "", 0, 0, "link: f is given twice"},
        {"f", false, 0, "", 0, 0, "'f' is not name=value"},
        {"f=step&", false, 0, "", 0, 0, "'' is not name=value"},
        {"f=t&i=0,pi&s=sine", true, kOwnTarget, "t", 1, 0, "", "0,pi", SeriesKind::sine},
        {"f=t&i=0%2Cpi&s=cosine", true, kOwnTarget, "t", 1, 0, "", "0,pi", SeriesKind::cosine},
        // h counts the interval's own panels: on [0, 8] h = 0.05 is two halvings.
        {"h=0.05&i=0,8", true, 0, "", 1, 2, "", "0,8"},
        {"i=1,0", false, 0, "", 0, 0, "link: i=1,0: column 3: B must be larger than A"},
        {"s=half", false, 0, "", 0, 0, "link: s=half is not full, sine or cosine"},
        {"f=step&n=15&w=lanczos", true, 0, "", 15, 0, "", "-1,1", SeriesKind::full,
         Weights::lanczos},
        {"w=fejer", true, 0, "", 1, 0, "", "-1,1", SeriesKind::full, Weights::fejer},
        {"w=sigma", false, 0, "", 0, 0, "link: w=sigma is not none, lanczos or fejer"},
        {"i=0,8&h=0.3", false, 0, "", 0, 0,
         "link: h=0.3 is not one of 0.8, 0.4, 0.2, 0.1, 0.05, 0.025, 0.0125"},
    };
    for (const auto& c : cases) {
        // A fresh start for each row, so nothing read from one link can reach the next.
        ExplorerStart start;
        std::string error;
        ASSERT_EQ(parseStateLink(c.fragment, start, error), c.ok) << c.fragment << ": " << error;
        if (c.ok) {
            EXPECT_EQ(start.shown.target, c.target) << c.fragment;
            // Stays empty when f is the slug of a built-in function, as in f=cube. Other text is
            // taken as a formula and moves the target to the own one, with %2B and + both read as
            // a plus sign.
            EXPECT_EQ(start.shown.ownFormula, c.formula) << c.fragment;
            EXPECT_EQ(start.shown.terms, c.terms) << c.fragment;
            // Counted from the interval's own width even if h comes before i in the link: 0.05 on
            // [0, 8] is 0.2 / 4, two halvings, where on [-1, 1] it would be none.
            EXPECT_EQ(start.shown.halvings, c.halvings) << c.fragment;
            EXPECT_EQ(intervalText(start.shown.interval), c.interval) << c.fragment;
            EXPECT_EQ(start.shown.kind, c.kind) << c.fragment;
            EXPECT_EQ(start.shown.weights, c.weights) << c.fragment;
        } else {
            // Searches the whole message, so a row may give only the part that matters to it.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.fragment << ": " << error;
        }
    }
}

}  // namespace

// The language is l=TOKEN, English's left out; the palette moved to p, and
// an older link's l=0 or l=1 still gives it.
TEST(ExplorerStateTest, LinksCarryTheLanguage) {
    Shown shown;
    shown.language = "de";
    shown.light = true;
    // The language is written by its token, while the light palette has p=1, so the two can stand
    // side by side in one link.
    EXPECT_EQ(stateLink(shown), "f=step&n=1&p=1&l=de");
    // A digit after l is read as the palette and leaves the language English: l=1 gives the light
    // one and l=0 the dark one. A token is read as the language and leaves the palette dark.
    for (const auto& [fragment, language, light] :
         {std::tuple{"f=step&n=1&p=1&l=de", "de", true}, std::tuple{"l=zh", "zh", false},
          std::tuple{"l=1", "en", true}, std::tuple{"l=0&n=3", "en", false},
          std::tuple{"l=pt_BR", "pt_BR", false}}) {
        ExplorerStart start;
        std::string error;
        ASSERT_TRUE(parseStateLink(fragment, start, error)) << fragment << ": " << error;
        EXPECT_EQ(start.shown.language, language) << fragment;
        EXPECT_EQ(start.shown.light, light) << fragment;
        // Writing the state again must move an older link to the present form: what came in as l=1
        // goes out as p=1.
        EXPECT_EQ(stateLink(start.shown).find("l=1"), std::string::npos) << fragment;
    }
}
