// Reading exported files back, as a viewer does.
#pragma once

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "raster/palette.h"
#include "raster/surface.h"

// What a viewer shows of the GIF: each frame drawn over the one before
// (disposal "do not dispose"), its transparent pixels leaving what was there.
inline std::vector<std::vector<Rgb>> composedGifFrames(const GifFileType& gif) {
    // The canvas has the size of the whole GIF and lasts through all frames; what no frame has
    // drawn stays black.
    std::vector<Rgb> canvas(static_cast<std::size_t>(gif.SWidth) * gif.SHeight, Rgb{0, 0, 0});
    std::vector<std::vector<Rgb>> shown;
    for (int f = 0; f < gif.ImageCount; ++f) {
        const SavedImage& image = gif.SavedImages[f];
        GraphicsControlBlock control{};
        // A zeroed block would name colour 0 as transparent. This value matches no pixel, so a
        // frame without a control block is drawn in full.
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(const_cast<GifFileType*>(&gif), f, &control);
        // A frame's own colour table goes before the one shared by the file.
        const ColorMapObject* map =
            image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif.SColorMap;
        const GifImageDesc& area = image.ImageDesc;
        for (int y = 0; y < area.Height; ++y) {
            for (int x = 0; x < area.Width; ++x) {
                const int value = image.RasterBits[static_cast<std::size_t>(y) * area.Width + x];
                if (value == control.TransparentColor) {
                    continue;
                }
                const GifColorType& colour = map->Colors[value];
                // The raster's rows are area.Width long, the canvas's SWidth. With Left 10, Top 2
                // and SWidth 1024, pixel x 3, y 1 lands at 3 * 1024 + 13 = 3085.
                canvas[static_cast<std::size_t>(area.Top + y) * gif.SWidth + area.Left + x] =
                    Rgb{colour.Red, colour.Green, colour.Blue};
            }
        }
        // A copy is stored, as the next frame goes on drawing on the same canvas.
        shown.push_back(canvas);
    }
    return shown;
}

// Colours are compared, not indices, because a GIF's table may order them differently from
// kPalette. shown must hold at least as many pixels as picture.
inline bool sameColours(const std::vector<Rgb>& shown, const Surface& picture) {
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Rgb& expected = kPalette[picture.pixels[i]];
        if (shown[i].r != expected.r || shown[i].g != expected.g || shown[i].b != expected.b) {
            return false;
        }
    }
    return true;
}

// A file that can't be opened gives an empty vector, not an error.
inline std::vector<char> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// A CSV table's rows of numbers, after its header line, which must be header
// (a '#' line before it is skipped).
inline std::vector<std::vector<double>> csvRows(const std::string& table,
                                                const std::string& header) {
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line) && !line.empty() && line[0] == '#') {
    }
    // A wrong header is recorded as a failure, but the rows are still read and returned.
    EXPECT_EQ(line, header);
    std::vector<std::vector<double>> rows;
    while (std::getline(lines, line)) {
        std::vector<double> row;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) {
            // A cell that isn't a number counts as 0, so "1,,3" gives 1, 0, 3.
            row.push_back(std::strtod(cell.c_str(), nullptr));
        }
        rows.push_back(row);
    }
    return rows;
}
