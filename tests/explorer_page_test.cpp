// The explorer inside a page, headless: Escape closes only what is open and
// the run goes on, F11 asks for the whole screen, the page's buttons are
// told the state after each change, a changed link opens at once, and the
// field refuses what would hang.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "explorer/explorer.h"
#include "shown_pictures.h"
#include "window/headless.h"
#include "window/keys.h"
#include "window/picture.h"

namespace {

// What the explorer shows on a page given these keys; the run ends only when
// the keys do.
std::vector<Surface> pagePictures(const std::vector<int>& keys,
                                  const std::vector<std::string>& lines = {}) {
    std::vector<Surface> pictures;
    resetHeadless();
    setHeadlessHasPage(true);
    setHeadlessKeys(keys);
    setHeadlessLines(lines);
    setFrameSink([&pictures](const Surface& picture, GfxOp) { pictures.push_back(picture); });
    EXPECT_THROW(runExplorer(), HeadlessKeysEnded) << "nothing on a page quits";
    setFrameSink(nullptr);
    return pictures;
}

// A shape's views own their count: the slider, End and the buttons count
// its circles, and playing the circle errors changes nothing, the hidden
// series least of all; the live line says nothing of the series.
TEST(ExplorerPageTest, TheShapesViewsCountTheirCircles) {
    pagePictures({'o', kKeyTermsLine}, {"300"});
    EXPECT_EQ(headlessPage().shownState, "f=step&n=1&o=heart&c=300&v=epicycles");
    pagePictures({'o', kKeyEnd});
    EXPECT_EQ(headlessPage().shownState, "f=step&n=1&o=heart&c=1000&v=epicycles");
    const PageControls& controls = headlessPage().controls;
    EXPECT_EQ(controls.terms, "1000 circles");
    EXPECT_EQ(controls.fewestText, "1 circle");
    EXPECT_EQ(controls.mostText, "1000 circles");
    EXPECT_EQ(controls.mostCount, 1000);
    EXPECT_EQ(controls.measures, "");
    EXPECT_EQ(controls.panelWidth, "") << "no h over a shape";
    pagePictures({kKeyEnd});
    EXPECT_EQ(headlessPage().controls.mostText, "99 terms");
    EXPECT_NE(headlessPage().controls.measures, "");
    const std::vector<Surface> still = pagePictures({'j', ' ', kNoKey, kNoKey});
    EXPECT_EQ(headlessPage().shownState, "f=step&n=1&o=heart&c=20&v=circle-errors");
    EXPECT_FALSE(headlessPage().controls.playing);
    EXPECT_TRUE(still.back().pixels == pagePictures({'j'}).back().pixels);
}

TEST(ExplorerPageTest, EscapeAndQKeepTheExplorerAndItsState) {
    const std::vector<Surface> demo = demoFrames();
    const std::vector<Surface> shown =
        pagePictures({kKeyRight, 'h', kKeyEscape, kKeyEscape, 'q', kKeyRight});
    ASSERT_EQ(shown.size(), 7U);
    EXPECT_NE(shown[2].pixels, demo[1].pixels) << "the help";
    EXPECT_EQ(shown[3].pixels, demo[1].pixels) << "Escape closed the help";
    EXPECT_EQ(shown[6].pixels, demo[2].pixels) << "Escape and Q changed nothing";
    EXPECT_EQ(headlessPage().controls.terms, "3 terms");
}

TEST(ExplorerPageTest, F11TogglesTheWholeScreenAndTheButtonsFollowTheState) {
    pagePictures({kKeyF11});
    EXPECT_TRUE(headlessPage().fullScreen);
    pagePictures({kKeyF11, kKeyF11, ' '});
    EXPECT_FALSE(headlessPage().fullScreen);
    EXPECT_TRUE(headlessPage().controls.playing);
    const int shows = headlessPage().controlShows;
    EXPECT_EQ(shows, 2) << "told at the start and once playing; F11 changes no button";
}

// A link that changes while the page is open takes effect at once, as if
// opened afresh, its bad value told and its others kept.
TEST(ExplorerPageTest, AChangedLinkOpensAtOnce) {
    const std::vector<Surface> demo = demoFrames();
    const std::vector<Surface> shown =
        pagePictures({kKeyRight, kKeyLink, kKeyRight}, {"f=semicircle&n=4"});
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_EQ(shown[2].pixels, demo[1 * 15 + 3].pixels) << "the semicircle with 4 terms";
    EXPECT_EQ(shown[3].pixels, demo[1 * 15 + 4].pixels) << "then Right";
    EXPECT_EQ(headlessPage().shownState, "f=semicircle&n=5");
}

// A new address with a bad value changes nothing shown and is left as
// typed, to mend; the problems are told beside the field. The next change
// takes the address back to what is shown.
TEST(ExplorerPageTest, ABadNewLinkChangesNothing) {
    const struct {
        const char* link;
        const char* error;
    } cases[] = {
        {"n=-5", "link: n=-5 is not a whole number from 1 to 99"},
        {"f=cube&n=7&h=0.3",
         "link: h=0.3 is not one of 0.2, 0.1, 0.05, 0.025, 0.0125, 0.00625, 0.003125"},
        {"i=3,1", "link: i=3,1: column 3: B must be larger than A"},
        {"f=1%2F(t-0.31)", "f(t) is unbounded near t = 0.31"},
        {"lesson=%ZZ", "link: lesson: not percent-encoded text"},
    };
    for (const auto& c : cases) {
        const std::vector<Surface> shown =
            pagePictures({kKeyLink, kKeyLink}, {"f=abs(t)&n=7&h=0.0125", c.link});
        ASSERT_EQ(shown.size(), 3U) << c.link;
        EXPECT_EQ(shown[2].pixels, shown[1].pixels) << c.link << ": nothing shown changes";
        EXPECT_EQ(headlessPage().shownState, "f=abs(t)&n=7&h=0.0125")
            << c.link << ": the address is not rewritten";
        EXPECT_EQ(headlessPage().shownError, c.error) << c.link;
    }
    pagePictures({kKeyLink, kKeyLink, kKeyRight}, {"f=abs(t)&n=7", "n=-5"});
    EXPECT_EQ(headlessPage().shownState, "f=abs(t)&n=8") << "the next key's";
}

// The lesson player holds the keys, but the help, the full screen, the
// palette and the text's size work during it as they do outside, and their
// buttons stay live while the others are idle; the lesson's frames keep
// the palette chosen.
TEST(ExplorerPageTest, TheLookAndTheHelpWorkDuringALesson) {
    const std::string lesson = "lesson=function%20cube%0Aterms%201..4%20every%201s";
    pagePictures({kKeyLink, ' '}, {lesson});
    const std::vector<int> idle = headlessPage().controls.idleKeys;
    for (const int key : {int{'h'}, int{'l'}, kKeyF11, kKeyTextLarger, int{' '}, kKeyRight}) {
        EXPECT_EQ(std::count(idle.begin(), idle.end(), key), 0) << key;
    }
    for (const int key : {int{'e'}, int{'x'}, int{'c'}, int{'s'}, kKeyHome}) {
        EXPECT_EQ(std::count(idle.begin(), idle.end(), key), 1) << key;
    }
    const std::vector<Surface> stepped = pagePictures({kKeyLink, ' ', kKeyRight}, {lesson});
    const std::vector<Surface> light = pagePictures({kKeyLink, ' ', 'l', kKeyRight}, {lesson});
    EXPECT_TRUE(light.back().pixels == stepped.back().pixels) << "the same picture";
    EXPECT_TRUE(windowPalette() == kLightPalette) << "in the light palette";
    EXPECT_TRUE(drewText("step 2 of 4")) << "the lesson went on to its next frame";
    pagePictures({kKeyLink, kKeyF11}, {lesson});
    EXPECT_TRUE(headlessPage().fullScreen);
    pagePictures({kKeyLink, 'h'}, {lesson});
    EXPECT_NE(headlessPage().controls.help, "");
    pagePictures({kKeyLink, 'h', kKeyEscape}, {lesson});
    EXPECT_EQ(headlessPage().controls.help, "") << "Escape closes the help, not the lesson";
    EXPECT_EQ(headlessPage().shownState, lesson);
}

// On a page a lesson's wait for a key says that a tap is one.
TEST(ExplorerPageTest, ALessonsWaitForAKeyAsksForATap) {
    pagePictures({kKeyLink}, {"lesson=function%20cube%0Aterms%203%0Await%20key"});
    EXPECT_TRUE(drewText("tap or press a key to go on"));
}

// During a lesson the address is the lesson's link, with its place while it
// is paused; that link reopens it there, paused, as the same picture.
TEST(ExplorerPageTest, ALessonsLinkKeepsItsPlace) {
    const std::string lesson = "lesson=function%20cube%0Aterms%201..4%20every%201s";
    const std::vector<Surface> paused = pagePictures({kKeyLink, ' ', kKeyRight}, {lesson});
    EXPECT_EQ(headlessPage().shownState, lesson + "&at=2");
    EXPECT_TRUE(drewText("step 2 of 4"));
    const std::vector<Surface> reopened = pagePictures({kKeyLink}, {lesson + "&at=2"});
    EXPECT_EQ(reopened.back().pixels, paused.back().pixels);
    EXPECT_EQ(headlessPage().shownState, lesson + "&at=2");
    pagePictures({kKeyLink, ' '}, {lesson + "&at=2"});
    EXPECT_EQ(headlessPage().shownState, lesson) << "playing again: the lesson's link";

    const struct {
        const char* place;
        const char* error;
    } bad[] = {
        {"&at=5", "link: lesson: at=5 is past its 4 frames"},
        {"&at=0", "link: lesson: 'at=0' is not at=K, a frame from 1"},
        {"&n=3", "link: lesson: 'n=3' is not at=K, a frame from 1"},
    };
    for (const auto& c : bad) {
        pagePictures({kKeyLink}, {lesson + c.place});
        EXPECT_EQ(headlessPage().shownError, c.error) << c.place;
    }
}

// A typed formula that would hang a reference is refused at once, with
// where, and the next key is answered.
TEST(ExplorerPageTest, TheFieldRefusesAnUnboundedFormulaAndGoesOn) {
    const std::vector<Surface> demo = demoFrames();
    const std::vector<Surface> shown = pagePictures({kKeyTextLine, kKeyRight}, {"1/(t-0.31)"});
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(headlessPage().shownFormula, "1/(t-0.31)");
    EXPECT_EQ(headlessPage().shownError, "f(t) is unbounded near t = 0.31");
    EXPECT_EQ(shown[2].pixels, demo[1].pixels) << "still the step, now with 2 terms";
}

// The page's address cannot carry a file's samples: it keeps the link of
// the function before them, and the field's line says why.
TEST(ExplorerPageTest, LoadedSamplesKeepThePreviousLink) {
    pagePictures({'4', kKeyRight, kKeySamplesFile, kKeyRight}, {"line.csv\n-1,0\n1,1\n"});
    EXPECT_EQ(headlessPage().shownState, "f=cube&n=2");
    EXPECT_EQ(headlessPage().shownError,
              "a link does not carry a file's samples: this page's address keeps the function "
              "before them");
    EXPECT_EQ(headlessPage().controls.terms, "3 terms");
}

}  // namespace
