// What a class may type is drawn with its own glyphs, in every build: the
// unit tests link the desktop's glyph table, page_glyphs_test the explorer
// page's, which is a chosen part of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "raster/font8x8.h"
#include "raster/glyphs.h"
#include "raster/surface.h"
#include "raster/text_layout.h"

namespace {

// What a class may type, in a lesson's say line, a file's name or a
// formula's caption: each character its own glyph in its cells, none a box.
TEST(TypedGlyphsTest, TypedCharactersAreDrawnWithTheirGlyphs) {
    const char* typed[] = {"¿",  "¡", "Ñ", "Œ", "«", "»", "’", "Ω", "Ё", "为", "么", "？",
                           "…",  "É", "Ü", "ã", "ő", "Ž", "ß", "€", "—", "“",  "”",  "月",
                           "亮", "−", "≤", "≈", "∞", "√", "→", "₂", "²", "π",  "é"};
    for (const char* character : typed) {
        const std::string line = std::string("a") + character + "b";
        const std::vector<PlacedCharacter> placed = placedCharacters(line, textRuns(line));
        ASSERT_EQ(placed.size(), 3u) << character;
        const BuiltGlyph* glyph = placed[1].glyph;
        ASSERT_NE(glyph, nullptr) << character << ": no glyph";
        Surface surface;
        resizeSurface(surface, 64, 24);
        paintText(surface, 0, 0, line.c_str(), 15);
        int ink = 0;
        for (int row = 0; row < kTallGlyphRows; ++row) {
            for (int column = 0; column < kGlyphSize * glyph->cells; ++column) {
                const std::uint32_t bits =
                    glyph->cells == 2
                        ? (std::uint32_t{glyph->rows[2 * row]} << 8) | glyph->rows[2 * row + 1]
                        : glyph->rows[row];
                const bool set = ((bits >> (kGlyphSize * glyph->cells - 1 - column)) & 1u) != 0;
                EXPECT_EQ(pixelAt(surface, kGlyphSize + column, row) != 0, set)
                    << character << " at " << column << ", " << row;
                ink += set ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 0) << character;
        EXPECT_EQ(placed[2].cell, 1 + glyph->cells) << character << ": b follows in its cell";
    }
}

}  // namespace
