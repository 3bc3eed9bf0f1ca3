// The palette picture's primitives: exact pixel sets, clipping, extremes.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "raster/font8x8.h"
#include "raster/glyphs.h"
#include "raster/surface.h"
#include "raster/text_layout.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;  // (column, row)

// Deliberately odd and non-square, so swapped axes and off-by-one edges show.
constexpr int kWidth = 13;
constexpr int kHeight = 9;

// The tests that count painted pixels rely on a new picture being 0 everywhere.
Surface blank(int width = kWidth, int height = kHeight) {
    Surface surface;
    resizeSurface(surface, width, height);
    return surface;
}

// Colour 0 counts as unpainted, so shapes checked this way must be painted in another colour.
// Which colour it was is lost, and tests that care ask pixelAt as well.
Pixels painted(const Surface& surface) {
    Pixels pixels;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            if (pixelAt(surface, x, y) != 0) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

// Bresenham as the real-valued line rounded half up, one pixel per major step.
Pixels lineOracle(int x1, int y1, int x2, int y2) {
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    // The longer axis decides the number of steps, and the loop includes the last one, so both
    // ends are in the set.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    Pixels pixels;
    for (int i = 0; i <= steps; ++i) {
        // A line of one point has no steps, and dividing by them would give no number.
        const double f = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        const double along = std::abs(dx) >= std::abs(dy) ? dy * f : dx * f;
        // The size is rounded and the sign put back, so halves go away from the start in either
        // direction. From (1,1) to (11,4) step 5 gives 1.5, hence 2 and the pixel (6,3); from
        // (11,4) to (1,1) it gives -1.5, hence -2 and the pixel (6,2). A line and its reverse may
        // therefore differ.
        const int offset =
            static_cast<int>(std::floor(std::abs(along) + 0.5)) * (along < 0 ? -1 : 1);
        if (std::abs(dx) >= std::abs(dy)) {
            pixels.insert({x1 + (dx < 0 ? -i : i), y1 + offset});
        } else {
            pixels.insert({x1 + offset, y1 + (dy < 0 ? -i : i)});
        }
    }
    return pixels;
}

struct Shape {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*paint)(Surface&, int dx, int dy);  // painted with its origin moved by (dx, dy)
};

// Shapes crossing every edge; each is also painted, shifted, into a picture large
// enough to hold it whole, and the window of that picture must match.
const Shape kClippedShapes[] = {
    {"line off left",
     [](Surface& s, int dx, int dy) { paintLine(s, -7 + dx, 2 + dy, 5 + dx, 6 + dy, 9); }},
    {"line off right",
     [](Surface& s, int dx, int dy) { paintLine(s, 9 + dx, 1 + dy, 20 + dx, 4 + dy, 9); }},
    {"line off top, steep",
     [](Surface& s, int dx, int dy) { paintLine(s, 3 + dx, -6 + dy, 6 + dx, 5 + dy, 9); }},
    {"line off bottom, backwards",
     [](Surface& s, int dx, int dy) { paintLine(s, 11 + dx, 15 + dy, 2 + dx, 3 + dy, 9); }},
    {"line across all",
     [](Surface& s, int dx, int dy) { paintLine(s, -5 + dx, -4 + dy, 18 + dx, 12 + dy, 9); }},
    {"ellipse top-left corner",
     [](Surface& s, int dx, int dy) { paintFilledEllipse(s, 0 + dx, 0 + dy, 4, 3, 9); }},
    {"ellipse bottom-right corner",
     [](Surface& s, int dx, int dy) { paintFilledEllipse(s, 12 + dx, 8 + dy, 5, 2, 9); }},
    {"ellipse just below",
     [](Surface& s, int dx, int dy) { paintFilledEllipse(s, 6 + dx, 9 + dy, 2, 1, 9); }},
    {"ellipse larger than picture",
     [](Surface& s, int dx, int dy) { paintFilledEllipse(s, 6 + dx, 4 + dy, 9, 6, 9); }},
    {"text off left", [](Surface& s, int dx, int dy) { paintText(s, -5 + dx, 1 + dy, "F7", 9); }},
    {"text off right and bottom",
     [](Surface& s, int dx, int dy) { paintText(s, 9 + dx, 4 + dy, "Fg", 9); }},
    {"text off top", [](Surface& s, int dx, int dy) { paintText(s, 2 + dx, -5 + dy, "A", 9); }},
};

TEST(SurfaceTest, ClippingMatchesTheUnclippedShape) {
    // The margin must exceed the distance any shape sticks out, or the large picture would clip it
    // too. The line starting at column -7 starts at column 17 there.
    constexpr int kMargin = 24;
    for (const Shape& shape : kClippedShapes) {
        Surface direct = blank();
        shape.paint(direct, 0, 0);
        Surface roomy = blank(kWidth + 2 * kMargin, kHeight + 2 * kMargin);
        shape.paint(roomy, kMargin, kMargin);
        Pixels expected;
        for (const auto& [x, y] : painted(roomy)) {
            // Only the window in the middle is kept and moved back, so column 24 of the large
            // picture is column 0 of the small one.
            if (x >= kMargin && x < kMargin + kWidth && y >= kMargin && y < kMargin + kHeight) {
                expected.insert({x - kMargin, y - kMargin});
            }
        }
        EXPECT_EQ(painted(direct), expected) << shape.name;
        // Two empty sets would be equal, so a shape that misses the picture would prove nothing.
        // The ellipse just below reaches it with a single pixel, (6, 8).
        EXPECT_FALSE(expected.empty()) << shape.name << " should reach into the picture";
    }
}

TEST(SurfaceTest, LinesFollowBresenhamAndIncludeBothEnds) {
    // Flat, steep, level, upright and single-point lines, some running backwards. The one from
    // (0,4) to (4,5) passes exactly halfway between two rows at column 2, where the rounding puts
    // it in row 5.
    const int lines[][4] = {
        {1, 1, 11, 4}, {11, 4, 1, 1}, {2, 7, 5, 0}, {0, 0, 12, 8}, {12, 0, 0, 8},
        {3, 3, 3, 3},  {4, 6, 9, 6},  {6, 1, 6, 7}, {0, 4, 4, 5},  {8, 8, 0, 6},
    };
    for (const auto& l : lines) {
        Surface surface = blank();
        paintLine(surface, l[0], l[1], l[2], l[3], 14);
        const std::string name = std::to_string(l[0]) + "," + std::to_string(l[1]) + " to " +
                                 std::to_string(l[2]) + "," + std::to_string(l[3]);
        EXPECT_EQ(painted(surface), lineOracle(l[0], l[1], l[2], l[3])) << name;
        EXPECT_EQ(pixelAt(surface, l[0], l[1]), 14) << name;
        EXPECT_EQ(pixelAt(surface, l[2], l[3]), 14) << name;
    }
}

TEST(SurfaceTest, FilledEllipsesHaveTheirExactPixelSets) {
    struct Case {
        // The radii may be negative, and -2 and -1 must give the same pixels as 2 and 1. A zero
        // radius leaves a straight line, and two of them a single pixel.
        int rx, ry;
        Pixels offsets;
    };
    // With both radii above zero, an offset belongs where dx²/rx² + dy²/ry² is at most 1. For
    // radii 2 and 2, (1, 1) gives 0.5 and is in, (2, 1) gives 1.25 and is out.
    const Case cases[] = {
        {2, 1, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {0, -1}, {0, 1}}},
        {1, 3, {{-1, 0}, {0, 0}, {1, 0}, {0, -3}, {0, -2}, {0, -1}, {0, 1}, {0, 2}, {0, 3}}},
        {-2, -1, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {0, -1}, {0, 1}}},
        {0, 0, {{0, 0}}},
        {0, 2, {{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}},
        {3, 0, {{-3, 0}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {2,
         2,
         {{-2, 0},
          {-1, -1},
          {-1, 0},
          {-1, 1},
          {0, -2},
          {0, -1},
          {0, 0},
          {0, 1},
          {0, 2},
          {1, -1},
          {1, 0},
          {1, 1},
          {2, 0}}},
    };
    // Around this centre the largest radius, 3, stays within the 13 x 9 picture, so clipping plays
    // no part.
    constexpr int kCx = 6;
    constexpr int kCy = 4;
    for (const Case& c : cases) {
        Surface surface = blank();
        paintFilledEllipse(surface, kCx, kCy, c.rx, c.ry, 15);
        Pixels expected;
        for (const auto& [dx, dy] : c.offsets) {
            expected.insert({kCx + dx, kCy + dy});
        }
        EXPECT_EQ(painted(surface), expected) << "radii " << c.rx << " and " << c.ry;
    }
}

TEST(SurfaceTest, TextCellsRunRightFromTheTopLeftCornerOverTheBackground) {
    Surface surface = blank(40, 12);
    // A background other than 0 shows that clear bits leave the picture alone instead of painting
    // 0.
    fillSurface(surface, 1);
    // The literal is split because a hex escape takes in every hex digit that follows, and F is
    // one.
    paintText(surface, 3, 2,
              "F\xff"
              "F",
              15);
    for (int cell = 0; cell < 3; ++cell) {
        const unsigned char c = cell == 1 ? 0xff : 'F';
        const std::uint8_t* rows = glyphRows(c);
        for (int row = 0; row < kGlyphSize; ++row) {
            for (int column = 0; column < kGlyphSize; ++column) {
                // The highest bit is the leftmost column: column 0 tests 0x80 and column 7 tests
                // 0x01.
                const bool set = (rows[row] & (0x80 >> column)) != 0;
                EXPECT_EQ(pixelAt(surface, 3 + cell * kGlyphSize + column, 2 + row), set ? 15 : 1)
                    << "cell " << cell << " row " << row << " column " << column;
            }
        }
    }
    // 'F' has no rotational symmetry: its top row is full, its bottom rows are not.
    const std::uint8_t* f = glyphRows('F');
    EXPECT_NE(f[0], 0);
    EXPECT_NE(f[0], f[6]);
    EXPECT_EQ(pixelAt(surface, 2, 2), 1) << "nothing left of the first cell";
    EXPECT_EQ(pixelAt(surface, 3 + 3 * kGlyphSize, 2), 1) << "nothing after the last cell";
}

// UTF-8 past ASCII: a line with any character past it is drawn wholly in
// the tall glyphs, ASCII too, 16 rows high, one typeface; a wide glyph takes
// two cells; a character with no glyph is a box, never '?'. A line of ASCII
// keeps the 8 x 8 font.
TEST(SurfaceTest, ALinePastAsciiIsOneTypefaceOfTallGlyphs) {
    const auto pixels = [](const char* text) {
        // The picture is 24 rows high, so the 8 rows below a tall glyph can be checked for stray
        // pixels.
        Surface surface = blank(64, 24);
        paintText(surface, 0, 0, text, 15);
        return surface;
    };
    // The glyph's own rows, as its cells should show them.
    const auto glyphAt = [](const Surface& surface, int cell, std::uint32_t code) {
        const BuiltGlyph* glyph = builtGlyph(code);
        // A character without a glyph fails the expectation here instead of being read through a
        // null pointer.
        if (glyph == nullptr) {
            return false;
        }
        const int width = kGlyphSize * glyph->cells;
        for (int row = 0; row < kTallGlyphRows; ++row) {
            // A wide glyph stores two bytes for each row, the left half first, which are joined
            // into 16 bits; a narrow one stores a single byte.
            const std::uint32_t bits =
                glyph->cells == 2
                    ? (std::uint32_t{glyph->rows[2 * row]} << 8) | glyph->rows[2 * row + 1]
                    : glyph->rows[row];
            for (int column = 0; column < width; ++column) {
                // The leftmost column is the highest bit of the row, bit 15 for a wide glyph and
                // bit 7 for a narrow one.
                const bool set = ((bits >> (width - 1 - column)) & 1u) != 0;
                // Both directions count: a painted pixel where the bit is clear fails just as a
                // missing one does.
                if ((pixelAt(surface, cell * kGlyphSize + column, row) != 0) != set) {
                    return false;
                }
            }
        }
        return true;
    };
    // The two bytes C3 A9 are U+00E9 in UTF-8. The F stands in a literal of its own so that the
    // escape does not swallow it.
    const Surface latin = pixels(
        "F\xc3\xa9"
        "F");
    EXPECT_TRUE(glyphAt(latin, 0, 'F')) << "the F beside it in the tall glyphs too";
    EXPECT_TRUE(glyphAt(latin, 1, 0xE9));
    EXPECT_TRUE(glyphAt(latin, 2, 'F'));
    EXPECT_FALSE(glyphAt(pixels("F"), 0, 'F')) << "a line of ASCII keeps the 8 x 8 font";
    // 傅 (of 傅里叶) is two cells wide: the F after it is in the fourth cell.
    ASSERT_NE(builtGlyph(0x5085), nullptr);
    EXPECT_EQ(builtGlyph(0x5085)->cells, 2);
    const Surface wide = pixels(
        "F\xe5\x82\x85"
        "F");
    // The wide glyph starts in cell 1 and fills cells 1 and 2, so the next character belongs in
    // cell 3.
    EXPECT_TRUE(glyphAt(wide, 1, 0x5085));
    EXPECT_TRUE(glyphAt(wide, 3, 'F'));
    // A character no font has, U+E000 of the private use area, is a box of
    // one cell, and the F after it in the next.
    ASSERT_EQ(builtGlyph(0xE000), nullptr);
    const Surface missing = pixels(
        "\xee\x80\x80"
        "F");
    EXPECT_NE(pixelAt(missing, 1, 2), 0);
    EXPECT_NE(pixelAt(missing, 6, 13), 0);
    EXPECT_EQ(pixelAt(missing, 4, 7), 0) << "a box, hollow";
    EXPECT_TRUE(glyphAt(missing, 1, 'F'));
    for (const Surface& surface : {latin, wide, missing}) {
        for (int x = 0; x < 64; ++x) {
            for (int y = kTallGlyphRows; y < 24; ++y) {
                EXPECT_EQ(pixelAt(surface, x, y), 0) << "16 rows at the most";
            }
        }
    }
}

TEST(SurfaceTest, ColoursAreTakenModulo16) {
    // The index must come out from 0 to 15 for negative colours too, where the % of C++ alone
    // would give -1 for -1. INT_MAX is one less than a multiple of 16, hence 15, and INT_MIN is a
    // multiple, hence 0.
    const std::pair<int, int> colours[] = {{0, 0},   {15, 15}, {16, 0},       {17, 1},
                                           {-1, 15}, {-16, 0}, {INT_MAX, 15}, {INT_MIN, 0}};
    for (const auto& [given, index] : colours) {
        Surface surface = blank();
        paintPixel(surface, 2, 3, given);
        EXPECT_EQ(pixelAt(surface, 2, 3), index) << given;
    }
}

TEST(SurfaceTest, ExtremeCoordinatesNeitherCrashNorTakeLong) {
    Surface surface = blank(1024, 768);
    // The time limit covers all the calls below. Walking a line from INT_MIN to INT_MAX pixel by
    // pixel would take over four thousand million steps, so the work has to be bounded by the
    // picture.
    const auto start = std::chrono::steady_clock::now();
    // The distance between these ends does not fit in an int, so the differences need a wider
    // type.
    paintLine(surface, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 2);
    paintLine(surface, INT_MAX, INT_MIN, INT_MIN, INT_MAX, 3);
    paintLine(surface, INT_MIN, 5, INT_MAX, 5, 4);
    paintLine(surface, INT_MIN, INT_MIN, INT_MIN, INT_MAX, 5);
    paintFilledEllipse(surface, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 6);
    paintFilledEllipse(surface, INT_MAX, 300, INT_MAX, INT_MIN, 7);
    // The absolute value of INT_MIN does not fit in an int either. This must stay the last shape
    // to reach the picture, as the checks below expect its colour everywhere.
    paintFilledEllipse(surface, 500, 400, INT_MIN, INT_MIN, 8);
    // Stepping from INT_MAX to the next cell or row would overflow an int.
    paintText(surface, INT_MAX, INT_MAX, "beyond", 9);
    paintText(surface, INT_MIN, 10, "far left", 9);
    paintText(surface, 1020, INT_MIN, "above", 9);
    paintPixel(surface, INT_MIN, INT_MAX, 1);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));

    // The last huge ellipse, centred on the picture, covers all of it.
    EXPECT_EQ(painted(surface).size(), 1024u * 768u);
    // One pixel in each column is enough here, with the row starting again from 0 after 767.
    for (int x = 0; x < 1024; ++x) {
        EXPECT_EQ(pixelAt(surface, x, x % 768), 8);
    }
    // A new picture is needed, since the ellipse has covered the lines in the first one.
    Surface diagonal = blank(1024, 768);
    paintLine(diagonal, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 2);
    paintLine(diagonal, INT_MIN, 5, INT_MAX, 5, 4);
    for (int x = 0; x < 768; ++x) {
        // The level line is painted second, so it owns the crossing at (5, 5). ASSERT stops at the
        // first wrong pixel instead of reporting hundreds.
        ASSERT_EQ(pixelAt(diagonal, x, x), x == 5 ? 4 : 2) << x;
    }
    EXPECT_EQ(pixelAt(diagonal, 1023, 5), 4);
    EXPECT_EQ(painted(diagonal).size(), 768u + 1024u - 1u);
}

}  // namespace
