// The glyphs of the lines past ASCII, built in at build time
// (cmake/glyphs.py) from the efont-unicode bitmaps, 8 x 16 a cell or 16 x 16
// two cells: every one of the Basic Multilingual Plane on the desktop, the
// scripts a class may type on the pages, and on both every character the
// catalogs use. A line of ASCII alone keeps the packaged 8 x 8 font; a line
// with any other character is drawn wholly in these, ASCII too, so that a
// line has one typeface.
#pragma once

#include <cstdint>

struct BuiltGlyph {
    std::uint32_t code;     // its Unicode code point; ascending
    std::uint8_t cells;     // 1, or 2 for a wide glyph
    std::uint8_t rows[32];  // 16 rows top first, a byte a cell, the leftmost pixel highest
};

extern const BuiltGlyph kBuiltGlyphs[];
extern const int kBuiltGlyphCount;

// The built-in glyph of code, or nullptr where it has none.
const BuiltGlyph* builtGlyph(std::uint32_t code);

inline constexpr int kTallGlyphRows = 16;  // a tall glyph's rows, as a line with one is high
// Rows an 8 x 8 cell sits lower in a tall line to share its baseline, for
// what is drawn beside the text: a cursor, a mark under a column.
inline constexpr int kBaselineDrop = 7;
