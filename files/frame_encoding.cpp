#include "files/frame_encoding.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "files/png_file.h"

namespace {

// The frames held at once take at most this many bytes between them, and
// there are at least two: a GIF image needs its frame and the one before. A
// frame of the demo's takes about 18 KiB, so the drawing never waits for the
// encoders; a picture of noise would take 768 KiB.
constexpr std::size_t kMostBytesHeld = 4 * 1024 * 1024;
constexpr std::size_t kFewestFramesHeld = 2;
// GIF images encoded at once, at the most: each needs a byte for every pixel
// of its rectangle (up to 768 KiB), and keeps it for the next.
constexpr int kMostGifImagesAtOnce = 4;
// With this many threads or fewer the drawing thread encodes while it waits
// for a free buffer; with more, waiting costs less than holding up the
// drawing that all the others wait on.
constexpr int kMostThreadsForDrawerToEncode = 2;

enum class JobKind { png, gif };

struct Job {
    JobKind kind;
    std::size_t frame;
};

enum class GifState { waiting, encoding, encoded };

struct FrameState {
    PackedPicture* held = nullptr;  // the frame, while an encoder still needs it
    bool pngClaimed = false;
    bool pngDone = false;
    GifState gif = GifState::waiting;
    std::uint16_t gifColours = 0;  // those of the table the image was encoded with
};

// The work, shared by the threads; every field is read and written under
// `lock`, the encoders working on their own locals meanwhile.
//
// The calling thread draws the frames and hands each, packed, to a PNG
// encoder and to a GIF image encoder, which needs the frame before too. A GIF
// image needs the colour table of all the frames, known only once the last
// is drawn, so it is encoded with the colours counted so far; the frames
// drawn later mostly bring none. A frame's buffer is given back as soon as
// its encoders are done, so memory holds a few frames, not all of them. If a
// later frame did bring a colour, the frames are drawn a second time, and
// the images encoded without it are encoded again; their frames are held
// again for that, and no others.
struct Work {
    std::mutex lock;
    std::condition_variable changed;
    GifTiming timing;
    const Palette* palette = &kPalette;
    bool drawerEncodes = true;

    std::vector<std::unique_ptr<PackedPicture>> buffers;  // at most bufferLimit
    std::vector<PackedPicture*> spare;                    // the buffers that hold no frame
    std::size_t bufferLimit = kFewestFramesHeld;          // set from the first frame's size

    std::vector<std::vector<std::uint8_t>> gifScratch;  // for the GIF images encoded next
    int gifsRunning = 0;

    std::vector<FrameState> frames;  // one for each frame of the first drawing
    std::size_t drawn = 0;           // frames drawn by the drawing under way
    bool drawingDone = false;        // the drawing under way has drawn its last frame
    std::uint16_t colours = 0;       // of every frame drawn so far
    std::size_t pngCursor = 0;       // no PNG before it is left to claim
    std::size_t gifCursor = 0;       // nor GIF image
    int running = 0;                 // jobs claimed and not yet done
    bool finished = false;           // both drawings are done and encoded: the helpers end

    std::vector<std::vector<std::uint8_t>> pngs;
    std::vector<int> errors;
    std::vector<GifFrame> gifs;
};

bool isLast(const Work& work, std::size_t k) {
    return work.drawingDone && k + 1 == work.frames.size();
}

bool gifClaimable(const Work& work, std::size_t k) {
    const FrameState& frame = work.frames[k];
    return frame.gif == GifState::waiting && frame.held != nullptr &&
           (k == 0 || work.frames[k - 1].held != nullptr);
}

// GIF images first, while fewer than the most are being encoded: they are
// short, and give frames back; then PNGs.
std::optional<Job> claimJob(Work& work) {
    while (work.gifCursor < work.drawn && work.frames[work.gifCursor].gif != GifState::waiting) {
        ++work.gifCursor;
    }
    if (work.gifsRunning < kMostGifImagesAtOnce && work.gifCursor < work.drawn &&
        gifClaimable(work, work.gifCursor)) {
        FrameState& frame = work.frames[work.gifCursor];
        frame.gif = GifState::encoding;
        frame.gifColours = work.colours;
        ++work.running;
        ++work.gifsRunning;
        return Job{JobKind::gif, work.gifCursor++};
    }
    for (; work.pngCursor < work.drawn; ++work.pngCursor) {
        FrameState& frame = work.frames[work.pngCursor];
        if (!frame.pngClaimed) {
            frame.pngClaimed = true;
            ++work.running;
            return Job{JobKind::png, work.pngCursor++};
        }
    }
    return std::nullopt;
}

// Everything that can be encoded is, and no more frames come.
bool allEncoded(const Work& work) {
    if (!work.drawingDone || work.running > 0) {
        return false;
    }
    // A last look for work left, without claiming it.
    for (std::size_t k = work.pngCursor; k < work.drawn; ++k) {
        if (!work.frames[k].pngClaimed) {
            return false;
        }
    }
    for (std::size_t k = work.gifCursor; k < work.drawn; ++k) {
        if (gifClaimable(work, k)) {
            return false;
        }
    }
    return true;
}

// A frame's buffer goes back once its PNG, its image and the next image are done.
void releaseIfDone(Work& work, std::size_t k) {
    FrameState& frame = work.frames[k];
    if (frame.held != nullptr && frame.pngDone && frame.gif == GifState::encoded &&
        (isLast(work, k) ||
         (k + 1 < work.frames.size() && work.frames[k + 1].gif == GifState::encoded))) {
        work.spare.push_back(frame.held);
        frame.held = nullptr;
    }
}

void encodePng(Work& work, std::size_t k, std::unique_lock<std::mutex>& held) {
    const PackedPicture& frame = *work.frames[k].held;
    held.unlock();
    std::vector<std::uint8_t> png;
    FileFailure failure;
    const bool encoded = encodePackedPng(frame, png, failure, *work.palette);
    held.lock();
    work.pngs[k] = std::move(png);
    work.errors[k] = encoded ? 0 : failure.number;
    work.frames[k].pngDone = true;
    releaseIfDone(work, k);
}

void encodeGif(Work& work, std::size_t k, std::unique_lock<std::mutex>& held) {
    const GifColourTable table = gifColourTable(work.frames[k].gifColours);
    const PackedPicture* previous = k > 0 ? work.frames[k - 1].held : nullptr;
    const PackedPicture& frame = *work.frames[k].held;
    const std::vector<int>& each = work.timing.eachFrame;
    // The last frame's own delay is set once it is known to be the last.
    const int delay = k < each.size() ? each[k] : work.timing.frameCentiseconds;
    std::vector<std::uint8_t> scratch;
    if (!work.gifScratch.empty()) {
        scratch = std::move(work.gifScratch.back());
        work.gifScratch.pop_back();
    }
    held.unlock();
    GifFrame encoded = encodeGifFrame(table, previous, frame, delay, scratch);
    encoded.bytes.shrink_to_fit();
    held.lock();
    work.gifScratch.push_back(std::move(scratch));
    --work.gifsRunning;
    work.gifs[k] = std::move(encoded);
    work.frames[k].gif = GifState::encoded;
    if (k > 0) {
        releaseIfDone(work, k - 1);
    }
    releaseIfDone(work, k);
}

void runJob(Work& work, const Job& job, std::unique_lock<std::mutex>& held) {
    if (job.kind == JobKind::png) {
        encodePng(work, job.frame, held);
    } else {
        encodeGif(work, job.frame, held);
    }
    --work.running;
    work.changed.notify_all();  // a buffer is free, an image may be claimed, or all is done
}

// A buffer for the next frame drawn.
PackedPicture* freeBuffer(Work& work, std::unique_lock<std::mutex>& held) {
    for (;;) {
        if (!work.spare.empty()) {
            PackedPicture* buffer = work.spare.back();
            work.spare.pop_back();
            return buffer;
        }
        if (work.buffers.size() < work.bufferLimit) {
            work.buffers.push_back(std::make_unique<PackedPicture>());
            return work.buffers.back().get();
        }
        if (work.drawerEncodes) {
            if (const std::optional<Job> job = claimJob(work)) {
                runJob(work, *job, held);
                continue;
            }
        }
        work.changed.wait(held);
    }
}

// The drawing thread's share once a drawing is done, until all it brought is encoded.
void encodeWhatIsLeft(Work& work) {
    std::unique_lock<std::mutex> held(work.lock);
    while (!allEncoded(work)) {
        if (const std::optional<Job> job = claimJob(work)) {
            runJob(work, *job, held);
        } else {
            work.changed.wait(held);
        }
    }
}

// Each other thread's share, from the first frame drawn to the end.
void encodeUntilFinished(Work& work) {
    std::unique_lock<std::mutex> held(work.lock);
    while (!work.finished) {
        if (const std::optional<Job> job = claimJob(work)) {
            runJob(work, *job, held);
        } else {
            work.changed.wait(held);
        }
    }
}

// Hands frame k of a drawing to the encoders, if one of them needs it.
void takeFrame(Work& work, std::size_t k, const Surface& picture) {
    std::unique_lock<std::mutex> held(work.lock);
    const FrameState& frame = work.frames[k];
    const bool needed = !frame.pngClaimed || frame.gif != GifState::encoded ||
                        (k + 1 < work.frames.size() && work.frames[k + 1].gif != GifState::encoded);
    if (needed) {
        PackedPicture* buffer = freeBuffer(work, held);
        held.unlock();
        packPicture(picture, *buffer);
        const std::uint16_t colours = coloursUsed(*buffer);
        held.lock();
        work.colours = static_cast<std::uint16_t>(work.colours | colours);
        work.frames[k].held = buffer;
        if (k == 0) {
            const std::size_t bytes = buffer->runs.size() + buffer->rowStart.size() * 4;
            work.bufferLimit =
                std::max(kFewestFramesHeld, kMostBytesHeld / std::max<std::size_t>(bytes, 1));
        }
    }
    work.drawn = k + 1;
    work.changed.notify_one();
}

// Once everything is encoded: whether the images encoded without the colours
// of later frames are to be encoded again, which are then marked for it.
bool markStaleImages(Work& work) {
    bool any = false;
    for (FrameState& frame : work.frames) {
        if (frame.gifColours != work.colours) {
            frame.gif = GifState::waiting;
            any = true;
        }
    }
    work.drawn = 0;
    work.drawingDone = false;
    work.gifCursor = 0;
    return any;
}

}  // namespace

EncodedFrames drawAndEncode(const FrameSource& draw, int threads, const GifTiming& timing,
                            const Palette& palette) {
    Work work;
    work.timing = timing;
    work.palette = &palette;
    work.drawerEncodes = threads <= kMostThreadsForDrawerToEncode;
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        helpers.emplace_back(encodeUntilFinished, std::ref(work));
    }

    EncodedFrames encoded;
    draw([&](const Surface& picture) {
        std::size_t k = 0;
        {
            const std::lock_guard<std::mutex> held(work.lock);
            if (work.frames.empty()) {
                encoded.width = picture.width;
                encoded.height = picture.height;
            }
            k = work.frames.size();
            work.frames.emplace_back();
            work.pngs.emplace_back();
            work.errors.emplace_back();
            work.gifs.emplace_back();
        }
        takeFrame(work, k, picture);
    });
    {
        const std::lock_guard<std::mutex> held(work.lock);
        work.drawingDone = true;
        work.changed.notify_all();
    }
    encodeWhatIsLeft(work);

    bool again = false;
    {
        const std::lock_guard<std::mutex> held(work.lock);
        again = markStaleImages(work);
    }
    if (again) {
        std::size_t drawnAgain = 0;
        draw([&](const Surface& picture) {
            if (drawnAgain < work.frames.size()) {
                takeFrame(work, drawnAgain, picture);
            }
            ++drawnAgain;
        });
        {
            const std::lock_guard<std::mutex> held(work.lock);
            work.drawingDone = true;
            work.changed.notify_all();
        }
        encodeWhatIsLeft(work);
        if (drawnAgain != work.frames.size()) {
            encoded.sourceError = "the frame source drew " + std::to_string(work.frames.size()) +
                                  " frames the first time and " + std::to_string(drawnAgain) +
                                  " the second";
        }
    }
    {
        const std::lock_guard<std::mutex> held(work.lock);
        work.finished = true;
        work.changed.notify_all();
    }
    for (std::thread& helper : helpers) {
        helper.join();
    }

    encoded.pngs = std::move(work.pngs);
    encoded.errors = std::move(work.errors);
    encoded.table = gifColourTable(work.colours);
    encoded.gifFrames = std::move(work.gifs);
    if (!encoded.gifFrames.empty() && !encoded.gifFrames.back().bytes.empty()) {
        const std::size_t last = encoded.gifFrames.size() - 1;
        setGifFrameDelay(encoded.gifFrames.back(), last < timing.eachFrame.size()
                                                       ? timing.eachFrame[last]
                                                       : timing.lastFrameCentiseconds);
    }
    return encoded;
}
