#include "raster/font8x8.h"

// The 8x8 font data that libsdl2-gfx-dev ships: 256 glyphs of 8 bytes each, read
// at build time so the program opens no font file at run time.
#include <SDL2/SDL2_gfxPrimitives_font.h>

static_assert(GFX_FONTDATAMAX == 256 * kGlyphSize, "one 8-byte glyph per byte value");

const std::uint8_t* glyphRows(unsigned char c) {
    return &gfxPrimitivesFontdata[static_cast<unsigned>(c) * kGlyphSize];
}
