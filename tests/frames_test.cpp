// Whole frames of the run, pixel for pixel, against stored pictures that a
// person has looked at. A mismatch writes the new picture next to the test
// binary as actual-frame-NN.png so it can be looked at before the fixture is
// replaced (fourier-export renders all 60).
#include <cstdio>
#include <map>
#include <string>

#include "demo/demo.h"
#include "files/png_file.h"
#include "headless_fixture.h"

namespace {

using FramesTest = HeadlessTest;

// The number is padded to two digits, so frame 1 gives "/frame-01.png" under FIXTURE_DIR.
std::string fixturePath(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%02d.png", frame);
    return std::string(FIXTURE_DIR) + name;
}

TEST_F(FramesTest, FramesMatchTheirFixtures) {
    const int wanted[] = {1, 15, 60};  // step with 1 and 15 harmonics, the cube with 15
    std::map<int, Surface> shown;
    int frame = 0;
    setRecording(false);
    // Only pictures shown by delayMs count as frames; one handed over by another operation is
    // passed by without shifting the numbers. Counting up before storing makes the first frame 1,
    // as in the fixtures' names.
    setFrameSink([&](const Surface& picture, GfxOp shownBy) {
        if (shownBy == GfxOp::delayMs) {
            shown[++frame] = picture;
        }
    });
    runDemo();
    // Must hold before the lookups below, since shown[f] would insert an empty Surface for a frame
    // that never came.
    ASSERT_EQ(frame, 60);

    for (const int f : wanted) {
        Surface expected;
        std::string error;
        ASSERT_TRUE(readPalettePng(fixturePath(f), expected, error)) << error;
        const Surface& actual = shown[f];
        ASSERT_EQ(actual.width, expected.width);
        ASSERT_EQ(actual.height, expected.height);
        std::size_t differing = 0;
        std::size_t first = 0;
        for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
            // The count goes up only on a mismatch and is 0 just at the earliest one, so first
            // keeps that index.
            if (actual.pixels[i] != expected.pixels[i] && differing++ == 0) {
                first = i;
            }
        }
        if (differing != 0) {
            char name[32];
            std::snprintf(name, sizeof name, "actual-frame-%02d.png", f);
            FileFailure ignored;
            writePalettePng(name, actual, ignored);
        }
        // With a width of 1024, index 1030 is reported as column 6, row 1. EXPECT rather than
        // ASSERT lets the remaining frames be compared too.
        EXPECT_EQ(differing, 0u) << "frame " << f << " differs first at column "
                                 << first % actual.width << ", row " << first / actual.width;
    }
}

TEST(PngFileTest, WritesWhatItReadsBack) {
    Surface picture;
    resizeSurface(picture, 19, 7);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        // As 7 and 16 share no factor, any 16 pixels in a row take all the values 0 to 15; the
        // second row starts at 19 * 7 % 16 = 5.
        picture.pixels[i] = static_cast<std::uint8_t>(i * 7 % 16);
    }
    const std::string path = ::testing::TempDir() + "png-round-trip.png";
    FileFailure failure;
    ASSERT_TRUE(writePalettePng(path, picture, failure)) << failure.number;
    std::string error;
    Surface back;
    ASSERT_TRUE(readPalettePng(path, back, error)) << error;
    EXPECT_EQ(back.width, 19);
    EXPECT_EQ(back.height, 7);
    EXPECT_EQ(back.pixels, picture.pixels);
    std::remove(path.c_str());

    // The file has just been removed, so reading must fail and the error must name the path.
    EXPECT_FALSE(readPalettePng(path, back, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(writePalettePng("/nonexistent-dir/x.png", picture, failure));
    EXPECT_EQ(failure.path, "/nonexistent-dir/x.png");
    EXPECT_EQ(failure.number, ENOENT);
}

}  // namespace
