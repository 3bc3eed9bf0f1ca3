// The colours a packed picture uses, which decide the GIF's colour table:
// every pixel must count, wherever its run lies, and the half byte that ends
// a row of odd width must not.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "files/gif_file.h"

namespace {

struct ColoursCase {
    const char* name;
    std::vector<std::pair<int, int>> pixels;  // index, colour, over a picture of colour 0
    int background = 0;
    std::uint16_t expected = 0;
};

TEST(GifFileTest, ColoursUsedCountsEveryPixel) {
    constexpr int kWidth = 13;  // odd: each row's last byte holds one pixel
    constexpr int kHeight = 3;
    const ColoursCase cases[] = {
        {"one background colour", {}, 0, 0x0001},
        {"a background other than 0", {}, 9, 1u << 9},
        {"the first pixel", {{0, 15}}, 0, 0x8001},
        {"the last pixel, alone in its byte", {{38, 7}}, 0, 0x0081},
        {"a pixel at the end of a long run", {{24, 3}}, 0, 0x0009},
        {"a pixel in a byte's low half", {{1, 4}, {9, 4}, {17, 4}}, 0, 0x0011},
        {"every colour, one a pixel",
         {{0, 0},
          {1, 1},
          {2, 2},
          {3, 3},
          {4, 4},
          {5, 5},
          {6, 6},
          {7, 7},
          {8, 8},
          {9, 9},
          {10, 10},
          {11, 11},
          {12, 12},
          {13, 13},
          {14, 14},
          {38, 15}},
         0,
         0xFFFF},
    };
    for (const ColoursCase& c : cases) {
        Surface picture;
        resizeSurface(picture, kWidth, kHeight);
        fillSurface(picture, c.background);
        for (const auto& [index, colour] : c.pixels) {
            picture.pixels[index] = static_cast<std::uint8_t>(colour);
        }
        PackedPicture packed;
        packPicture(picture, packed);
        EXPECT_EQ(coloursUsed(packed), c.expected) << c.name;
    }
}

}  // namespace
