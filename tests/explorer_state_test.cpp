// What each key and each step of playing does to the explorer's state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/explorer_state.h"
#include "window/keys.h"

namespace {

using Effect = ExplorerEffect;

ExplorerState at(std::uint32_t target, int terms, int halvings = 0, bool playing = false,
                 bool helpShown = false) {
    ExplorerState state;
    state.target = target;
    state.terms = terms;
    state.halvings = halvings;
    state.playing = playing;
    state.helpShown = helpShown;
    return state;
}

void expectState(const ExplorerState& actual, const ExplorerState& expected, const char* what) {
    EXPECT_EQ(actual.target, expected.target) << what;
    EXPECT_EQ(actual.terms, expected.terms) << what;
    EXPECT_EQ(actual.halvings, expected.halvings) << what;
    EXPECT_EQ(actual.playing, expected.playing) << what;
    EXPECT_EQ(actual.helpShown, expected.helpShown) << what;
}

TEST(ExplorerStateTest, StartsOnTheStepWithOneTermPausedAtTheDemosPanelWidth) {
    const ExplorerState start;
    expectState(start, at(0, 1), "start");
    EXPECT_EQ(panelWidth(start), 0.05);
    EXPECT_EQ(panelWidthCaption(start), "");
}

TEST(ExplorerStateTest, Keys) {
    const struct {
        const char* what;
        ExplorerState before;
        int key;
        ExplorerState after;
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
        {"Escape", at(0, 5), kKeyEscape, at(0, 5), Effect::quit},
        {"Q", at(0, 5), 'q', at(0, 5), Effect::quit},
        {"another key", at(0, 5), 'x', at(0, 5), Effect::nothing},
        {"no key", at(0, 5, 0, false, true), kNoKey, at(0, 5, 0, false, true), Effect::nothing},
    };
    for (const auto& c : cases) {
        ExplorerState state = c.before;
        EXPECT_EQ(applyKey(state, c.key), c.effect) << c.what;
        expectState(state, c.after, c.what);
    }
}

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

TEST(ExplorerStateTest, PanelWidthsAreExactPowersOfTwoOfTheDemos) {
    const struct {
        int halvings;
        double h;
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
        EXPECT_EQ(panelWidth(state), c.h) << c.halvings;
        EXPECT_EQ(panelWidthCaption(state), c.caption) << c.halvings;
    }
}

TEST(ExplorerStateTest, SnapshotNames) {
    EXPECT_EQ(snapshotName(at(0, 5)), "fourier-step-05.png");
    EXPECT_EQ(snapshotName(at(1, 15)), "fourier-semicircle-15.png");
    EXPECT_EQ(snapshotName(at(2, 1)), "fourier-quintic-01.png");
    EXPECT_EQ(snapshotName(at(3, 99)), "fourier-cube-99.png");
}

}  // namespace
