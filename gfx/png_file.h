// Palette pictures as PNG files, through libpng.
//
// Written files are indexed-colour PNGs (4 bits per pixel) carrying the
// 16-colour palette, so a viewer shows exactly the window's colours. Reading
// accepts any PNG whose every pixel has a palette colour, and gives the
// palette indices back.
//
// Both return false with a readable reason in error (the path included) on
// any failure; a failed write may leave a partial file behind at path.
#pragma once

#include <string>

#include "gfx/surface.h"

bool writePalettePng(const std::string& path, const Surface& surface, std::string& error);

bool readPalettePng(const std::string& path, Surface& surface, std::string& error);
