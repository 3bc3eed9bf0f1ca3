// Saving in the browser: each file is offered as a download named name. A
// picture's scanlines are packed here; the page compresses them with the
// browser's own deflate and puts the PNG together (web_window.js), since
// libpng is not to be had in the browser.
#include <cerrno>
#include <cstdint>
#include <vector>

#include "files/saved_file.h"
#include "raster/palette.h"

extern "C" int pageDownloadPng(const char* name, const std::uint8_t* rows, int rowsLength,
                               int width, int height, const std::uint8_t* palette, int colours);
extern "C" void pageDownloadText(const char* name, const char* text, const char* type);

namespace {

constexpr int kPixelsPerByte = 2;  // 4 bits per pixel
constexpr std::uint8_t kFilterNone = 0;

// Each row: its filter byte, then two pixels to a byte, the left one high.
std::vector<std::uint8_t> packedRows(const Surface& picture) {
    const int rowBytes = (picture.width + kPixelsPerByte - 1) / kPixelsPerByte;
    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(picture.height) * (rowBytes + 1));
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(kFilterNone);
        for (int x = 0; x < picture.width; x += kPixelsPerByte) {
            const std::uint8_t left = pixelAt(picture, x, y);
            const std::uint8_t right = x + 1 < picture.width ? pixelAt(picture, x + 1, y) : 0;
            rows.push_back(static_cast<std::uint8_t>(left << 4 | right));
        }
    }
    return rows;
}

}  // namespace

bool savePictureFile(const std::string& name, const Surface& picture, std::string& where,
                     FileFailure& failure) {
    std::uint8_t palette[kPaletteSize * 3];
    for (int i = 0; i < kPaletteSize; ++i) {
        palette[3 * i] = kPalette[i].r;
        palette[3 * i + 1] = kPalette[i].g;
        palette[3 * i + 2] = kPalette[i].b;
    }
    const std::vector<std::uint8_t> rows = packedRows(picture);
    if (pageDownloadPng(name.c_str(), rows.data(), static_cast<int>(rows.size()), picture.width,
                        picture.height, palette, kPaletteSize) == 0) {
        failure = {name, ENOTSUP};  // a browser without CompressionStream
        return false;
    }
    where = name;
    return true;
}

bool saveTextFile(const std::string& name, const std::string& text, std::string& where,
                  FileFailure&) {
    pageDownloadText(name.c_str(), text.c_str(), "text/csv");
    where = name;
    return true;
}
