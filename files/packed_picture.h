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

// Walks row y from column left to column right - 1 in spans over which the
// picture's row holds one byte, and so does the previous picture's, where
// there is one: visit(from, to, byte, previousByte) for the columns from ...
// to - 1, in order. Column x of a span is byte's high nibble for an even x,
// its low nibble for an odd one; previousByte is 0 without a previous picture.
template <typename Visit>
void forEachSpan(const PackedPicture& picture, const PackedPicture* previous, int y, int left,
                 int right, Visit visit) {
    struct Runs {
        const std::uint8_t* at;
        const std::uint8_t* end;
        int runEnd;  // the column after the current run
    };
    const auto start = [y, left](const PackedPicture& p) {
        Runs runs{&p.runs[p.rowStart[y]], &p.runs[0] + p.rowStart[y + 1],
                  2 * p.runs[p.rowStart[y]]};
        while (runs.runEnd <= left && runs.at + 2 < runs.end) {
            runs.at += 2;
            runs.runEnd += 2 * runs.at[0];
        }
        return runs;
    };
    const auto next = [](Runs& runs) {
        runs.at += 2;
        runs.runEnd += 2 * runs.at[0];
    };
    Runs now = start(picture);
    if (previous == nullptr) {
        for (int x = left; x < right; next(now)) {
            const int to = now.runEnd < right ? now.runEnd : right;
            visit(x, to, now.at[1], std::uint8_t{0});
            x = to;
            if (x == right) {
                return;  // before a next run, which the row may not have
            }
        }
        return;
    }
    Runs before = start(*previous);
    for (int x = left; x < right;) {
        const int end = now.runEnd < before.runEnd ? now.runEnd : before.runEnd;
        const int to = end < right ? end : right;
        visit(x, to, now.at[1], before.at[1]);
        x = to;
        if (x == right) {
            return;
        }
        if (x == now.runEnd) {
            next(now);
        }
        if (x == before.runEnd) {
            next(before);
        }
    }
}
