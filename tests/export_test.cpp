// The exported files decode to exactly the pictures the window shows.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/demo.h"
#include "app/export.h"
#include "gfx/gif_file.h"
#include "gfx/headless.h"
#include "gfx/png_file.h"
#include "shown_pictures.h"

namespace {

std::filesystem::path freshDir(const char* name) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(ExportTest, PngsAndGifDecodeToTheShownFrames) {
    const std::vector<Surface> frames = demoFrames();
    ASSERT_EQ(frames.size(), 60u);
    const std::filesystem::path dir = freshDir("export-test") / "created" / "on demand";
    std::string error;
    ASSERT_TRUE(exportAnimation(dir, error)) << error;

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++files;
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
    }
    EXPECT_EQ(files, 61);
    for (int f = 1; f <= 60; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%02d.png", f);
        Surface back;
        ASSERT_TRUE(readPalettePng((dir / name).string(), back, error)) << error;
        EXPECT_EQ(back.width, 1024);
        EXPECT_EQ(back.height, 768);
        EXPECT_TRUE(back.pixels == frames[f - 1].pixels) << name;
    }

    int code = 0;
    GifFileType* gif = DGifOpenFileName((dir / "fourier.gif").c_str(), &code);
    ASSERT_NE(gif, nullptr) << GifErrorString(code);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    EXPECT_EQ(gif->SWidth, 1024);
    EXPECT_EQ(gif->SHeight, 768);
    ASSERT_EQ(gif->ImageCount, 60);
    ASSERT_NE(gif->SColorMap, nullptr);
    EXPECT_EQ(gif->SColorMap->ColorCount, 16);
    EXPECT_EQ(gif->SColorMap->Colors[12].Red, 255);
    EXPECT_EQ(gif->SColorMap->Colors[12].Green, 85);

    bool loops = false;
    const SavedImage& first = gif->SavedImages[0];
    for (int e = 0; e + 1 < first.ExtensionBlockCount; ++e) {
        const ExtensionBlock& block = first.ExtensionBlocks[e];
        const ExtensionBlock& next = first.ExtensionBlocks[e + 1];
        loops = loops || (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
                          next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0);
    }
    EXPECT_TRUE(loops) << "no loop-forever extension before the first frame";

    for (int f = 0; f < 60; ++f) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, f, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, f == 59 ? 300 : 50) << "frame " << f + 1;
        const SavedImage& image = gif->SavedImages[f];
        ASSERT_EQ(image.ImageDesc.Width, 1024);
        ASSERT_EQ(image.ImageDesc.Height, 768);
        EXPECT_EQ(std::memcmp(image.RasterBits, frames[f].pixels.data(), frames[f].pixels.size()),
                  0)
            << "frame " << f + 1;
    }
    DGifCloseFile(gif, &code);
}

// /dev/full accepts the open and fails every write with ENOSPC, as a full disk does.
TEST(ExportTest, WritersReportAFullDisk) {
    Surface picture;
    resizeSurface(picture, 64, 48);
    std::string error;
    EXPECT_FALSE(writePalettePng("/dev/full", picture, error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;

    GifWriter gif;
    std::string gifError;
    bool ok = openGif(gif, "/dev/full", 64, 48, gifError);
    for (int i = 0; ok && i < 100; ++i) {
        ok = addGifFrame(gif, picture, 50, gifError);
    }
    std::string closeError;
    ok = closeGif(gif, closeError) && ok;
    EXPECT_FALSE(ok);
    const std::string reason = gifError.empty() ? closeError : gifError;
    EXPECT_NE(reason.find("/dev/full"), std::string::npos) << reason;
    EXPECT_NE(reason.find(std::strerror(ENOSPC)), std::string::npos) << reason;
}

}  // namespace
