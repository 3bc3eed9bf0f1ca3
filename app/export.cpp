#include "app/export.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <system_error>
#include <vector>

#include "app/demo.h"
#include "app/parallel.h"
#include "gfx/file_bytes.h"
#include "gfx/gif_file.h"
#include "gfx/headless.h"
#include "gfx/png_file.h"

namespace {

constexpr int kFrameCentiseconds = 50;       // each frame's 500 ms
constexpr int kLastFrameCentiseconds = 300;  // the end holds 3 s, so the loop reads as an ending
constexpr const char* kGifName = "fourier.gif";
constexpr const char* kTemporarySuffix = ".part";

std::string frameName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%02d.png", frame);
    return name;
}

std::string temporaryOf(const std::filesystem::path& path) {
    return path.string() + kTemporarySuffix;
}

// Each index's result and error, so that threads never share one, and the
// error reported is the first in frame order, whatever thread met it first.
// Only the PNGs can fail to encode.
struct Encoded {
    std::vector<std::vector<std::uint8_t>> pngs;
    std::vector<std::uint16_t> colours;
    std::vector<GifFrame> gifFrames;
    std::vector<std::string> errors;
};

bool firstError(const std::vector<std::string>& errors, std::string& error) {
    const auto first =
        std::find_if(errors.begin(), errors.end(), [](const std::string& e) { return !e.empty(); });
    if (first == errors.end()) {
        return false;
    }
    error = *first;
    return true;
}

bool encodeAll(const std::vector<Surface>& frames, int threads, Encoded& out, GifColourTable& table,
               std::string& error) {
    const int count = static_cast<int>(frames.size());
    out.pngs.resize(frames.size());
    out.colours.resize(frames.size());
    out.gifFrames.resize(frames.size());
    out.errors.assign(frames.size(), "");
    forEachIndex(count, threads, [&](int k) {
        out.colours[k] = coloursUsed(frames[k]);
        encodePalettePng(frames[k], out.pngs[k], out.errors[k]);
    });
    if (firstError(out.errors, error)) {
        return false;
    }
    table = gifColourTable(std::accumulate(out.colours.begin(), out.colours.end(), std::uint16_t{0},
                                           [](std::uint16_t all, std::uint16_t one) {
                                               return static_cast<std::uint16_t>(all | one);
                                           }));
    // A frame's GIF image needs only the frame before it.
    forEachIndex(count, threads, [&](int k) {
        const int delay = k + 1 == count ? kLastFrameCentiseconds : kFrameCentiseconds;
        out.gifFrames[k] =
            encodeGifFrame(table, k > 0 ? &frames[k - 1] : nullptr, frames[k], delay);
    });
    return true;
}

void discard(const std::vector<std::filesystem::path>& written) {
    std::error_code ignored;
    for (const std::filesystem::path& path : written) {
        std::filesystem::remove(temporaryOf(path), ignored);
    }
}

}  // namespace

std::vector<Surface> renderDemoFrames() {
    std::vector<Surface> frames;
    setRecording(false);
    setFrameSink([&frames](const Surface& picture, GfxOp shownBy) {
        if (shownBy == GfxOp::delayMs) {
            frames.push_back(picture);
        }
    });
    runDemo();
    setFrameSink(nullptr);
    return frames;
}

bool exportAnimation(const std::filesystem::path& dir, std::string& error, int threads) {
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    if (failed) {
        error = dir.string() + ": " + failed.message();
        return false;
    }

    const std::vector<Surface> frames = renderDemoFrames();
    Encoded encoded;
    GifColourTable table;
    if (!encodeAll(frames, threads > 0 ? threads : usableCores(), encoded, table, error)) {
        return false;
    }

    std::vector<std::filesystem::path> written;
    bool ok = true;
    for (std::size_t k = 0; ok && k < frames.size(); ++k) {
        written.push_back(dir / frameName(static_cast<int>(k) + 1));
        ok = writeFileBytes(temporaryOf(written.back()), encoded.pngs[k], error);
    }
    if (ok && !frames.empty()) {
        written.push_back(dir / kGifName);
        ok = writeGif(temporaryOf(written.back()), frames.front().width, frames.front().height,
                      table, encoded.gifFrames, error);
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
