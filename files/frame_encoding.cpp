#include "files/frame_encoding.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include "files/png_file.h"

namespace {

// The work, shared by the threads. The calling thread draws the
// frames one after another into `frames` while the others encode them as soon
// as they are there: each frame's PNG, and its GIF image, which needs only the
// frame and the one before.
//
// The GIF's colour table depends on the colours of every frame, which are
// known only once all are drawn. Until then a GIF image is encoded with the
// colours counted so far; if more turn up later, the images encoded without
// them are encoded again. So every image in the file is encoded with the
// final table, whatever the threads did, and the bytes are the same for any
// number of them.
//
// Every result has a slot of its own, so that no two threads write one, and
// errors stay with their frames, whatever thread met one first. Only the PNGs
// can fail to encode.
//
// The drawing thread is the one that sets the pace, and copying a frame into
// memory never touched before costs it more than drawing the frame: the
// kernel maps each page on first use (measured: 20 ms to draw the 60 frames,
// 67 ms with the copies, 23 ms with copies into memory touched before). So
// the other threads, before they encode, keep a few such buffers ready.
struct GifImage {
    enum class State { waiting, encoding, encoded } state = State::waiting;
    std::uint16_t colours = 0;  // those of the table it is encoded with
    GifFrame frame;
};

struct Work {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Surface> frames;  // push_back leaves the frames already drawn in place
    bool drawn = false;          // all frames are in `frames`
    std::size_t pngsClaimed = 0;
    std::deque<std::uint16_t> coloursOf;
    std::deque<bool> counted;
    std::size_t countedPrefix = 0;  // frames 0 ... countedPrefix - 1 have their colours counted
    std::uint16_t colours = 0;      // of all frames counted

    std::deque<std::vector<std::uint8_t>> pngs;
    std::deque<std::string> errors;
    std::deque<GifImage> gifs;
    GifTiming timing;

    std::size_t frameBytes = 0;  // known from the first frame on
    std::vector<std::vector<std::uint8_t>> spares;
    std::size_t sparesBeingMade = 0;
};

constexpr std::size_t kSpareFrames = 8;

bool needsSpare(const Work& work) {
    return !work.drawn && work.frameBytes > 0 &&
           work.spares.size() + work.sparesBeingMade < kSpareFrames;
}

void makeSpare(Work& work, std::unique_lock<std::mutex>& held) {
    ++work.sparesBeingMade;
    const std::size_t bytes = work.frameBytes;
    held.unlock();
    std::vector<std::uint8_t> spare(bytes);  // zero-filled: every page touched
    held.lock();
    --work.sparesBeingMade;
    if (!work.drawn) {
        work.spares.push_back(std::move(spare));
    }
}

// The first GIF image to encode now, or none. An image can be encoded once
// the colours of its frame and all before it are counted; the last one drawn
// only once it is known whether it is the last, which holds longer.
std::optional<std::size_t> gifToEncode(const Work& work) {
    for (std::size_t k = 0; k < work.countedPrefix; ++k) {
        if (k + 1 == work.frames.size() && !work.drawn) {
            break;
        }
        const GifImage& image = work.gifs[k];
        if (image.state == GifImage::State::waiting ||
            (image.state == GifImage::State::encoded && image.colours != work.colours)) {
            return k;
        }
    }
    return std::nullopt;
}

bool allEncoded(const Work& work) {
    return work.drawn && work.pngsClaimed == work.frames.size() &&
           work.countedPrefix == work.frames.size() &&
           std::all_of(work.gifs.begin(), work.gifs.end(), [&work](const GifImage& image) {
               return image.state == GifImage::State::encoded && image.colours == work.colours;
           });
}

void encodePng(Work& work, std::unique_lock<std::mutex>& held) {
    const std::size_t k = work.pngsClaimed++;
    const Surface& frame = work.frames[k];
    held.unlock();
    const std::uint16_t colours = coloursUsed(frame);
    held.lock();
    work.coloursOf[k] = colours;
    work.counted[k] = true;
    const std::uint16_t before = work.colours;
    for (; work.countedPrefix < work.counted.size() && work.counted[work.countedPrefix];
         ++work.countedPrefix) {
        work.colours =
            static_cast<std::uint16_t>(work.colours | work.coloursOf[work.countedPrefix]);
        work.changed.notify_one();  // that frame's GIF image
    }
    if (work.colours != before) {
        work.changed.notify_all();  // the images encoded so far, again
    }
    std::vector<std::uint8_t>& png = work.pngs[k];
    std::string& error = work.errors[k];
    held.unlock();
    encodePalettePng(frame, png, error);
    held.lock();
}

void encodeGif(Work& work, std::size_t k, std::unique_lock<std::mutex>& held) {
    GifImage& image = work.gifs[k];
    image.state = GifImage::State::encoding;
    image.colours = work.colours;
    const GifColourTable table = gifColourTable(image.colours);
    const Surface* previous = k > 0 ? &work.frames[k - 1] : nullptr;
    const Surface& frame = work.frames[k];
    const int delay = k + 1 == work.frames.size() ? work.timing.lastFrameCentiseconds
                                                  : work.timing.frameCentiseconds;
    held.unlock();
    GifFrame encoded = encodeGifFrame(table, previous, frame, delay);
    held.lock();
    image.frame = std::move(encoded);
    image.state = GifImage::State::encoded;
    if (allEncoded(work)) {
        work.changed.notify_all();
    }
}

// One thread's share: PNGs first, as they take longest, then GIF images.
// Returns once everything is encoded with the final colours.
void encodeWhatIsLeft(Work& work) {
    std::unique_lock<std::mutex> held(work.lock);
    while (!allEncoded(work)) {
        if (needsSpare(work)) {
            makeSpare(work, held);
        } else if (work.pngsClaimed < work.frames.size()) {
            encodePng(work, held);
        } else if (const std::optional<std::size_t> k = gifToEncode(work)) {
            encodeGif(work, *k, held);
        } else {
            work.changed.wait(held);
        }
    }
}

}  // namespace

EncodedFrames drawAndEncode(const FrameSource& draw, int threads, const GifTiming& timing) {
    Work work;
    work.timing = timing;
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) {
        helpers.emplace_back(encodeWhatIsLeft, std::ref(work));
    }
    draw([&work](const Surface& picture) {
        Surface copy{picture.width, picture.height, {}};
        {
            const std::lock_guard<std::mutex> held(work.lock);
            if (work.frameBytes == 0) {
                work.frameBytes = picture.pixels.size();
                work.changed.notify_all();  // to make spares
            }
            if (!work.spares.empty() && work.spares.back().size() == picture.pixels.size()) {
                copy.pixels = std::move(work.spares.back());
                work.spares.pop_back();
                work.changed.notify_one();  // to make one more
            }
        }
        if (copy.pixels.empty()) {
            copy.pixels = picture.pixels;
        } else {
            std::copy(picture.pixels.begin(), picture.pixels.end(), copy.pixels.begin());
        }
        const std::lock_guard<std::mutex> held(work.lock);
        work.frames.push_back(std::move(copy));
        work.coloursOf.push_back(0);
        work.counted.push_back(false);
        work.pngs.emplace_back();
        work.errors.emplace_back();
        work.gifs.emplace_back();
        work.changed.notify_one();  // its PNG
    });
    {
        const std::lock_guard<std::mutex> held(work.lock);
        work.drawn = true;
        work.spares.clear();  // no frame is coming to take them
        work.changed.notify_all();
    }
    encodeWhatIsLeft(work);
    for (std::thread& helper : helpers) {
        helper.join();
    }

    EncodedFrames encoded;
    if (!work.frames.empty()) {
        encoded.width = work.frames.front().width;
        encoded.height = work.frames.front().height;
    }
    encoded.pngs.assign(std::make_move_iterator(work.pngs.begin()),
                        std::make_move_iterator(work.pngs.end()));
    encoded.errors.assign(std::make_move_iterator(work.errors.begin()),
                          std::make_move_iterator(work.errors.end()));
    encoded.table = gifColourTable(work.colours);
    for (GifImage& image : work.gifs) {
        encoded.gifFrames.push_back(std::move(image.frame));
    }
    return encoded;
}
