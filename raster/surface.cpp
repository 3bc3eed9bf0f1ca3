#include "raster/surface.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "raster/font8x8.h"
#include "raster/glyphs.h"
#include "raster/palette.h"
#include "raster/text_layout.h"

namespace {

// Coordinates are widened before any arithmetic, so INT_MIN ... INT_MAX and
// their differences never overflow.
using Wide = std::int64_t;
__extension__ typedef unsigned __int128 Huge;  // holds rx^2 * ry^2 for radii up to 2^31

bool inside(const Surface& surface, Wide x, Wide y) {
    return x >= 0 && y >= 0 && x < surface.width && y < surface.height;
}

void put(Surface& surface, Wide x, Wide y, std::uint8_t index) {
    surface.pixels[static_cast<std::size_t>(y * surface.width + x)] = index;
}

// Paints columns [x1, x2] of row y, both already known to meet the picture's rows.
void paintSpan(Surface& surface, Wide x1, Wide x2, Wide y, std::uint8_t index) {
    x1 = std::max<Wide>(x1, 0);
    x2 = std::min<Wide>(x2, surface.width - 1);
    for (Wide x = x1; x <= x2; ++x) {
        put(surface, x, y, index);
    }
}

}  // namespace

void resizeSurface(Surface& surface, int width, int height) {
    surface.width = std::max(width, 0);
    surface.height = std::max(height, 0);
    surface.pixels.assign(static_cast<std::size_t>(surface.width) * surface.height, 0);
}

void fillSurface(Surface& surface, int colour) {
    std::fill(surface.pixels.begin(), surface.pixels.end(), paletteIndex(colour));
}

std::uint8_t pixelAt(const Surface& surface, int x, int y) {
    if (!inside(surface, x, y)) {
        return 0;
    }
    return surface.pixels[static_cast<std::size_t>(y) * surface.width + x];
}

void paintPixel(Surface& surface, int x, int y, int colour) {
    if (inside(surface, x, y)) {
        put(surface, x, y, paletteIndex(colour));
    }
}

// Bresenham in closed form: along the major axis, step i (0 ... L) sits at
// minor offset floor((2 i M + L) / (2 L)), i.e. i M / L rounded half up, which
// is what the incremental error walk produces. The closed form lets a line that
// reaches far outside start at its first visible step, so the loop runs at most
// one picture side long.
void paintLine(Surface& surface, int x1, int y1, int x2, int y2, int colour) {
    // A line wholly to one side of the picture paints nothing: passed over
    // at once, so that a zoom's far lines cost nothing.
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= surface.width && x2 >= surface.width) ||
        (y1 >= surface.height && y2 >= surface.height)) {
        return;
    }
    const std::uint8_t index = paletteIndex(colour);
    const Wide dx = Wide{x2} - x1;
    const Wide dy = Wide{y2} - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const Wide majorStart = xMajor ? x1 : y1;
    const Wide minorStart = xMajor ? y1 : x1;
    const Wide majorDelta = xMajor ? dx : dy;
    const Wide minorDelta = xMajor ? dy : dx;
    const Wide majorStep = majorDelta < 0 ? -1 : 1;
    const Wide minorStep = minorDelta < 0 ? -1 : 1;
    const Wide length = std::llabs(majorDelta);
    const Wide rise = std::llabs(minorDelta);
    const Wide majorSize = xMajor ? surface.width : surface.height;

    // Steps whose major coordinate lies on the picture.
    Wide first = majorStep > 0 ? -majorStart : majorStart - (majorSize - 1);
    Wide last = majorStep > 0 ? majorSize - 1 - majorStart : majorStart;
    first = std::max<Wide>(first, 0);
    last = std::min<Wide>(last, length);

    for (Wide i = first; i <= last; ++i) {
        const Wide offset =
            length == 0 ? 0
                        : static_cast<Wide>((Huge(2) * Huge(i) * Huge(rise) + Huge(length)) /
                                            (Huge(2) * Huge(length)));
        const Wide major = majorStart + majorStep * i;
        const Wide minor = minorStart + minorStep * offset;
        const Wide x = xMajor ? major : minor;
        const Wide y = xMajor ? minor : major;
        if (inside(surface, x, y)) {
            put(surface, x, y, index);
        }
    }
}

// Row by row: the half-width of row dy is the largest w with
// w^2 ry^2 + dy^2 rx^2 <= rx^2 ry^2, found by bisection in exact integers.
// cppcheck-suppress constParameter ; it paints through paintSpan
void paintFilledEllipse(Surface& surface, int cx, int cy, int rx, int ry, int colour) {
    const std::uint8_t index = paletteIndex(colour);
    const Wide radiusX = std::llabs(Wide{rx});
    const Wide radiusY = std::llabs(Wide{ry});
    const Huge rx2 = Huge(radiusX) * Huge(radiusX);
    const Huge ry2 = Huge(radiusY) * Huge(radiusY);
    const Huge bound = rx2 * ry2;

    const Wide rowFirst = std::max<Wide>(-radiusY, -Wide{cy});
    const Wide rowLast = std::min<Wide>(radiusY, surface.height - 1 - Wide{cy});
    // No visible column lies farther from the centre than this.
    const Wide reach = std::max(std::llabs(Wide{cx}), std::llabs(surface.width - 1 - Wide{cx}));
    for (Wide dy = rowFirst; dy <= rowLast; ++dy) {
        const Huge rowTerm = Huge(dy < 0 ? -dy : dy) * Huge(dy < 0 ? -dy : dy) * rx2;
        Wide low = 0;  // always fits: rowTerm <= bound since |dy| <= ry
        Wide high = std::min(radiusX, reach);
        while (low < high) {
            const Wide mid = low + (high - low + 1) / 2;
            if (Huge(mid) * Huge(mid) * ry2 + rowTerm <= bound) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        paintSpan(surface, Wide{cx} - low, Wide{cx} + low, Wide{cy} + dy, index);
    }
}

namespace {

// Columns [from, to] of the rows top ... top + rows - 1, clipped.
void paintBlock(Surface& surface, Wide from, Wide to, Wide top, Wide rows, std::uint8_t index) {
    if (to < 0 || from >= surface.width) {
        return;
    }
    const Wide first = std::max<Wide>(top, 0);
    const Wide last = std::min<Wide>(top + rows, surface.height);
    for (Wide row = first; row < last; ++row) {
        paintSpan(surface, from, to, row, index);
    }
}

// A glyph's set pixels at (x, y), each a scale x scale square, a run of
// them in a row as one block: rows of width bits, the leftmost pixel highest.
void paintBits(Surface& surface, Wide x, Wide y, const std::uint32_t* rows, int count, int width,
               Wide scale, std::uint8_t index) {
    for (int row = 0; row < count; ++row) {
        const std::uint32_t bits = rows[row];
        const auto set = [&](int column) { return ((bits >> (width - 1 - column)) & 1u) != 0; };
        int column = 0;
        while (column < width) {
            if (!set(column)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < width && set(column)) {
                ++column;
            }
            paintBlock(surface, x + start * scale, x + column * scale - 1, y + row * scale, scale,
                       index);
        }
    }
}

// The 8 x 8 font's glyph of byte c.
void paintSmallGlyph(Surface& surface, Wide x, Wide y, unsigned char c, Wide scale,
                     std::uint8_t index) {
    const std::uint8_t* glyph = glyphRows(c);
    std::uint32_t rows[kGlyphSize];
    std::copy(glyph, glyph + kGlyphSize, rows);
    paintBits(surface, x, y, rows, kGlyphSize, kGlyphSize, scale, index);
}

void paintTallGlyph(Surface& surface, Wide x, Wide y, const BuiltGlyph& glyph, Wide scale,
                    std::uint8_t index) {
    std::uint32_t rows[kTallGlyphRows];
    for (int row = 0; row < kTallGlyphRows; ++row) {
        rows[row] = glyph.cells == 2
                        ? (std::uint32_t{glyph.rows[2 * row]} << 8) | glyph.rows[2 * row + 1]
                        : glyph.rows[row];
    }
    paintBits(surface, x, y, rows, kTallGlyphRows, kGlyphSize * glyph.cells, scale, index);
}

// A character with no glyph: the outline of a box in its cells, which no
// character's glyph is, where "?" would pass for one.
void paintMissingGlyph(Surface& surface, Wide x, Wide y, int cells, Wide scale,
                       std::uint8_t index) {
    std::uint32_t rows[kTallGlyphRows] = {};
    const int width = kGlyphSize * cells;
    const std::uint32_t sides = (1u << (width - 2)) | 2u;  // a column in from each side
    for (int row = 2; row <= 13; ++row) {
        rows[row] = sides;
    }
    rows[2] = rows[13] = ((1u << (width - 1)) - 1u) & ~1u;
    paintBits(surface, x, y, rows, kTallGlyphRows, width, scale, index);
}

}  // namespace

void paintText(Surface& surface, int x, int y, const char* text, int colour, int scale) {
    const std::uint8_t index = paletteIndex(colour);
    const Wide cell = Wide{kGlyphSize} * scale;
    // One typeface to a line: past ASCII, all of it in the tall glyphs.
    const bool tall = textHasTallGlyph(text);
    const Wide height = Wide{tall ? kTallGlyphRows : kGlyphSize} * scale;
    if (Wide{y} + height <= 0 || y >= surface.height) {
        return;
    }
    for (const PlacedCharacter& placed : placedCharacters(text, textRuns(text))) {
        const Wide cellX = Wide{x} + cell * placed.cell;
        if (cellX >= surface.width || cellX + cell * placed.cells <= 0) {
            continue;
        }
        const std::uint32_t code = placed.code;
        if (!tall) {
            paintSmallGlyph(surface, cellX, y, static_cast<unsigned char>(code), scale, index);
        } else if (placed.glyph != nullptr) {
            paintTallGlyph(surface, cellX, y, *placed.glyph, scale, index);
        } else if (code != ' ') {
            paintMissingGlyph(surface, cellX, y, placed.cells, scale, index);
        }
    }
}
