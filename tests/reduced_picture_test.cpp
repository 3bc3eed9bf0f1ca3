// The picture made smaller for showing: the mean of what each shown pixel
// covers, so that a line one pixel wide keeps its share of light.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "raster/palette.h"
#include "raster/reduced_picture.h"
#include "raster/surface.h"

namespace {

constexpr int kYellow = 14;  // (255, 255, 85)

int red(std::uint32_t word) {
    return static_cast<int>(word & 0xFF);
}

TEST(ReducedPictureTest, AnEvenColourStaysItself) {
    Surface picture;
    resizeSurface(picture, 1024, 768);
    fillSurface(picture, kYellow);
    std::vector<std::uint32_t> rgba;
    for (const auto& [width, height] : {std::pair{360, 270}, {806, 604}, {1, 1}, {1024, 768}}) {
        reducePicture(picture, kPalette, width, height, rgba);
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(width) * height);
        for (const std::uint32_t word : rgba) {
            ASSERT_EQ(word, 0xFF55FFFFu) << width << " x " << height;
        }
    }
}

TEST(ReducedPictureTest, AOnePixelLineKeepsItsShareOfLight) {
    // A yellow row at 1/3 of the size: within one shown row it gives a third
    // of its light; where it straddles two, they share it.
    Surface picture;
    resizeSurface(picture, 12, 12);
    for (int x = 0; x < 12; ++x) {
        paintPixel(picture, x, 4, kYellow);
    }
    std::vector<std::uint32_t> rgba;
    reducePicture(picture, kPalette, 4, 4, rgba);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(red(rgba[1 * 4 + x]), 85) << "row 4 lies in shown row 1";
        EXPECT_EQ(red(rgba[0 * 4 + x]), 0);
        EXPECT_EQ(red(rgba[2 * 4 + x]), 0);
    }
    // At 5/12 the row covers [1.667, 2.083): 0.333 of shown row 1, 0.083 of row 2.
    reducePicture(picture, kPalette, 5, 5, rgba);
    EXPECT_EQ(red(rgba[1 * 5 + 2]), 85);
    EXPECT_EQ(red(rgba[2 * 5 + 2]), 21);  // 255 * 0.0833, rounded
}

TEST(ReducedPictureTest, TheLightIsKeptOverTheWholePicture) {
    // Every pixel's colour counts in proportion to its area, at any ratio.
    Surface picture;
    resizeSurface(picture, 1024, 768);
    for (int i = 0; i < 200; ++i) {
        paintPixel(picture, (i * 37) % 1024, (i * 53) % 768, 15);
    }
    std::vector<std::uint32_t> rgba;
    reducePicture(picture, kPalette, 341, 256, rgba);
    const double light =
        std::accumulate(rgba.begin(), rgba.end(), 0.0,
                        [](double sum, std::uint32_t word) { return sum + red(word); });
    const double expected = 200 * 255.0 * (341.0 / 1024) * (256.0 / 768);
    EXPECT_NEAR(light, expected, 0.5 * rgba.size() / 100.0 + 1.0);
}

}  // namespace
