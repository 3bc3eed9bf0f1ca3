/*
 * Converts a surface of palette indices to an indexed PNG and back through libpng. Writing encodes
 * the whole picture into memory and touches the file only once that has succeeded. One Encoding is
 * both the I/O and the error pointer of libpng's callbacks: bytes collect through it, and on an
 * error the message is kept there before the jump back into encodeRows, whose false result leads
 * to the common cleanup. Reading lets libpng expand the file to RGB and then looks up each pixel's
 * colour in kPalette.
 */
#include "gfx/png_file.h"

#include <png.h>

#include <csetjmp>
#include <vector>

#include "gfx/file_bytes.h"
#include "gfx/palette.h"

namespace {

constexpr int kBitsPerPixel = 4;  // 16 colours
constexpr int kZlibLevel = 9;

std::string failure(const std::string& path, const std::string& what) {
    return path + ": " + what;
}

struct Encoding {
    std::vector<std::uint8_t>* bytes;
    std::string message;  // libpng's, when it gives up
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* encoding = static_cast<Encoding*>(png_get_io_ptr(png));
    encoding->bytes->insert(encoding->bytes->end(), data, data + length);
}

// Memory needs no flushing, but a null pointer here would make libpng install its own flush, which
// takes the I/O pointer for a FILE*.
void noFlush(png_structp) {}

// libpng requires that an error handler does not return, hence the jump. The text is copied first,
// since it may sit in a buffer that the jump discards.
void keepMessage(png_structp png, png_const_charp message) {
    static_cast<Encoding*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}

// Only plain values live in this frame: libpng leaves it by longjmp on error.
bool encodeRows(png_structp png, png_infop info, const Surface& surface, const png_color* palette,
                Encoding& encoding) {
    // Returns 0 when first called and 1 after keepMessage's jump. It has to come before the libpng
    // calls below, so that their errors have a place to land.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(png, &encoding, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.width),
                 static_cast<png_uint_32>(surface.height), kBitsPerPixel, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, kPaletteSize);
    // Palette indices are labels, not amounts, so differences between neighbours seldom compress
    // better than the indices themselves.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kZlibLevel);
    png_write_info(png, info);
    png_set_packing(png);  // one index a byte in, two a byte out
    for (int y = 0; y < surface.height; ++y) {
        // libpng takes rows as non-const pointers though it only reads them.
        png_write_row(png, const_cast<png_bytep>(
                               &surface.pixels[static_cast<std::size_t>(y) * surface.width]));
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

bool encodePalettePng(const Surface& surface, std::vector<std::uint8_t>& bytes,
                      std::string& error) {
    png_color palette[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i) {
        palette[i] = {kPalette[i].r, kPalette[i].g, kPalette[i].b};
    }
    bytes.clear();
    Encoding encoding{&bytes, ""};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, keepMessage, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    // Indices above 15 cannot be in a picture: every paint goes through paletteIndex.
    const bool ok = info != nullptr && encodeRows(png, info, surface, palette, encoding);
    // Runs on success and failure alike; a null info is passed on as no info at all.
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    // The message is empty when keepMessage was not reached, as when a create call returns null.
    if (!ok) {
        error = "cannot encode a PNG picture: " +
                (encoding.message.empty() ? std::string("out of memory") : encoding.message);
    }
    return ok;
}

bool writePalettePng(const std::string& path, const Surface& surface, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!encodePalettePng(surface, bytes, error)) {
        error = failure(path, error);
        return false;
    }
    return writeFileBytes(path, bytes, error);
}

bool readPalettePng(const std::string& path, Surface& surface, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        error = failure(path, image.message);
        return false;
    }
    // Has to be set before PNG_IMAGE_SIZE, which depends on it: 3 bytes a pixel, so 10 by 4 pixels
    // need 120 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        error = failure(path, image.message);
        png_image_free(&image);
        return false;
    }
    // From here on the surface is overwritten, so a colour outside the palette leaves it resized
    // and filled only up to that pixel.
    resizeSurface(surface, static_cast<int>(image.width), static_cast<int>(image.height));
    for (std::size_t i = 0; i < surface.pixels.size(); ++i) {
        const png_byte* pixel = &rgb[3 * i];
        // The first equal colour wins; index reaches kPaletteSize only when none matches.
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
