#include "files/png_file.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <vector>

#include "files/file_bytes.h"
#include "raster/palette.h"

namespace {

constexpr int kBitsPerPixel = 4;  // 16 colours, two pixels a byte, as packed_picture.h
constexpr std::uint8_t kColourTypePalette = 3;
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

constexpr std::size_t kOutputStep = 16 * 1024;  // bytes the file grows by while zlib writes
constexpr int kRowsPerChunk = 32;               // rows unpacked for zlib at a time
constexpr std::uint8_t kNoFilter = 0;           // the filter byte that starts each row

// Appends the zlib stream of the picture's rows, each a filter byte and its
// pixels, to out. The rows go to zlib a few at a time and its output straight
// into out, so that encoding holds little beyond zlib's own state (about
// 256 KiB); zlib's output does not depend on how its input is split.
bool deflateRows(const PackedPicture& picture, std::vector<std::uint8_t>& out) {
    z_stream stream{};
    if (deflateInit2(&stream, kZlibLevel, Z_DEFLATED, kZlibWindowBits, kZlibMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return false;
    }
    deflateTune(&stream, kZlibGoodLength, kZlibLazyLength, kZlibNiceLength, kZlibChainLength);
    const std::size_t rowBytesWithFilter = packedRowBytes(picture.width) + 1;
    std::vector<std::uint8_t> rows;
    std::size_t written = out.size();
    int result = Z_OK;
    for (int first = 0; first < picture.height && result == Z_OK; first += kRowsPerChunk) {
        const int count = std::min(kRowsPerChunk, picture.height - first);
        rows.resize(rowBytesWithFilter * static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            std::uint8_t* row = &rows[rowBytesWithFilter * static_cast<std::size_t>(i)];
            row[0] = kNoFilter;
            rowBytes(picture, first + i, row + 1);
        }
        const int flush = first + count == picture.height ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = rows.data();
        stream.avail_in = static_cast<uInt>(rows.size());
        do {
            if (written == out.size()) {
                out.resize(out.size() + kOutputStep);
            }
            stream.next_out = out.data() + written;
            stream.avail_out = static_cast<uInt>(out.size() - written);
            result = deflate(&stream, flush);
            written = out.size() - stream.avail_out;
        } while (result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0));
        // A call after the output filled up exactly, with every row taken and
        // nothing pending: zlib reports that it could make no progress.
        if (result == Z_BUF_ERROR && flush == Z_NO_FLUSH && stream.avail_in == 0) {
            result = Z_OK;
        }
    }
    out.resize(written);
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

}  // namespace

bool encodePackedPng(const PackedPicture& picture, std::vector<std::uint8_t>& bytes,
                     FileFailure& failure, const Palette& colours) {
    bytes.clear();
    if (picture.width <= 0 || picture.height <= 0) {
        failure = {"", EINVAL};
        return false;
    }
    std::vector<std::uint8_t> header;
    putWord32(header, static_cast<std::uint32_t>(picture.width));
    putWord32(header, static_cast<std::uint32_t>(picture.height));
    // Bit depth, colour type; compression, filter method, interlace: all 0.
    header.insert(header.end(), {kBitsPerPixel, kColourTypePalette, 0, 0, 0});
    std::vector<std::uint8_t> palette;
    for (const Rgb& colour : colours) {
        palette.insert(palette.end(), {colour.r, colour.g, colour.b});
    }
    bytes.assign(std::begin(kSignature), std::end(kSignature));
    putChunk(bytes, "IHDR", header.data(), header.size());
    putChunk(bytes, "PLTE", palette.data(), palette.size());

    // The image data chunk, its data written in place; its length and CRC
    // once it is complete.
    const std::size_t lengthAt = bytes.size();
    putWord32(bytes, 0);
    bytes.insert(bytes.end(), {'I', 'D', 'A', 'T'});
    if (!deflateRows(picture, bytes)) {
        bytes.clear();
        failure = {"", ENOMEM};  // zlib fails only for its memory, on rows it made itself
        return false;
    }
    const std::size_t length = bytes.size() - lengthAt - 8;
    for (int i = 0; i < 4; ++i) {
        bytes[lengthAt + i] = static_cast<std::uint8_t>((length >> (24 - 8 * i)) & 0xFF);
    }
    const uLong crc = crc32(0L, &bytes[lengthAt + 4], static_cast<uInt>(length + 4));
    putWord32(bytes, static_cast<std::uint32_t>(crc));
    putChunk(bytes, "IEND", nullptr, 0);
    bytes.shrink_to_fit();  // grown in steps while zlib wrote
    return true;
}

bool encodePalettePng(const Surface& surface, std::vector<std::uint8_t>& bytes,
                      FileFailure& failure, const Palette& palette) {
    PackedPicture packed;
    packPicture(surface, packed);
    return encodePackedPng(packed, bytes, failure, palette);
}

bool writePalettePng(const std::string& path, const Surface& surface, FileFailure& failure,
                     const Palette& palette) {
    std::vector<std::uint8_t> bytes;
    if (!encodePalettePng(surface, bytes, failure, palette)) {
        failure.path = path;
        return false;
    }
    return writeFileBytes(path, bytes, failure);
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
