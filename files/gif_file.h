// An animated GIF of palette pictures, made as small as GIF optimisers make
// them:
// - The first frame is stored whole. Each later frame stores only the
//   rectangle that changed since the frame before, drawn over it (disposal
//   "do not dispose"). Within the rectangle, each pixel that did not change
//   may be the transparent index instead of its own colour, chosen so as to
//   make the fewest changes of value from pixel to pixel (longer runs make
//   longer LZW strings); of that encoding and the opaque one, the smaller is
//   kept.
// - The global colour table holds the colours that the animation uses first,
//   and no more entries than they need, so that pixel values, and with them
//   each frame's LZW code size, are as small as they can be. A frame's
//   transparent index is a colour that none of its changed pixels has, where
//   there is one: its unchanged pixels of that colour and the transparent ones
//   are then a single value. A viewer that composes the frames shows each one
//   exactly, in the palette's colours.
// - The file loops forever (the NETSCAPE2.0 application extension).
//
// Frames are encoded one by one, each from its picture and the picture before
// it alone, both packed (packed_picture.h), so any thread may encode any
// frame; writeGif then writes the file. The work goes a run of one value at a
// time where it can, as these pictures are mostly runs.
//
// writeGif returns false with a readable reason in error when it fails.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/file_failure.h"
#include "files/packed_picture.h"
#include "raster/palette.h"
#include "raster/surface.h"

// Where each palette colour sits in the file's colour table.
struct GifColourTable {
    std::array<std::uint8_t, kPaletteSize> slotOf{};    // palette index -> table slot
    std::array<std::uint8_t, kPaletteSize> colourAt{};  // table slot -> palette index
    int used = 0;  // slots 0 ... used - 1 hold the colours in use; slot used, if any, is free
};

// The entries of the file's colour table: a power of two, with room for the
// colours in use and, where it can, one free slot.
int tableEntries(const GifColourTable& table);

// The palette indices that a picture uses, as a bit mask (bit i: index i).
std::uint16_t coloursUsed(const PackedPicture& picture);

// The table for an animation whose frames use these colours between them.
GifColourTable gifColourTable(std::uint16_t coloursUsed);

// One frame as it goes into the file: its graphic control extension and image.
struct GifFrame {
    std::vector<std::uint8_t> bytes;
};

// previous: the frame shown before this one, or nullptr for the first frame.
// delayCentiseconds: how long the frame shows, in hundredths of a second.
// scratch: the work space, a byte for each pixel of the changed rectangle,
// kept by the caller so that the next frame finds it ready.
GifFrame encodeGifFrame(const GifColourTable& table, const PackedPicture* previous,
                        const PackedPicture& picture, int delayCentiseconds,
                        std::vector<std::uint8_t>& scratch);

// Changes how long an encoded frame shows, so that a frame can be encoded
// before it is known whether it is the last.
void setGifFrameDelay(GifFrame& frame, int delayCentiseconds);

// The whole file at path; on failure it may leave a partial file there.
// palette: the colours of the table's palette indices.
bool writeGif(const std::string& path, int width, int height, const GifColourTable& table,
              const std::vector<GifFrame>& frames, FileFailure& failure,
              const Palette& palette = kPalette);
