#include "gfx/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "gfx/palette.h"

namespace {

std::string failure(const std::string& path, const std::string& what) {
    return path + ": " + what;
}

}  // namespace

bool writePalettePng(const std::string& path, const Surface& surface, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width);
    image.height = static_cast<png_uint_32>(surface.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = kPaletteSize;  // 16 entries: libpng packs 4 bits per pixel

    std::vector<png_byte> colormap;
    for (const Rgb& colour : kPalette) {
        colormap.insert(colormap.end(), {colour.r, colour.g, colour.b});
    }
    // Indices above 15 cannot be in a picture: every paint goes through paletteIndex.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = failure(path, std::strerror(errno));
        return false;
    }
    errno = 0;
    bool ok = png_image_write_to_stdio(&image, file, 0, surface.pixels.data(), surface.width,
                                       colormap.data()) != 0;
    if (!ok) {
        // libpng's message for a failed write is bare; errno says why.
        error = failure(path, image.message) +
                (errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : "");
    }
    // Data still buffered meets a full disk only here.
    if (std::fflush(file) != 0 || std::ferror(file) != 0) {
        if (ok) {
            error = failure(path, errno != 0 ? std::strerror(errno) : "write failed");
        }
        ok = false;
    }
    if (std::fclose(file) != 0 && ok) {
        error = failure(path, std::strerror(errno));
        ok = false;
    }
    return ok;
}

bool readPalettePng(const std::string& path, Surface& surface, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        error = failure(path, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        error = failure(path, image.message);
        png_image_free(&image);
        return false;
    }
    resizeSurface(surface, static_cast<int>(image.width), static_cast<int>(image.height));
    for (std::size_t i = 0; i < surface.pixels.size(); ++i) {
        const png_byte* pixel = &rgb[3 * i];
        int index = 0;
        while (index < kPaletteSize &&
               (kPalette[index].r != pixel[0] || kPalette[index].g != pixel[1] ||
                kPalette[index].b != pixel[2])) {
            ++index;
        }
        if (index == kPaletteSize) {
            error =
                failure(path, "pixel " + std::to_string(i) + " has a colour outside the palette");
            return false;
        }
        surface.pixels[i] = static_cast<std::uint8_t>(index);
    }
    return true;
}
