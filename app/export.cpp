#include "app/export.h"

#include <cstdio>
#include <system_error>
#include <vector>

#include "app/demo.h"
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

struct Export {
    std::filesystem::path dir;
    std::vector<std::filesystem::path> written;  // final paths; each exists as path + suffix
    GifWriter gif;
    Surface pending;  // the GIF lags one frame: a frame's delay is known when the next one comes
    bool hasPending = false;
    int frames = 0;
    std::string error;
};

std::string temporaryOf(const std::filesystem::path& path) {
    return path.string() + kTemporarySuffix;
}

void addFrame(Export& job, const Surface& picture) {
    const std::filesystem::path path = job.dir / frameName(++job.frames);
    job.written.push_back(path);
    if (!writePalettePng(temporaryOf(path), picture, job.error)) {
        return;
    }
    if (job.hasPending) {
        addGifFrame(job.gif, job.pending, kFrameCentiseconds, job.error);
    }
    job.pending = picture;
    job.hasPending = true;
}

void discard(const Export& job) {
    std::error_code ignored;
    for (const std::filesystem::path& path : job.written) {
        std::filesystem::remove(temporaryOf(path), ignored);
    }
}

}  // namespace

bool exportAnimation(const std::filesystem::path& dir, std::string& error) {
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    if (failed) {
        error = dir.string() + ": " + failed.message();
        return false;
    }

    Export job;
    job.dir = dir;
    job.written.push_back(dir / kGifName);

    setRecording(false);
    setFrameSink([&job](const Surface& picture, GfxOp shownBy) {
        if (!job.error.empty()) {
            return;
        }
        // Opened at the first frame, which gives the animation's size.
        if (job.frames == 0 && shownBy == GfxOp::delayMs &&
            !openGif(job.gif, temporaryOf(job.written.front()), picture.width, picture.height,
                     job.error)) {
            return;
        }
        if (shownBy == GfxOp::delayMs) {
            addFrame(job, picture);
        } else if (job.hasPending) {
            // The key wait shows the last frame on: that frame gets the long hold.
            addGifFrame(job.gif, job.pending, kLastFrameCentiseconds, job.error);
            job.hasPending = false;
        }
    });
    runDemo();
    setFrameSink(nullptr);
    std::string closeError;
    if (!closeGif(job.gif, closeError) && job.error.empty()) {
        job.error = closeError;
    }
    if (job.error.empty()) {
        for (const std::filesystem::path& path : job.written) {
            std::filesystem::rename(temporaryOf(path), path, failed);
            if (failed) {
                job.error = path.string() + ": " + failed.message();
                break;
            }
        }
    }
    if (!job.error.empty()) {
        discard(job);
        error = job.error;
        return false;
    }
    return true;
}
