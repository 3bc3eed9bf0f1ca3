// LZW compression of one GIF image's pixels, as the file stores them: the
// minimum code size byte, the codes in sub-blocks of at most 255 bytes, and
// the empty sub-block that ends them.
//
// Written here rather than taken from giflib, whose encoder writes one whole
// file through one handle, image after image: the export compresses its
// frames on many threads at once, each into a buffer of its own. The codes
// are giflib's (a clear code first, greedy longest matches, the code width
// growing once the next code needs it) but for a full table of 4096: no clear
// code follows, and the table's strings go on serving unchanged, as the
// format allows. On these pictures that is the smaller choice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// values: each pixel's value, below 2^codeSize. codeSize: 2 ... 8, the bits of
// the largest value. When the result would be longer than mostBytes, it is
// given up as soon as that is certain, and the result is empty.
std::vector<std::uint8_t> compressGifPixels(const std::vector<std::uint8_t>& values, int codeSize,
                                            std::size_t mostBytes = SIZE_MAX);
