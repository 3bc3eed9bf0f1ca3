// A line of UTF-8 text laid out in cells, as runs: stretches of one script,
// placed one after another from the left, each in its own direction. Every
// script that the catalogs use is written left to right; a right-to-left one
// is a row of the scripts' table (text_layout.cpp) away, and a script whose
// letters join would be shaped a run at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "raster/glyphs.h"

enum class TextDirection { leftToRight, rightToLeft };

struct TextRun {
    std::size_t begin;  // the run's bytes of the text, [begin, end)
    std::size_t end;
    TextDirection direction;
};

// The line's runs in the text's order, none empty: a run ends where the
// script changes. Spaces, digits and punctuation, which every script uses,
// go with the run before them, or at the line's start with the one after.
std::vector<TextRun> textRuns(std::string_view text);

inline constexpr std::uint32_t kRawByte = 0x80000000u;  // set in a byte that begins no character

struct PlacedCharacter {
    std::uint32_t code;       // its code point, or a byte that begins none with kRawByte set
    const BuiltGlyph* glyph;  // its built-in glyph; nullptr for such a byte, or none
    int cell;                 // its first cell, from the line's left
    int cells;                // 1, or 2 for a wide glyph
};

// The line's characters where its runs put them: each run's cells follow
// the run before; a right-to-left run's first character is at its right.
std::vector<PlacedCharacter> placedCharacters(std::string_view text,
                                              const std::vector<TextRun>& runs);

// Whether the text holds a character past ASCII, which makes its line one of
// tall glyphs, kTallGlyphRows high. A byte that begins no character does
// not: a line of ASCII and such bytes keeps the 8 x 8 font.
bool textHasTallGlyph(const char* text);

// The cells that the text takes: one a character, two a wide glyph.
int cellsOfText(const char* text);

// The bytes of the text's longest start of whole characters that takes at
// most cells cells.
std::size_t bytesWithinCells(const char* text, int cells);
