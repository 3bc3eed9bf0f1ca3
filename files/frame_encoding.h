// The frames of an animation, drawn on one thread and encoded on many: each
// as a PNG file and as an image of one animated GIF.
//
// The drawing runs on the calling thread, in order, as it always would; the
// other threads encode each frame as soon as it is drawn. Each frame is kept
// only until its encoders are done, and small (packed_picture.h), so memory
// holds a few frames, however many there are. A GIF image is encoded with the
// colours of the frames drawn so far; if a later frame brings a colour, the
// frames are drawn a second time and those images encoded again. The results
// are the same, byte for byte, for any number of threads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/gif_file.h"
#include "raster/surface.h"

// Draws frames, all of one size, and hands each over to take, in order; the
// same frames each time it is called, as it may be called twice.
using FrameSource = std::function<void(const std::function<void(const Surface&)>& take)>;

// How long the GIF shows each frame, in hundredths of a second.
struct GifTiming {
    int frameCentiseconds = 0;
    int lastFrameCentiseconds = 0;
    std::vector<int> eachFrame;  // where not empty, every frame's own, in place of both
};

struct EncodedFrames {
    int width = 0;  // of every frame; 0 when there is none
    int height = 0;
    std::vector<std::vector<std::uint8_t>> pngs;  // each frame's file
    std::vector<int> errors;                      // each frame's PNG errno, or 0
    std::string sourceError;                      // the second drawing's count, if it differed
    GifColourTable table;                         // the colours of all the frames
    std::vector<GifFrame> gifFrames;              // each frame's image, encoded with table
};

// threads: at least 1, the calling one among them. The PNGs carry palette's colours.
EncodedFrames drawAndEncode(const FrameSource& draw, int threads, const GifTiming& timing,
                            const Palette& palette = kPalette);
