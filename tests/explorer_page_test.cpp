// The explorer inside a page, headless: Escape closes only what is open and
// the run goes on, F11 asks for the whole screen, and the page's buttons are
// told the state after each change.
#include <gtest/gtest.h>

#include <vector>

#include "app/explorer.h"
#include "shown_pictures.h"
#include "window/headless.h"
#include "window/keys.h"

namespace {

// What the explorer shows on a page given these keys; the run ends only when
// the keys do.
std::vector<Surface> pagePictures(const std::vector<int>& keys) {
    std::vector<Surface> pictures;
    resetHeadless();
    setHeadlessHasPage(true);
    setHeadlessKeys(keys);
    setFrameSink([&pictures](const Surface& picture, GfxOp) { pictures.push_back(picture); });
    EXPECT_THROW(runExplorer(), HeadlessKeysEnded) << "nothing on a page quits";
    setFrameSink(nullptr);
    return pictures;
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

}  // namespace
