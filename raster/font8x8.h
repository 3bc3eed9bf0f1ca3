// The 8x8 bitmap font of the window layer.
#pragma once

#include <cstdint>

inline constexpr int kGlyphSize = 8;  // pixels, both ways; text layout assumes it

// The 8 rows of the glyph for byte c, top row first; bit 7 of a row is its
// leftmost pixel.
const std::uint8_t* glyphRows(unsigned char c);
