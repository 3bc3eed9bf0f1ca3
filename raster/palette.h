// The 16-colour palette of the drawing surface.
//
// A colour is an index 0 ... 15. Every operation that takes a colour accepts
// any int and uses it modulo 16 (two's complement: -1 is 15), so no value can
// select a colour outside the table.
#pragma once

#include <array>
#include <cstdint>

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

inline constexpr int kPaletteSize = 16;

inline constexpr std::array<Rgb, kPaletteSize> kPalette{{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

inline constexpr std::uint8_t paletteIndex(int colour) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(colour) % kPaletteSize);
}
