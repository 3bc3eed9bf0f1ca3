/*
 * Finds a glyph by binary search, so kBuiltGlyphs must stay sorted by code.
 */
#include "raster/glyphs.h"

#include <algorithm>

const BuiltGlyph* builtGlyph(std::uint32_t code) {
    const BuiltGlyph* end = kBuiltGlyphs + kBuiltGlyphCount;
    const BuiltGlyph* found = std::lower_bound(
        kBuiltGlyphs, end, code,
        [](const BuiltGlyph& glyph, std::uint32_t wanted) { return glyph.code < wanted; });
    // A missing code lands on the next higher one.
    return found != end && found->code == code ? found : nullptr;
}
