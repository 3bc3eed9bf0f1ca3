// The export of frames unlike the demo's: colours that run out, a colour that
// only a late frame brings, noise that fills the GIF's code table. Each must
// come back exactly from every file, whatever the number of threads.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "export/export.h"
#include "exported_files.h"
#include "files/png_file.h"

namespace {

Surface filled(int width, int height, int colour) {
    Surface picture;
    resizeSurface(picture, width, height);
    fillSurface(picture, colour);
    return picture;
}

void paintBlock(Surface& picture, int left, int top, int size, int colour) {
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) {
            paintPixel(picture, x, y, colour);
        }
    }
}

struct FramesCase {
    const char* name;
    std::vector<Surface> frames;
    int millisecondsApart = 0;  // so that the encoders run ahead of the drawing
};

std::vector<FramesCase> cases() {
    std::vector<FramesCase> all;

    Surface stripes = filled(64, 48, 0);
    for (int x = 0; x < 64; ++x) {
        paintLine(stripes, x, 0, x, 47, x % 16);
    }
    Surface same = stripes;
    Surface everyColourChanges = stripes;
    for (int c = 0; c < 16; ++c) {
        paintPixel(everyColourChanges, c, 20, (c + 1) % 16);  // the new colours are all 16
    }
    all.push_back({"a frame the same as the one before, then every colour changed",
                   {stripes, same, everyColourChanges}});

    Surface one = filled(40, 30, 0);
    Surface dot = one;
    paintPixel(dot, 39, 29, 7);
    Surface gone = one;
    all.push_back({"one colour, then a dot that comes and goes", {one, dot, gone}});

    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> colour(0, 15);
    std::vector<Surface> noise(3, filled(200, 150, 0));
    for (std::size_t f = 0; f < noise.size(); ++f) {
        for (int y = f == 0 ? 0 : 40; y < 150; ++y) {
            for (int x = 0; x < 200; ++x) {
                paintPixel(noise[f], x, y, colour(random));
            }
        }
        if (f + 1 < noise.size()) {
            noise[f + 1] = noise[f];
        }
    }
    all.push_back({"noise that fills the code table", noise});

    // Its PNG data, 120 KB that noise does not compress, is written over
    // many of the writer's steps.
    Surface wide = filled(480, 500, 0);
    std::generate(wide.pixels.begin(), wide.pixels.end(),
                  [&] { return static_cast<std::uint8_t>(colour(random)); });
    all.push_back({"a noise frame larger than the PNG writer's steps", {wide}});

    // Two pixels a byte: an odd width leaves the last byte of each row half
    // empty, and a change in either half of a byte must set its column.
    std::vector<Surface> odd(4, filled(37, 23, 5));
    paintPixel(odd[1], 36, 22, 6);  // the last column, the half byte
    paintPixel(odd[2], 36, 22, 6);
    paintPixel(odd[2], 3, 0, 7);  // a low half alone
    odd[3] = odd[2];
    paintLine(odd[3], 4, 10, 20, 10, 8);  // from a high half to a high half
    all.push_back({"an odd width, with changes in each half of a byte", odd});

    std::vector<Surface> late;
    Surface picture = filled(80, 60, 0);
    for (int f = 0; f < 12; ++f) {
        paintBlock(picture, 5 * f, 10, 4, f < 8 ? 4 : 12);  // 12 first shows in frame 9
        late.push_back(picture);
    }
    all.push_back({"a colour that only a late frame brings", late, 3});
    return all;
}

FrameSource sourceOf(const FramesCase& frames) {
    return [&frames](const std::function<void(const Surface&)>& take) {
        for (const Surface& frame : frames.frames) {
            take(frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(frames.millisecondsApart));
        }
    };
}

TEST(ExportFramesTest, EveryFileGivesTheFramesBackForAnyNumberOfThreads) {
    for (const FramesCase& frames : cases()) {
        SCOPED_TRACE(frames.name);
        const std::filesystem::path one = std::filesystem::path(::testing::TempDir()) / "frames-1";
        const std::filesystem::path many = std::filesystem::path(::testing::TempDir()) / "frames-8";
        std::filesystem::remove_all(one);
        std::filesystem::remove_all(many);
        std::string error;
        ASSERT_TRUE(exportFrames(sourceOf(frames), one, error, 1)) << error;
        ASSERT_TRUE(exportFrames(sourceOf(frames), many, error, 8)) << error;

        const std::size_t count = frames.frames.size();
        for (std::size_t f = 0; f < count; ++f) {
            char name[32];
            std::snprintf(name, sizeof name, "frame-%02zu.png", f + 1);
            Surface back;
            ASSERT_TRUE(readPalettePng((one / name).string(), back, error)) << error;
            EXPECT_TRUE(back.pixels == frames.frames[f].pixels) << name;
            EXPECT_TRUE(bytesOf(one / name) == bytesOf(many / name)) << name;
        }
        EXPECT_TRUE(bytesOf(one / "fourier.gif") == bytesOf(many / "fourier.gif"));

        int code = 0;
        GifFileType* gif = DGifOpenFileName((one / "fourier.gif").c_str(), &code);
        ASSERT_NE(gif, nullptr) << GifErrorString(code);
        ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
        ASSERT_EQ(gif->ImageCount, static_cast<int>(count));
        const std::vector<std::vector<Rgb>> shown = composedGifFrames(*gif);
        for (std::size_t f = 0; f < count; ++f) {
            EXPECT_TRUE(sameColours(shown[f], frames.frames[f])) << "GIF frame " << f + 1;
        }
        DGifCloseFile(gif, &code);
    }
}

}  // namespace

namespace {

// Frames whose pixels change every two, so that the export can hold no more
// than two of them at once; the last brings a colour of its own. So the
// images encoded before it was drawn lack that colour, and the export draws
// the frames a second time to encode them again.
std::vector<Surface> framesTooLargeToHoldMany() {
    constexpr int kSize = 1200;
    std::vector<Surface> frames(4, filled(kSize, kSize, 0));
    for (std::size_t f = 0; f < frames.size(); ++f) {
        for (std::size_t i = 0; i < frames[f].pixels.size(); ++i) {
            frames[f].pixels[i] = static_cast<std::uint8_t>(2 + (i + f) % 4);
        }
    }
    paintPixel(frames[3], 3, 3, 1);  // first in the table: every slot moves
    return frames;
}

TEST(ExportFramesTest, FramesDrawnASecondTimeForALateColourComeBackExactly) {
    const std::vector<Surface> frames = framesTooLargeToHoldMany();
    int calls = 0;
    const FrameSource source = [&](const std::function<void(const Surface&)>& take) {
        ++calls;
        for (const Surface& frame : frames) {
            take(frame);
        }
    };
    const std::filesystem::path one = std::filesystem::path(::testing::TempDir()) / "large-1";
    const std::filesystem::path three = std::filesystem::path(::testing::TempDir()) / "large-3";
    std::filesystem::remove_all(one);
    std::filesystem::remove_all(three);
    std::string error;
    ASSERT_TRUE(exportFrames(source, one, error, 1)) << error;
    EXPECT_EQ(calls, 2) << "one thread encodes the first images before the last frame";
    ASSERT_TRUE(exportFrames(source, three, error, 3)) << error;
    EXPECT_TRUE(bytesOf(one / "fourier.gif") == bytesOf(three / "fourier.gif"));

    int code = 0;
    GifFileType* gif = DGifOpenFileName((one / "fourier.gif").c_str(), &code);
    ASSERT_NE(gif, nullptr) << GifErrorString(code);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    const std::vector<std::vector<Rgb>> shown = composedGifFrames(*gif);
    ASSERT_EQ(shown.size(), frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        EXPECT_TRUE(sameColours(shown[f], frames[f])) << "GIF frame " << f + 1;
        Surface back;
        char name[32];
        std::snprintf(name, sizeof name, "frame-%02zu.png", f + 1);
        ASSERT_TRUE(readPalettePng((one / name).string(), back, error)) << error;
        EXPECT_TRUE(back.pixels == frames[f].pixels) << name;
    }
    DGifCloseFile(gif, &code);
}

// A source that draws fewer frames the second time fails the export, and
// leaves nothing behind.
TEST(ExportFramesTest, ASourceThatDrawsFewerFramesTheSecondTimeFailsTheExport) {
    const std::vector<Surface> frames = framesTooLargeToHoldMany();
    int calls = 0;
    const FrameSource source = [&](const std::function<void(const Surface&)>& take) {
        const std::size_t count = calls++ == 0 ? frames.size() : frames.size() - 1;
        for (std::size_t f = 0; f < count; ++f) {
            take(frames[f]);
        }
    };
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "fewer";
    std::filesystem::remove_all(dir);
    std::string error;
    EXPECT_FALSE(exportFrames(source, dir, error, 1));
    EXPECT_EQ(calls, 2);
    EXPECT_NE(error.find("drew 4 frames the first time and 3 the second"), std::string::npos)
        << error;
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
