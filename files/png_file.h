// Palette pictures as PNG files.
//
// Written files are indexed-colour PNGs (4 bits per pixel) carrying the
// 16-colour palette, so a viewer shows exactly the window's colours. Reading,
// through libpng, accepts any PNG whose every pixel has a palette colour, and
// gives the palette indices back.
//
// The written files are compressed as suits these pictures, measured on the
// demo's frames: no row filter (any filter makes them 10 % larger or more),
// and zlib's level 9 with a shorter search (png_file.cpp). Every frame comes
// within 2.2 % of optipng -o2's size, at about 10 ms a frame. libpng sets
// zlib's level, strategy and memory, but not its search, so the writer here
// builds the file's four chunks around zlib itself. Encoding holds zlib's
// state (about 256 KiB) and the file, not the picture's rows.
//
// Each returns false on any failure: an encoder with ENOMEM in failure, or
// EINVAL for a picture of no pixels, its path empty; a writer with the path
// and errno, and it may leave a partial file behind at path. A reader gives
// libpng's own reason in error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/file_failure.h"
#include "files/packed_picture.h"
#include "raster/palette.h"
#include "raster/surface.h"

// The file's bytes, in memory: any thread may encode any picture. The packed
// picture gives the same file as the surface it was packed from.
bool encodePalettePng(const Surface& surface, std::vector<std::uint8_t>& bytes,
                      FileFailure& failure, const Palette& palette = kPalette);
// palette: the colour table written, for the same indices.
bool encodePackedPng(const PackedPicture& picture, std::vector<std::uint8_t>& bytes,
                     FileFailure& failure, const Palette& palette = kPalette);

bool writePalettePng(const std::string& path, const Surface& surface, FileFailure& failure,
                     const Palette& palette = kPalette);

bool readPalettePng(const std::string& path, Surface& surface, std::string& error);
