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
    bool operator==(const Rgb&) const = default;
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

using Palette = std::array<Rgb, kPaletteSize>;

// The same indices for print, on white paper: the background white, the axes
// and text black, and each colour darker, so that the curves read on paper.
// The files differ from the screen's only in their colour table.
inline constexpr Palette kLightPalette{{
    {255, 255, 255},
    {0, 0, 140},
    {0, 110, 0},
    {0, 110, 110},
    {140, 0, 0},
    {130, 0, 130},
    {130, 70, 0},
    {90, 90, 90},
    {150, 150, 150},
    {40, 40, 210},
    {0, 140, 0},
    {0, 130, 150},
    {210, 0, 0},
    {180, 0, 180},
    {150, 110, 0},
    {0, 0, 0},
}};

inline constexpr std::uint8_t paletteIndex(int colour) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(colour) % kPaletteSize);
}
