// The explorer's sound, headless: A plays the partial sum shown as a tone and
// follows every change; the caption says so; without a device it goes on
// silent, says why once, and the caption says that instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/demo_series.h"
#include "analysis/tone.h"
#include "shown_pictures.h"
#include "window/keys.h"

namespace {

// The tone of the step's partial sum with n terms at the demo's h.
ToneHarmonics stepTone(int n) {
    // The series is worked out to kMaxHarmonics whatever n is, and n alone then picks the partial
    // sum, so tones for different n come from the same coefficients.
    return toneOf(demoSeries(0, kMaxHarmonics), n);
}

TEST(ExplorerSoundTest, APlaysThePartialSumShownAndEveryChangeOfIt) {
    // Four keys give five pictures, one before any key and one after each.
    const std::vector<Surface> shown = explorerPictures({'a', kKeyRight, 'a', 'a'});
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(soundOpenings(), 1) << "opened once, when first turned on";
    const std::vector<PlayedTone>& tones = playedTones();
    // Turning the sound off is recorded as a tone too, with empty harmonics, so each of the four
    // key presses has its own entry and the indices below follow the keys.
    ASSERT_EQ(tones.size(), 4u);  // on at 1 term, 2 terms, off, on again
    for (const PlayedTone& tone : tones) {
        EXPECT_EQ(tone.hz, kToneHz);
    }
    const ToneHarmonics one = stepTone(1);
    const ToneHarmonics two = stepTone(2);
    EXPECT_EQ(tones[0].sines, one.sines);
    EXPECT_EQ(tones[0].cosines, one.cosines);
    EXPECT_EQ(tones[0].period, one.period);
    EXPECT_EQ(tones[1].sines, two.sines);
    EXPECT_TRUE(tones[2].sines.empty() && tones[2].cosines.empty()) << "off is silence";
    EXPECT_EQ(tones[3].sines, two.sines);
    EXPECT_TRUE(drewText("sound: 220 Hz"));
}

TEST(ExplorerSoundTest, TheSoundsCaptionComesUnderThePanelWidths) {
    // The width must be changed first: at the demo's own width its caption is empty, and there
    // would be no line to stand under.
    explorerPictures({']', 'a'});
    std::vector<GfxCall> lines;
    std::copy_if(
        recordedCalls().begin(), recordedCalls().end(), std::back_inserter(lines),
        [](const GfxCall& call) {
            return call.op == GfxOp::drawText &&
                   (call.text == "sound: 220 Hz" || call.text.rfind("Simpson panel width", 0) == 0);
        });
    // One width line comes from the picture after ], then a width and a sound line from the one
    // after A. The last two therefore belong to the same picture.
    ASSERT_GE(lines.size(), 3u);
    const GfxCall& width = lines[lines.size() - 2];
    const GfxCall& sound = lines.back();
    EXPECT_EQ(sound.text, "sound: 220 Hz");
    EXPECT_EQ(width.args[0], sound.args[0]);
    EXPECT_EQ(sound.args[1], width.args[1] + 20) << "the next line";
}

TEST(ExplorerSoundTest, WithoutADeviceItSaysSoOnceAndGoesOnSilent) {
    ::testing::internal::CaptureStderr();
    int exitCode = -1;
    // The last argument is the reason the device fails with, and it must come back word for word
    // on stderr.
    const std::vector<Surface> shown =
        explorerPictures({'a', kKeyRight, 'a', 'a'}, &exitCode, "no audio here");
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(shown.size(), 5u);
    // The keys turn the sound on, off and on again, so comparing the whole output shows that the
    // second try adds no message.
    EXPECT_EQ(told, "fourier-explore: no sound: no audio here\n");
    EXPECT_EQ(soundOpenings(), 1);
    EXPECT_TRUE(playedTones().empty());
    EXPECT_TRUE(drewText("sound: no device"));
    EXPECT_FALSE(drewText("sound: 220 Hz"));
}

TEST(ExplorerSoundTest, AStartWithItsSoundOnIsHeardBeforeAnyKey) {
    ExplorerStart start;
    start.shown.soundOn = true;
    // With no keys given, the one tone can only come from the starting state.
    picturesFrom({}, start);
    ASSERT_EQ(playedTones().size(), 1u);
    EXPECT_EQ(playedTones()[0].sines, stepTone(start.shown.terms).sines);
    EXPECT_TRUE(drewText("sound: 220 Hz"));
}

TEST(ExplorerSoundTest, TheSoundStartsOffAndLeavesTheFramesAsTheyAre) {
    const std::vector<Surface> demo = demoFrames();
    const std::vector<Surface> shown = explorerPictures({'a', 'a'});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].pixels, demo[0].pixels);
    EXPECT_NE(shown[1].pixels, demo[0].pixels) << "the sound's caption";
    EXPECT_EQ(shown[2].pixels, demo[0].pixels) << "off again: the demo's frame";
}

}  // namespace
