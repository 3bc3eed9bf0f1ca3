// LZW compression of one GIF image's pixels, as the file stores them: the
// minimum code size byte, the codes in sub-blocks of at most 255 bytes, and
// the empty sub-block that ends them.
//
// Written here rather than taken from giflib, whose encoder takes exactly one
// value per pixel. A pixel of a frame that did not change since the frame
// before shows the same as the transparent index or as its own colour, and
// choosing between the two as each string grows, as GIF optimisers do, makes
// smaller files than either choice made for all such pixels. The codes follow
// giflib's encoder: a clear code first, the code width growing once the next
// code needs it, and a clear code when the table of 4096 is full.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr std::uint8_t kNoAlternative = 0xFF;

// values: each pixel's value, below 2^codeSize. alternatives: for each pixel,
// another value that shows the same, or kNoAlternative; empty when no pixel
// has one. codeSize: 2 ... 8, the bits of the largest value.
std::vector<std::uint8_t> compressGifPixels(const std::vector<std::uint8_t>& values,
                                            const std::vector<std::uint8_t>& alternatives,
                                            int codeSize);
