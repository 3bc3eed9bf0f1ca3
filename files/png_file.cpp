#include "files/png_file.h"

#include <png.h>
#include <zlib.h>

#include <iterator>
#include <vector>

#include "files/file_bytes.h"
#include "raster/palette.h"

namespace {

constexpr int kBitsPerPixel = 4;  // 16 colours, two pixels a byte, the left one high
constexpr std::uint8_t kColourTypePalette = 3;
constexpr std::uint8_t kNoFilter = 0;  // the filter byte that starts each row
constexpr int kZlibLevel = 9;
constexpr int kZlibWindowBits = 15;  // 32 KiB, the most a PNG's zlib stream may use
constexpr int kZlibMemoryLevel = 8;
// zlib's level 9 search, but over at most 1024 earlier strings (level 9
// itself: 4096), and never cut short for a good match. These pictures are
// mostly runs of one colour, so most strings have a long chain of equal
// hashes behind them. Measured on the demo's frames: 1.2 % larger in all than
// level 9 makes them (2.0 % at most a frame), in half its time.
constexpr int kZlibGoodLength = 258;
constexpr int kZlibLazyLength = 258;
constexpr int kZlibNiceLength = 258;
constexpr int kZlibChainLength = 1024;
constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::string failure(const std::string& path, const std::string& what) {
    return path + ": " + what;
}

void putWord32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }
}

// A chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
              std::size_t length) {
    putWord32(out, static_cast<std::uint32_t>(length));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + length);
    const uLong crc = crc32(0L, &out[typeAt], static_cast<uInt>(length + 4));
    putWord32(out, static_cast<std::uint32_t>(crc));
}

// The rows as the image data holds them: a filter byte, then the packed pixels.
std::vector<std::uint8_t> packedRows(const Surface& surface) {
    const std::size_t rowBytes = (static_cast<std::size_t>(surface.width) * kBitsPerPixel + 7) / 8;
    std::vector<std::uint8_t> rows((rowBytes + 1) * surface.height, 0);
    std::uint8_t* out = rows.data();
    for (int y = 0; y < surface.height; ++y) {
        const std::uint8_t* pixel = &surface.pixels[static_cast<std::size_t>(y) * surface.width];
        *out++ = kNoFilter;
        for (int x = 0; x < surface.width; x += 2) {
            const int right = x + 1 < surface.width ? pixel[x + 1] % kPaletteSize : 0;
            *out++ = static_cast<std::uint8_t>((pixel[x] % kPaletteSize) << 4 | right);
        }
    }
    return rows;
}

bool deflateRows(const std::vector<std::uint8_t>& rows, std::vector<std::uint8_t>& compressed,
                 std::string& error) {
    z_stream stream{};
    if (deflateInit2(&stream, kZlibLevel, Z_DEFLATED, kZlibWindowBits, kZlibMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        error = "out of memory";
        return false;
    }
    deflateTune(&stream, kZlibGoodLength, kZlibLazyLength, kZlibNiceLength, kZlibChainLength);
    compressed.resize(deflateBound(&stream, static_cast<uLong>(rows.size())));
    // zlib's interface takes non-const input though it only reads it.
    stream.next_in = const_cast<Bytef*>(rows.data());
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    const int result = deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    if (result != Z_STREAM_END) {
        error = stream.msg != nullptr ? stream.msg : "zlib stopped short";
    }
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

}  // namespace

bool encodePalettePng(const Surface& surface, std::vector<std::uint8_t>& bytes,
                      std::string& error) {
    bytes.clear();
    if (surface.width <= 0 || surface.height <= 0) {
        error = "cannot encode a PNG picture: it has no pixels";
        return false;
    }
    std::vector<std::uint8_t> compressed;
    std::string reason;
    if (!deflateRows(packedRows(surface), compressed, reason)) {
        error = "cannot encode a PNG picture: " + reason;
        return false;
    }
    std::vector<std::uint8_t> header;
    putWord32(header, static_cast<std::uint32_t>(surface.width));
    putWord32(header, static_cast<std::uint32_t>(surface.height));
    // Bit depth, colour type; compression, filter method, interlace: all 0.
    header.insert(header.end(), {kBitsPerPixel, kColourTypePalette, 0, 0, 0});
    std::vector<std::uint8_t> palette;
    for (const Rgb& colour : kPalette) {
        palette.insert(palette.end(), {colour.r, colour.g, colour.b});
    }
    bytes.assign(std::begin(kSignature), std::end(kSignature));
    putChunk(bytes, "IHDR", header.data(), header.size());
    putChunk(bytes, "PLTE", palette.data(), palette.size());
    putChunk(bytes, "IDAT", compressed.data(), compressed.size());
    putChunk(bytes, "IEND", nullptr, 0);
    return true;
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
