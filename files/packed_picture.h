// The palette picture held small: four bits a pixel, as a PNG's image data
// holds them, and each row as runs of equal bytes. The export keeps its
// frames in this form while they are encoded: a frame of mostly one
// background takes tens of KiB instead of the 768 KiB of its surface.
//
// A row's bytes are its pixels two a byte, the left one in the high nibble;
// an odd width leaves the last low nibble 0. runs holds each row's bytes as
// pairs (count 1 ... 255, byte), every run as long as it can be, so that two
// rows are equal exactly when their runs are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/surface.h"

struct PackedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rowStart;  // height + 1 offsets into runs
    std::vector<std::uint8_t> runs;
};

// The bytes of a row's pixels.
inline std::size_t packedRowBytes(int width) {
    return (static_cast<std::size_t>(width) + 1) / 2;
}

// Fills packed from picture, reusing its storage.
void packPicture(const Surface& picture, PackedPicture& packed);

bool sameRow(const PackedPicture& a, const PackedPicture& b, int y);

// Row y's packedRowBytes(width) bytes, into out.
void rowBytes(const PackedPicture& picture, int y, std::uint8_t* out);

// The palette indices of count pixels of row y from column left on, into out.
void unpackRow(const PackedPicture& picture, int y, int left, int count, std::uint8_t* out);
