/*
 * Draws a run of pictures, encodes each as a PNG and as a GIF frame, and puts the numbered PNGs
 * and one animation into a folder. The pictures come from a callback; for the demo that is a
 * headless run whose frame sink passes on what is shown at each pause. Files are first written
 * under temporary names, and the renames begin only once every write has succeeded.
 */
#include "app/export.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <system_error>
#include <vector>

#include "app/demo.h"
#include "files/file_bytes.h"
#include "files/frame_encoding.h"
#include "files/gif_file.h"
#include "files/parallel.h"
#include "window/headless.h"

namespace {

constexpr int kFrameCentiseconds = 50;       // each frame's 500 ms
constexpr int kLastFrameCentiseconds = 300;  // the end holds 3 s, so the loop reads as an ending
constexpr const char* kGifName = "fourier.gif";
constexpr const char* kTemporarySuffix = ".part";

// %02d pads to two digits and lets longer numbers grow: 7 gives frame-07.png, 100 gives
// frame-100.png.
std::string frameName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%02d.png", frame);
    return name;
}

std::string temporaryOf(const std::filesystem::path& path) {
    return path.string() + kTemporarySuffix;
}

// Runs the demo headless, with call recording off, and hands over the picture
// at each of its pauses, in order.
void drawDemoFrames(const std::function<void(const Surface&)>& take) {
    setRecording(false);
    // The sink holds take by reference, so it has to be unset before this function returns, which
    // the nullptr after runDemo does.
    setFrameSink([&take](const Surface& picture, GfxOp shownBy) {
        if (shownBy == GfxOp::delayMs) {
            take(picture);
        }
    });
    runDemo();
    setFrameSink(nullptr);
}

bool firstError(const std::vector<std::string>& errors, std::string& error) {
    const auto first =
        std::find_if(errors.begin(), errors.end(), [](const std::string& e) { return !e.empty(); });
    if (first == errors.end()) {
        return false;
    }
    error = *first;
    return true;
}

// Removes the temporary names only, and drops any failure to do so, so that the error already set
// stays the one reported.
void discard(const std::vector<std::filesystem::path>& written) {
    std::error_code ignored;
    for (const std::filesystem::path& path : written) {
        std::filesystem::remove(temporaryOf(path), ignored);
    }
}

}  // namespace

std::vector<Surface> renderDemoFrames() {
    std::vector<Surface> frames;
    drawDemoFrames([&frames](const Surface& picture) { frames.push_back(picture); });
    return frames;
}

bool exportAnimation(const std::filesystem::path& dir, std::string& error, int threads) {
    return exportFrames(drawDemoFrames, dir, error, threads);
}

bool exportFrames(const FrameSource& draw, const std::filesystem::path& dir, std::string& error,
                  int threads) {
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    if (failed) {
        error = dir.string() + ": " + failed.message();
        return false;
    }

    // A thread count of zero or less means one per usable core.
    EncodedFrames encoded = drawAndEncode(draw, threads > 0 ? threads : usableCores(),
                                          GifTiming{kFrameCentiseconds, kLastFrameCentiseconds});
    if (!encoded.sourceError.empty()) {
        error = encoded.sourceError;
        return false;
    }
    if (firstError(encoded.errors, error)) {
        return false;
    }

    const std::size_t count = encoded.pngs.size();
    std::vector<std::filesystem::path> written;
    bool ok = true;
    for (std::size_t k = 0; ok && k < count; ++k) {
        // The path is recorded before its write, so that a half-written file is among those
        // discarded.
        written.push_back(dir / frameName(static_cast<int>(k) + 1));
        ok = writeFileBytes(temporaryOf(written.back()), encoded.pngs[k], error);
    }
    // With no frames there is no GIF, and the export still succeeds.
    if (ok && count > 0) {
        written.push_back(dir / kGifName);
        ok = writeGif(temporaryOf(written.back()), encoded.width, encoded.height, encoded.table,
                      encoded.gifFrames, error);
    }
    for (std::size_t i = 0; ok && i < written.size(); ++i) {
        std::filesystem::rename(temporaryOf(written[i]), written[i], failed);
        if (failed) {
            error = written[i].string() + ": " + failed.message();
            ok = false;
        }
    }
    if (!ok) {
        discard(written);
    }
    return ok;
}
