// Whole runs of the explorer with a function of the user's: typed on the
// entry line, given at the start, or carried by the page's link; the presets;
// and E's periodic extension.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "explorer/explorer.h"
#include "explorer/explorer_state.h"
#include "explorer/explorer_texts.h"
#include "shown_pictures.h"
#include "window/headless.h"
#include "window/keys.h"

namespace {

// F opens the entry on the step's formula, which this many Backspaces clear.
const std::vector<int> kClearStep(std::string("t > 0 ? 1 : -1").size(), kKeyBackspace);

TEST(ExplorerOwnTest, AFormulaTypedAndEnteredIsShownAsThePresetOfTheSameFormula) {
    const std::vector<int> keys =
        concat(concat(concat({'f'}, kClearStep), typing("abs(t)")), {kKeyReturn, kKeyRight});
    const std::vector<Surface> own = picturesFrom(keys);
    EXPECT_TRUE(drewText("f(t) = abs(t)"));
    EXPECT_TRUE(drewText("Number of Fourier Terms = 2"));
    EXPECT_EQ(headlessPage().shownState, "f=abs(t)&n=2");
    EXPECT_EQ(headlessPage().shownFormula, "abs(t)");
    // The triangle preset is abs(t) too, and its caption the same.
    const std::vector<Surface> preset = picturesFrom({'5', kKeyRight});
    EXPECT_EQ(own.back().pixels, preset.back().pixels);
}

TEST(ExplorerOwnTest, AnErrorIsShownUnderTheLineWhichStaysOpenAndEscapeChangesNothing) {
    const std::vector<int> keys =
        concat(concat(concat({kKeyRight, 'f'}, kClearStep), typing("sin(t")), {kKeyReturn});
    const std::vector<Surface> shown = picturesFrom(concat(keys, {kKeyEscape, kKeyRight}));
    EXPECT_TRUE(drewText("f(t) = sin(t"));
    EXPECT_TRUE(drewText("column 6: ')' expected, for the '(' at column 4"));
    EXPECT_TRUE(drewText("^")) << "the mark under the column";
    EXPECT_EQ(headlessPage().shownError, "column 6: ')' expected, for the '(' at column 4");
    const std::size_t afterEscape = keys.size() + 1;
    EXPECT_EQ(shown[afterEscape].pixels, shown[1].pixels) << "Escape: as before F";
    EXPECT_TRUE(drewText("Number of Fourier Terms = 3")) << "the keys are the explorer's again";
}

TEST(ExplorerOwnTest, AFormulaNotFiniteOnTheIntervalIsRefusedOnTheLine) {
    picturesFrom(concat(concat({'f'}, kClearStep), concat(typing("1/t"), {kKeyReturn})));
    EXPECT_TRUE(drewText("f(t) is not finite at t = 0"));
    EXPECT_TRUE(drewText("f(t) = Step Function")) << "the step stays";
}

// What would hang a reference is refused on the line, with where, and the
// explorer answers the next key.
TEST(ExplorerOwnTest, AnUnboundedFormulaIsRefusedOnTheLineAndTheNextKeyIsAnswered) {
    picturesFrom(concat(concat({'f'}, kClearStep),
                        concat(typing("1/(t-0.31)"), {kKeyReturn, kKeyEscape, kKeyRight})));
    EXPECT_TRUE(drewText("f(t) is unbounded near t = 0.31"));
    EXPECT_TRUE(drewText("f(t) = Step Function")) << "the step stays";
    EXPECT_TRUE(drewText("Number of Fourier Terms = 2"));
}

// Near its limit the line counts; a caption too long for the picture ends in
// "..." short of the y axis's labels.
TEST(ExplorerOwnTest, LongFormulasAreCountedAndTheirCaptionsCut) {
    std::string formula = "t";
    while (formula.size() < 185) {
        formula += "+t";
    }
    picturesFrom(concat(concat({'f'}, kClearStep), typing(formula)));
    EXPECT_TRUE(drewText("185/200"));
    EXPECT_FALSE(drewText("179/200"));

    picturesFrom({}, startOn(kOwnTarget, formula, 1, 0));
    const std::string caption = "f(t) = " + formula;
    EXPECT_TRUE(drewText(caption.substr(0, 59) + "...")) << "62 characters end before column 510";
}

// A function that its reference cannot settle within its budget: the
// coefficient view says how far the reference values got.
TEST(ExplorerOwnTest, TheCoefficientViewSaysWhereTheReferenceFellShort) {
    picturesFrom({'c'}, startOn(kOwnTarget, "sin(1000*t)", 1, 0));
    EXPECT_TRUE(
        std::any_of(recordedCalls().begin(), recordedCalls().end(), [](const GfxCall& call) {
            return call.text.rfind("reference values only to within ", 0) == 0 &&
                   call.text.find(", not 1e-10") != std::string::npos;
        }));
    picturesFrom({'c'}, startOn(kOwnTarget, "sin(t)", 1, 0));
    EXPECT_FALSE(std::any_of(
        recordedCalls().begin(), recordedCalls().end(),
        [](const GfxCall& call) { return call.text.rfind("reference values", 0) == 0; }));
}

TEST(ExplorerOwnTest, StartsOnTheFunctionGivenPausedWithItsTerms) {
    const std::vector<Surface> shown = picturesFrom({}, startOn(kOwnTarget, "t^2", 7, 0));
    EXPECT_TRUE(drewText("f(t) = t^2"));
    EXPECT_TRUE(drewText("Number of Fourier Terms = 7"));
    const std::vector<Surface> preset = picturesFrom(concat({'7'}, std::vector<int>(6, kKeyRight)));
    EXPECT_EQ(shown.front().pixels, preset.back().pixels) << "the parabola preset, t^2";
}

TEST(ExplorerOwnTest, TheLinkSetsTheStartAndEachChangeRewritesIt) {
    picturesFrom({kKeyRight}, ExplorerStart{}, "f=abs(t)&n=7&h=0.0125");
    EXPECT_TRUE(drewText("f(t) = abs(t)"));
    EXPECT_TRUE(drewText("Number of Fourier Terms = 7"));
    EXPECT_TRUE(drewText("Simpson panel width h = 0.0125"));
    EXPECT_EQ(headlessPage().shownState, "f=abs(t)&n=8&h=0.0125");

    picturesFrom({kKeyUp}, ExplorerStart{}, "f=pulse&n=3");
    EXPECT_TRUE(drewText("f(t) = abs(t) < 0.5 ? 1 : 0"));
    EXPECT_EQ(headlessPage().shownState, "f=exponential&n=3");
    EXPECT_EQ(headlessPage().shownFormula, "exp(t)") << "the field follows the target";
}

// A value the link gets wrong is told and left at the start's; the others
// hold, and a bad function is the step. The address stays as typed, to mend,
// until what is shown changes (state: what the next key's address is).
TEST(ExplorerOwnTest, ABadValueInALinkIsToldAndTheOthersHold) {
    const struct {
        const char* link;
        const char* error;
        const char* state;  // the link the page shows after the next key, Right
    } cases[] = {
        {"f=sin(t&n=3", "column 6: ')' expected, for the '(' at column 4", "f=step&n=4"},
        {"f=1%2Ft&n=3", "f(t) is not finite at t = 0", "f=step&n=4"},
        {"f=1%2F(t-0.31)&n=3&h=0.025", "f(t) is unbounded near t = 0.31", "f=step&n=4&h=0.025"},
        {"f=step&n=300", "link: n=300 is not a whole number from 1 to 99", "f=step&n=2"},
        {"f=step&n=7&h=0.3",
         "link: h=0.3 is not one of 0.2, 0.1, 0.05, 0.025, 0.0125, 0.00625, 0.003125",
         "f=step&n=8"},
        {"f=cube&n=7&q=1",
         "link: unknown name 'q'; the names are f, n, h, i, s, w, e, r, t, y, p, l, m, z, d, o, c, "
         "b, x and v",
         "f=cube&n=8"},
        {"n=0&f=sin(t",
         "link: n=0 is not a whole number from 1 to 99; column 6: ')' expected, for the '(' at "
         "column 4",
         "f=step&n=2"},
        {"f=drawing:AB&n=3", "link: f=drawing:AB: not a drawing's code", "f=step&n=4"},
        {"f=drawing:AAAAAAAAA&n=3", "link: the drawing has 3 columns, not 255", "f=step&n=4"},
    };
    for (const auto& c : cases) {
        picturesFrom({}, ExplorerStart{}, c.link);
        EXPECT_EQ(headlessPage().shownError, c.error) << c.link;
        EXPECT_EQ(headlessPage().shownState, "") << c.link << ": the address as typed";
        picturesFrom({kKeyRight}, ExplorerStart{}, c.link);
        EXPECT_EQ(headlessPage().shownState, c.state) << c.link;
    }
    picturesFrom({}, ExplorerStart{}, "f=step&n=7&h=0.3");
    EXPECT_TRUE(drewText("f(t) = Step Function"));
    EXPECT_TRUE(drewText("Number of Fourier Terms = 7"));
}

// A link carries all that is shown: a state built by keys opens from its
// link as the same picture, pixel for pixel.
TEST(ExplorerOwnTest, ALinkCarriesAllThatIsShown) {
    const std::vector<int> keys{'3', kKeyRight, kKeyRight, 't', 'y',           'm',
                                'l', 'r',       'e',       'c', kKeyTextLarger};
    const std::vector<Surface> built = picturesFrom(keys);
    const std::string link = headlessPage().shownState;
    EXPECT_EQ(link, "f=quintic&n=3&e=1&r=1&t=1&y=amplitude-phase&p=1&m=1&z=2&v=coefficients");
    const std::vector<Surface> opened = picturesFrom({}, ExplorerStart{}, link);
    EXPECT_EQ(opened.back().pixels, built.back().pixels);
    EXPECT_EQ(headlessPage().shownState, link);
}

TEST(ExplorerOwnTest, EDrawsThePeriodicExtensionAndBackThePictureAsBefore) {
    const std::vector<Surface> shown = picturesFrom({'e', 'e'});
    // Screen pixels of world (1.5, 1) and (1.5, -1): the step itself is +1
    // at t = 1.5, its periodic extension -1.
    constexpr int kColumn = 703;
    constexpr int kRowAtPlusOne = 255;
    constexpr int kRowAtMinusOne = 511;
    constexpr int kTargetColour = 12;
    const auto redNear = [](const Surface& picture, int row) {
        for (int y = row - 1; y <= row + 1; ++y) {
            for (int x = kColumn - 2; x <= kColumn + 2; ++x) {
                if (pixelAt(picture, x, y) == kTargetColour) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(redNear(shown[0], kRowAtPlusOne));
    EXPECT_FALSE(redNear(shown[0], kRowAtMinusOne));
    EXPECT_TRUE(redNear(shown[1], kRowAtMinusOne));
    EXPECT_FALSE(redNear(shown[1], kRowAtPlusOne));
    EXPECT_EQ(shown[2].pixels, shown[0].pixels);
}

}  // namespace
