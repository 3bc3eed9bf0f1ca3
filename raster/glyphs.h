// The glyphs past ASCII: those of the characters that the catalogs use,
// built in at build time (cmake/glyphs.py) from the packaged 8 x 8 font
// where it has the letter (its code page 437), else from the efont-unicode
// bitmaps, 8 x 16 a cell or 16 x 16 two cells. ASCII is the 8 x 8 font's.
#pragma once

#include <cstdint>

struct BuiltGlyph {
    std::uint32_t code;     // its Unicode code point; ascending
    int cells;              // 1, or 2 for a wide glyph
    int codePage;           // the 8 x 8 font's glyph, or -1 for the rows below
    std::uint8_t rows[32];  // 16 rows top first, a byte a cell, the leftmost pixel highest
};

extern const BuiltGlyph kBuiltGlyphs[];
extern const int kBuiltGlyphCount;

// The built-in glyph of code, or nullptr where it has none.
const BuiltGlyph* builtGlyph(std::uint32_t code);

inline constexpr int kTallGlyphRows = 16;  // a tall glyph's rows, as a line with one is high
inline constexpr int kBaselineDrop = 7;    // rows the 8 x 8 glyphs sit lower in such a line
