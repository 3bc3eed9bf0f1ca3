/*
 * Turns a surface into runs of equal bytes, two pixels to a byte, and reads rows back from that
 * form. Packing appends the rows one after another to a single array and notes where each begins.
 * Rows are compared as runs, without unpacking, which works because packing cuts equal rows in the
 * same places.
 */
#include "files/packed_picture.h"

#include <algorithm>
#include <cstring>

#include "files/byte_runs.h"
#include "raster/palette.h"

namespace {

constexpr int kLongestRun = 255;  // bytes; a run's count is one byte

// x counts bytes, not columns: byte x holds columns 2x and 2x + 1.
std::uint8_t pairAt(const std::uint8_t* pixel, int x, int width) {
    const int right = 2 * x + 1 < width ? pixel[2 * x + 1] % kPaletteSize : 0;
    return static_cast<std::uint8_t>((pixel[2 * x] % kPaletteSize) << 4 | right);
}

}  // namespace

void packPicture(const Surface& picture, PackedPicture& packed) {
    packed.width = picture.width;
    packed.height = picture.height;
    packed.rowStart.resize(static_cast<std::size_t>(picture.height) + 1);
    packed.runs.clear();
    const int pairs = static_cast<int>(packedRowBytes(picture.width));
    for (int y = 0; y < picture.height; ++y) {
        packed.rowStart[y] = static_cast<std::uint32_t>(packed.runs.size());
        const std::uint8_t* pixel = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
        int x = 0;
        while (x < pairs) {
            const std::uint8_t pair = pairAt(pixel, x, picture.width);
            const std::uint8_t high = pair >> 4;
            const bool oneColour = high == (pair & 0x0F);
            int count = 1;
            ++x;
            while (x < pairs && count < kLongestRun) {
                if (oneColour) {
                    // Runs of one colour, the most of these pictures, eight pixels at a time.
                    const std::size_t most =
                        std::min<std::size_t>(2 * static_cast<std::size_t>(kLongestRun - count),
                                              static_cast<std::size_t>(picture.width - 2 * x));
                    // Halving drops an odd pixel, which the comparison below settles. Five pixels
                    // of colour 3 give one more pair here, then 0x30 for the last byte, which ends
                    // the run of 0x33 at count 2.
                    const int whole = static_cast<int>(runLength(pixel + 2 * x, most, high) / 2);
                    if (whole > 0) {
                        x += whole;
                        count += whole;
                        continue;
                    }
                }
                if (pairAt(pixel, x, picture.width) == pair) {
                    ++x;
                    ++count;
                } else {
                    break;
                }
            }
            // A run stops only at a different byte, the row's end or the limit, so 300 equal bytes
            // become counts 255 and 45.
            packed.runs.push_back(static_cast<std::uint8_t>(count));
            packed.runs.push_back(pair);
        }
    }
    // Closes the last row, as a row ends where the next one starts.
    packed.rowStart[picture.height] = static_cast<std::uint32_t>(packed.runs.size());
}

bool sameRow(const PackedPicture& a, const PackedPicture& b, int y) {
    // In bytes, two for each run. Widths are not compared: rows 5 and 6 pixels wide can match if
    // the sixth pixel is 0.
    const std::size_t length = a.rowStart[y + 1] - a.rowStart[y];
    return length == b.rowStart[y + 1] - b.rowStart[y] &&
           std::memcmp(&a.runs[a.rowStart[y]], &b.runs[b.rowStart[y]], length) == 0;
}

void rowBytes(const PackedPicture& picture, int y, std::uint8_t* out) {
    for (std::uint32_t at = picture.rowStart[y]; at < picture.rowStart[y + 1]; at += 2) {
        const std::uint8_t count = picture.runs[at];
        std::memset(out, picture.runs[at + 1], count);
        out += count;
    }
}
