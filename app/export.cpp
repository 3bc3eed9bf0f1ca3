#include "app/export.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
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

// Runs the demo headless, with call recording off, and hands over the picture
// at each of its pauses, in order.
void drawDemoFrames(const std::function<void(const Surface&)>& take) {
    setRecording(false);
    setFrameSink([&take](const Surface& picture, GfxOp shownBy) {
        if (shownBy == GfxOp::delayMs) {
            take(picture);
        }
    });
    runDemo();
    setFrameSink(nullptr);
}

// The export's work, shared by its threads. The calling thread draws the
// frames one after another into `frames` while the others encode each PNG as
// soon as its frame is there. The GIF's colour table needs every frame's
// colours, so its frames are encoded once all are drawn and counted; each
// needs only its own frame and the one before.
//
// Every result has a slot of its own, so that no two threads write one, and
// the error reported is the first in frame order, whatever thread met it
// first. Only the PNGs can fail to encode.
struct Work {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Surface> frames;  // push_back leaves the frames already drawn in place
    bool drawn = false;          // all frames are in `frames`
    std::size_t pngsClaimed = 0;
    std::size_t coloursCounted = 0;
    std::size_t gifsClaimed = 0;
    GifColourTable table;

    std::deque<std::vector<std::uint8_t>> pngs;
    std::deque<std::string> errors;
    std::deque<std::uint16_t> colours;
    std::deque<GifFrame> gifFrames;
};

int delayOf(std::size_t frame, std::size_t count) {
    return frame + 1 == count ? kLastFrameCentiseconds : kFrameCentiseconds;
}

// One thread's share: PNGs while there are frames to take, then GIF frames.
// Returns once no task is left.
void encodeWhatIsLeft(Work& work) {
    std::unique_lock<std::mutex> held(work.lock);
    for (;;) {
        if (work.pngsClaimed < work.frames.size()) {
            const std::size_t k = work.pngsClaimed++;
            const Surface& frame = work.frames[k];
            std::vector<std::uint8_t>& png = work.pngs[k];
            std::string& error = work.errors[k];
            std::uint16_t& colours = work.colours[k];
            held.unlock();
            colours = coloursUsed(frame);
            held.lock();
            if (++work.coloursCounted == work.frames.size() && work.drawn) {
                work.changed.notify_all();
            }
            held.unlock();
            encodePalettePng(frame, png, error);
            held.lock();
        } else if (!work.drawn || work.coloursCounted < work.frames.size()) {
            work.changed.wait(held);
        } else if (work.gifsClaimed < work.frames.size()) {
            if (work.gifsClaimed == 0) {
                std::uint16_t all = 0;
                for (const std::uint16_t one : work.colours) {
                    all = static_cast<std::uint16_t>(all | one);
                }
                work.table = gifColourTable(all);
            }
            const std::size_t k = work.gifsClaimed++;
            const Surface* previous = k > 0 ? &work.frames[k - 1] : nullptr;
            const Surface& frame = work.frames[k];
            GifFrame& gif = work.gifFrames[k];
            const int delay = delayOf(k, work.frames.size());
            held.unlock();
            gif = encodeGifFrame(work.table, previous, frame, delay);
            held.lock();
        } else {
            return;
        }
    }
}

// Draws the demo's frames on this thread and encodes them on `threads`
// threads, this one among them.
void drawAndEncode(int threads, Work& work) {
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        helpers.emplace_back(encodeWhatIsLeft, std::ref(work));
    }
    drawDemoFrames([&work](const Surface& picture) {
        Surface copy = picture;
        const std::lock_guard<std::mutex> held(work.lock);
        work.frames.push_back(std::move(copy));
        work.pngs.emplace_back();
        work.errors.emplace_back();
        work.colours.emplace_back();
        work.gifFrames.emplace_back();
        work.changed.notify_one();
    });
    {
        const std::lock_guard<std::mutex> held(work.lock);
        work.drawn = true;
        work.changed.notify_all();
    }
    encodeWhatIsLeft(work);
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

bool firstError(const std::deque<std::string>& errors, std::string& error) {
    const auto first =
        std::find_if(errors.begin(), errors.end(), [](const std::string& e) { return !e.empty(); });
    if (first == errors.end()) {
        return false;
    }
    error = *first;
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
    drawDemoFrames([&frames](const Surface& picture) { frames.push_back(picture); });
    return frames;
}

bool exportAnimation(const std::filesystem::path& dir, std::string& error, int threads) {
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    if (failed) {
        error = dir.string() + ": " + failed.message();
        return false;
    }

    Work work;
    drawAndEncode(threads > 0 ? threads : usableCores(), work);
    if (firstError(work.errors, error)) {
        return false;
    }

    const std::size_t count = work.frames.size();
    std::vector<std::filesystem::path> written;
    bool ok = true;
    for (std::size_t k = 0; ok && k < count; ++k) {
        written.push_back(dir / frameName(static_cast<int>(k) + 1));
        ok = writeFileBytes(temporaryOf(written.back()), work.pngs[k], error);
    }
    if (ok && count > 0) {
        written.push_back(dir / kGifName);
        const std::vector<GifFrame> gifFrames(work.gifFrames.begin(), work.gifFrames.end());
        ok = writeGif(temporaryOf(written.back()), work.frames.front().width,
                      work.frames.front().height, work.table, gifFrames, error);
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
