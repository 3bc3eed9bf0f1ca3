// The exported files decode to exactly the pictures the window shows.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "demo/demo.h"
#include "export/export.h"
#include "exported_files.h"
#include "files/gif_file.h"
#include "files/png_file.h"
#include "i18n/system_reasons.h"
#include "raster/palette.h"
#include "shown_pictures.h"
#include "window/headless.h"

namespace {

// Removes what an earlier run left, so that counts of the folder's files are exact. The folder
// itself is not made here: the export has to create it.
std::filesystem::path freshDir(const char* name) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(ExportTest, PngsAndGifDecodeToTheShownFrames) {
    const std::vector<Surface> frames = demoFrames();
    ASSERT_EQ(frames.size(), 60u);
    // Two folders below the fresh one are also missing, so the export must make the whole chain,
    // with a space in the last name.
    const std::filesystem::path dir = freshDir("export-test") / "created" / "on demand";
    std::string error;
    ASSERT_TRUE(exportAnimation(dir, error)) << error;

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++files;
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
    }
    // 60 PNGs and the one GIF.
    EXPECT_EQ(files, 61);
    for (int f = 1; f <= 60; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%02d.png", f);
        Surface back;
        ASSERT_TRUE(readPalettePng((dir / name).string(), back, error)) << error;
        EXPECT_EQ(back.width, 1024);
        EXPECT_EQ(back.height, 768);
        // The PNG is compared by palette index, a stricter test than the GIF gets below: there
        // only the colours shown must agree, whatever slots they have in its table.
        EXPECT_TRUE(back.pixels == frames[f - 1].pixels) << name;
    }

    int code = 0;
    GifFileType* gif = DGifOpenFileName((dir / "fourier.gif").c_str(), &code);
    ASSERT_NE(gif, nullptr) << GifErrorString(code);
    // Opening reads only the screen's header; the image count and the saved images used below are
    // filled in by this call.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    EXPECT_EQ(gif->SWidth, 1024);
    EXPECT_EQ(gif->SHeight, 768);
    ASSERT_EQ(gif->ImageCount, 60);
    ASSERT_NE(gif->SColorMap, nullptr);

    bool loops = false;
    const SavedImage& first = gif->SavedImages[0];
    // giflib keeps an application extension and its data as two successive blocks, so each block
    // is looked at together with the one after it. The loop stops one short of the end, and with
    // fewer than two blocks it does not run and loops stays false.
    for (int e = 0; e + 1 < first.ExtensionBlockCount; ++e) {
        const ExtensionBlock& block = first.ExtensionBlocks[e];
        const ExtensionBlock& next = first.ExtensionBlocks[e + 1];
        // The identifier is 11 bytes without a terminator. Its data are a 1 and then the repeat
        // count, low byte first, where 0 means without end.
        loops = loops || (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
                          next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0);
    }
    EXPECT_TRUE(loops) << "no loop-forever extension before the first frame";

    const SavedImage& whole = gif->SavedImages[0];
    EXPECT_EQ(whole.ImageDesc.Width, 1024) << "the first frame is stored whole";
    EXPECT_EQ(whole.ImageDesc.Height, 768);
    int smaller = 0;
    for (int f = 0; f < 60; ++f) {
        GraphicsControlBlock control{};
        // This fails for a frame that has no graphics control extension, so each frame must carry
        // its own delay and disposal.
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, f, &control), GIF_OK);
        // Delays are in hundredths of a second: half a second a frame and 3 seconds on the last,
        // 59 * 50 + 300 = 3250 or 32.5 seconds a round.
        EXPECT_EQ(control.DelayTime, f == 59 ? 300 : 50) << "frame " << f + 1;
        // Later frames hold only a changed area, so the picture before them must stay on the
        // screen. Any other disposal would clear or restore what they leave out.
        EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT) << "frame " << f + 1;
        const GifImageDesc& area = gif->SavedImages[f].ImageDesc;
        // Strictly smaller than the screen's 786432 pixels. The first frame was found to be full
        // size, so a count of 59 means that each of the others is smaller.
        smaller += area.Width * area.Height < 1024 * 768 ? 1 : 0;
    }
    EXPECT_EQ(smaller, 59) << "every frame after the first stores only what changed";
    const std::vector<std::vector<Rgb>> shown = composedGifFrames(*gif);
    for (int f = 0; f < 60; ++f) {
        EXPECT_TRUE(sameColours(shown[f], frames[f]))
            << "frame " << f + 1 << " as a viewer shows it";
    }
    DGifCloseFile(gif, &code);
}

TEST(ExportTest, TheFilesAreTheSameForAnyNumberOfThreads) {
    const std::filesystem::path one = freshDir("export-one-thread");
    const std::filesystem::path many = freshDir("export-seven-threads");
    std::string error;
    ASSERT_TRUE(exportAnimation(one, error, 1)) << error;
    ASSERT_TRUE(exportAnimation(many, error, 7)) << error;
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(one)) {
        const std::filesystem::path name = entry.path().filename();
        EXPECT_TRUE(bytesOf(entry.path()) == bytesOf(many / name)) << name;
        ++compared;
    }
    // Without this count an empty folder would pass, since the loop would compare nothing.
    EXPECT_EQ(compared, 61);
}

// optipng -o2's size of each frame, measured once; each frame must stay within
// 3 % of it.
constexpr int kOptipngBytes[60] = {
    4536, 4555, 4435, 4451, 4420, 4407, 4357, 4355, 4319, 4365, 4342, 4314, 4265, 4266, 4243,
    4596, 4441, 4506, 4486, 4488, 4507, 4509, 4500, 4497, 4507, 4473, 4489, 4479, 4491, 4472,
    5356, 5329, 5275, 5274, 5238, 5235, 5221, 5220, 5235, 5229, 5212, 5236, 5226, 5230, 5223,
    4818, 5002, 4975, 4964, 4962, 4953, 4935, 4917, 4886, 4903, 4897, 4898, 4928, 4918, 4880,
};
// What the export makes today, so that a change that makes a file larger is
// seen. (gifsicle -O3 makes 146211 bytes of the same frames.)
constexpr std::uintmax_t kPngTotalBytes = 289308;
constexpr std::uintmax_t kGifBytes = 145987;

TEST(ExportTest, FilesAreNoLargerThanTheirBounds) {
    const std::filesystem::path dir = freshDir("export-sizes");
    std::string error;
    ASSERT_TRUE(exportAnimation(dir, error)) << error;
    std::uintmax_t total = 0;
    for (int f = 1; f <= 60; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%02d.png", f);
        const std::uintmax_t size = std::filesystem::file_size(dir / name);
        // Multiplied before dividing, as 103 / 100 alone would be 1 in integers. Frame 1 may have
        // 4536 * 103 / 100 = 4672 bytes, rounded down.
        EXPECT_LE(size, kOptipngBytes[f - 1] * 103 / 100) << name;
        total += size;
    }
    // Tighter than the bounds of the single frames together: the table adds up to 285646 bytes, so
    // 3 % on each would let about 294200 pass. A small growth spread over all frames is caught
    // only here.
    EXPECT_LE(total, kPngTotalBytes);
    const std::uintmax_t gif = std::filesystem::file_size(dir / "fourier.gif");
    EXPECT_LE(gif, kGifBytes);
}

// /dev/full accepts the open and fails every write with ENOSPC, as a full disk does.
TEST(ExportTest, WritersReportAFullDisk) {
    Surface picture;
    resizeSurface(picture, 64, 48);
    FileFailure failure;
    EXPECT_FALSE(writePalettePng("/dev/full", picture, failure));
    EXPECT_EQ(failure.path, "/dev/full");
    EXPECT_EQ(failure.number, ENOSPC);

    // 100,000 bytes of image data, against a PNG of only 64 x 48 pixels: a writer that gathers a
    // few kilobytes before it writes meets the full disk in mid-file here, not only at the last
    // flush.
    const std::vector<GifFrame> frames(100, GifFrame{std::vector<std::uint8_t>(1000, 0)});
    // A fresh record, so that the path and number checked below cannot be left over from the PNG.
    FileFailure gifFailure;
    EXPECT_FALSE(writeGif("/dev/full", 64, 48, gifColourTable(1), frames, gifFailure));
    EXPECT_EQ(gifFailure.path, "/dev/full");
    EXPECT_EQ(gifFailure.number, ENOSPC);
}

// The system's reasons in the reader's language, the file's name kept as it
// is; a reason the catalogs do not word is the system's own.
TEST(ExportTest, AFailureIsToldInTheReadersLanguage) {
    // The punctuation belongs to the language too: French has a space before the colon.
    const struct {
        const char* language;
        FileFailure failure;
        const char* said;
    } kCases[] = {
        {"en", {"/dev/full", ENOSPC}, "/dev/full: the disk is full"},
        {"de", {"/dev/full", ENOSPC}, "/dev/full: der Datenträger ist voll"},
        {"fr", {"a/b.png", ENOENT}, "a/b.png : fichier ou dossier introuvable"},
        {"zh", {"a.gif", EACCES}, "a.gif: 没有权限"},
        {"ru", {"x", EROFS}, "x: диск доступен только для чтения"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(failureSaid(wordsOf(c.language), c.failure.path, c.failure.number), c.said)
            << c.language;
    }
    // The system's words still follow the name and colon in the German form. Both sides ask
    // strerror in the same process, so the test does not depend on the wording.
    EXPECT_EQ(failureSaid(wordsOf("de"), "x", EXDEV), std::string("x: ") + std::strerror(EXDEV));
}

// An export that cannot make its folder says so in its record's language.
TEST(ExportTest, AFolderThatCannotBeMadeIsToldInTheRecordsLanguage) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "not-a-folder";
    // The unnamed stream closes at the end of this statement, so the file exists before the export
    // tries to make a folder below it.
    std::ofstream(file) << "a file";
    ExplorerStart start = startOn(0, "", 2, 1);
    start.shown.language = "de";
    std::string error;
    EXPECT_FALSE(exportExplorerFrames(start, file / "frames", error, {.size = {64, 48}}));
    // The path told is the folder that was asked for, not the file that stands in its way.
    EXPECT_EQ(error,
              (file / "frames").string() + ": ein Teil des Pfades ist eine Datei, kein Ordner");
    std::filesystem::remove(file);
}

}  // namespace
