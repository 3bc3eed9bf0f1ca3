#include "files/gif_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "files/byte_runs.h"
#include "files/file_bytes.h"
#include "files/gif_lzw.h"

namespace {

constexpr int kMinimumCodeSize = 2;   // bits; GIF's LZW starts no smaller
constexpr int kColourResolution = 7;  // 8 bits per primary, less one
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kGraphicControl = 0xF9;
constexpr std::uint8_t kApplication = 0xFF;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint8_t kDoNotDispose = 1 << 2;  // in the graphic control's packed byte
constexpr std::uint8_t kHasTransparency = 1;
constexpr int kNoSlot = -1;
constexpr std::size_t kDelayAt = 4;  // in a frame's bytes: after the extension's introducer, label,
                                     // size and packed byte

struct Rectangle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

void putWord(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

int bitsFor(int largestValue) {
    int bits = kMinimumCodeSize;
    while ((1 << bits) <= largestValue) {
        ++bits;
    }
    return bits;
}

// The smallest rectangle that holds every pixel that differs; nothing when
// the pictures are the same. Rows are compared two pixels a byte; within a
// byte that differs, its halves tell which of its pixels do.
std::optional<Rectangle> changedRectangle(const PackedPicture& previous,
                                          const PackedPicture& picture) {
    constexpr std::uint8_t kLeftHalf = 0xF0;
    constexpr std::uint8_t kRightHalf = 0x0F;
    const std::size_t bytes = packedRowBytes(picture.width);
    std::vector<std::uint8_t> a(bytes);
    std::vector<std::uint8_t> b(bytes);
    int left = picture.width;
    int right = -1;
    int top = picture.height;
    int bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        if (sameRow(previous, picture, y)) {
            continue;
        }
        rowBytes(previous, y, a.data());
        rowBytes(picture, y, b.data());
        top = std::min(top, y);
        bottom = y;
        // Only a difference in the bytes that hold the columns found so far,
        // or beyond them, can widen them.
        const std::size_t leftEnd = std::min(bytes, static_cast<std::size_t>(left) / 2 + 1);
        const std::size_t first = static_cast<std::size_t>(
            std::mismatch(a.begin(), a.begin() + leftEnd, b.begin()).first - a.begin());
        if (first < leftEnd) {
            const int x =
                2 * static_cast<int>(first) + (((a[first] ^ b[first]) & kLeftHalf) != 0 ? 0 : 1);
            left = std::min(left, x);
        }
        const std::size_t rightStart = right < 0 ? 0 : static_cast<std::size_t>(right) / 2;
        for (std::size_t i = bytes; i-- > rightStart;) {
            if (a[i] != b[i]) {
                const int x = 2 * static_cast<int>(i) + (((a[i] ^ b[i]) & kRightHalf) != 0 ? 1 : 0);
                right = std::max(right, x);
                break;
            }
        }
    }
    if (bottom < 0) {
        return std::nullopt;
    }
    return Rectangle{left, top, right - left + 1, bottom - top + 1};
}

// The transparent slot for a frame: the colour that none of its changed
// pixels has and most of its unchanged pixels have, so that those pixels and
// the transparent ones are a single value; else the table's free slot, if it
// has one; else kNoSlot, and the frame is stored opaque.
int transparentSlot(const GifColourTable& table,
                    const std::array<std::size_t, kPaletteSize>& changedOf,
                    const std::array<std::size_t, kPaletteSize>& unchangedOf) {
    int transparent = kNoSlot;
    for (int slot = 0; slot < table.used; ++slot) {
        if (changedOf[slot] == 0 &&
            (transparent == kNoSlot || unchangedOf[slot] > unchangedOf[transparent])) {
            transparent = slot;
        }
    }
    if (transparent == kNoSlot && table.used < tableEntries(table)) {
        transparent = table.used;
    }
    return transparent;
}

// Each unchanged pixel may be its own colour or the transparent value; this
// picks the values with the fewest changes from one pixel to the next, in the
// order LZW reads them, and among those the ones that are transparent latest
// in that order. Long runs make long LZW strings: on the demo's frames this
// comes out smaller than a search that lets LZW choose per string.
//
// pixels: each pixel's code, its own slot plus kFlexible where it may be
// transparent instead; replaced by the value chosen. In between, each byte
// also keeps the predecessors of the dynamic programming's two states, own
// and transparent, in its two top bits, so that one byte a pixel is all the
// work space there is.
constexpr std::uint8_t kFlexible = 0x10;  // above every slot
constexpr std::uint8_t kOwnSlot = kFlexible - 1;
constexpr int kStepShift = 5;  // where the predecessors' two bits sit

void chooseFewestChanges(std::vector<std::uint8_t>& pixels, std::uint8_t transparent) {
    const std::size_t count = pixels.size();
    std::uint8_t* code = pixels.data();
    // Above any real count of changes, and still far from overflowing once added to.
    constexpr std::uint32_t kImpossible = UINT32_MAX / 2;
    std::uint32_t ownCost = 0;
    std::uint32_t clearCost = (code[0] & kFlexible) != 0 ? 0 : kImpossible;
    std::uint8_t beforeCode = code[0];
    for (std::size_t i = 1; i < count; ++i) {
        const std::uint8_t here = code[i];
        const std::uint8_t before = beforeCode & kOwnSlot;
        const std::uint8_t own = here & kOwnSlot;
        const std::uint32_t ownFromOwn = ownCost + (before != own ? 1 : 0);
        const std::uint32_t ownFromClear = clearCost + (own != transparent ? 1 : 0);
        const std::uint32_t clearFromOwn = ownCost + (before != transparent ? 1 : 0);
        const std::uint32_t clearFromClear = clearCost;
        // Bit 0: own came from transparent; bit 1: transparent did. Ties go to transparent.
        const auto bits = static_cast<std::uint8_t>((ownFromClear <= ownFromOwn ? 1 : 0) |
                                                    (clearFromClear <= clearFromOwn ? 2 : 0));
        const std::uint32_t nextOwn = std::min(ownFromOwn, ownFromClear);
        const std::uint32_t nextClear =
            (here & kFlexible) != 0 ? std::min(clearFromOwn, clearFromClear) : kImpossible;
        const auto stepped = static_cast<std::uint8_t>(bits << kStepShift | own);
        code[i] = stepped;
        if (here == beforeCode && nextOwn == ownCost && nextClear == clearCost) {
            // A fixed point: every pixel that repeats this one steps the same way.
            const std::size_t repeats = runLength(code + i + 1, count - i - 1, here);
            std::memset(code + i + 1, stepped, repeats);
            i += repeats;
        }
        ownCost = nextOwn;
        clearCost = nextClear;
        beforeCode = here;
    }
    int state = clearCost <= ownCost ? 1 : 0;
    for (std::size_t i = count; i-- > 1;) {
        const std::uint8_t stepped = code[i];
        const int before = (stepped >> (kStepShift + state)) & 1;
        const std::uint8_t value = state == 1 ? transparent : stepped & kOwnSlot;
        if (before == state) {
            // A fixed point: the pixels before it that stepped the same way keep the state.
            const std::size_t repeats = runLengthBefore(code + i, i - 1, stepped);
            std::memset(code + i - repeats, value, repeats + 1);
            i -= repeats;
        } else {
            code[i] = value;
            state = before;
        }
    }
    code[0] = state == 1 ? transparent : code[0] & kOwnSlot;
}

}  // namespace

int tableEntries(const GifColourTable& table) {
    int entries = 2;
    while (entries < std::min(table.used + 1, kPaletteSize)) {
        entries *= 2;
    }
    return entries;
}

std::uint16_t coloursUsed(const PackedPicture& picture) {
    unsigned mask = 0;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t end = picture.rowStart[y + 1];
        for (std::uint32_t at = picture.rowStart[y]; at < end; at += 2) {
            const std::uint8_t pair = picture.runs[at + 1];
            mask |= 1u << (pair >> 4);
            // An odd width's last low half is no pixel.
            if (picture.width % 2 == 0 || at + 2 < end || picture.runs[at] > 1) {
                mask |= 1u << (pair & 0x0F);
            }
        }
    }
    return static_cast<std::uint16_t>(mask);
}

GifColourTable gifColourTable(std::uint16_t coloursUsed) {
    GifColourTable table;
    int slot = 0;
    for (const bool inUse : {true, false}) {
        for (int index = 0; index < kPaletteSize; ++index) {
            if (((coloursUsed >> index) & 1) == (inUse ? 1 : 0)) {
                table.slotOf[index] = static_cast<std::uint8_t>(slot);
                table.colourAt[slot] = static_cast<std::uint8_t>(index);
                ++slot;
            }
        }
        if (inUse) {
            table.used = slot;
        }
    }
    return table;
}

GifFrame encodeGifFrame(const GifColourTable& table, const PackedPicture* previous,
                        const PackedPicture& picture, int delayCentiseconds,
                        std::vector<std::uint8_t>& scratch) {
    Rectangle area{0, 0, picture.width, picture.height};
    if (previous != nullptr) {
        // A frame equal to the one before still takes its time: one pixel, unchanged.
        area = changedRectangle(*previous, picture).value_or(Rectangle{0, 0, 1, 1});
    }
    const std::size_t count = static_cast<std::size_t>(area.width) * area.height;
    const std::size_t width = static_cast<std::size_t>(area.width);
    // One byte a pixel: its slot, then its code, then the value stored.
    std::vector<std::uint8_t>& slots = scratch;
    slots.resize(count);
    std::array<std::size_t, kPaletteSize> changedOf{};
    std::array<std::size_t, kPaletteSize> unchangedOf{};
    const std::array<std::uint8_t, kPaletteSize> lut = table.slotOf;
    // The rectangle a span at a time (packed_picture.h), each two values that
    // alternate from column to column: its even columns' and its odd columns'.
    const auto eachSpan = [&](const auto& fill) {
        for (int y = 0; y < area.height; ++y) {
            std::uint8_t* row = &slots[static_cast<std::size_t>(y) * width];
            forEachSpan(picture, previous, area.top + y, area.left, area.left + area.width,
                        [&](int from, int to, std::uint8_t pair, std::uint8_t before) {
                            const int high = pair >> 4;
                            const int low = pair & 0x0F;
                            const bool highSame = previous != nullptr && (before >> 4) == high;
                            const bool lowSame = previous != nullptr && (before & 0x0F) == low;
                            fill(row + (from - area.left), from, to, lut[high], highSame, lut[low],
                                 lowSame);
                        });
        }
    };
    // Fills the columns from ... to - 1 at out with even, odd, even, ... as
    // their parities say.
    const auto alternate = [](std::uint8_t* out, int from, int to, std::uint8_t even,
                              std::uint8_t odd) {
        if (even == odd) {
            std::memset(out, even, static_cast<std::size_t>(to - from));
            return;
        }
        for (int x = from; x < to; ++x) {
            out[x - from] = x % 2 == 0 ? even : odd;
        }
    };
    eachSpan([&](std::uint8_t*, int from, int to, std::uint8_t evenSlot, bool evenSame,
                 std::uint8_t oddSlot, bool oddSame) {
        const std::size_t odd = static_cast<std::size_t>(to / 2 - from / 2);  // odd columns
        const std::size_t even = static_cast<std::size_t>(to - from) - odd;
        (evenSame ? unchangedOf : changedOf)[evenSlot] += even;
        (oddSame ? unchangedOf : changedOf)[oddSlot] += odd;
    });
    const int transparent =
        previous != nullptr ? transparentSlot(table, changedOf, unchangedOf) : kNoSlot;
    // Both encodings of the rectangle, with transparent pixels and opaque;
    // the smaller is kept, the opaque one when they tie. On the demo's frames
    // it is always the first, so the opaque one is given up as soon as it is
    // the longer.
    const auto compress = [&slots](std::size_t mostBytes) {
        const std::uint8_t largest = *std::max_element(slots.begin(), slots.end());
        return compressGifPixels(slots, bitsFor(largest), mostBytes);
    };
    const auto fillSlots = [&] {
        eachSpan([&](std::uint8_t* out, int from, int to, std::uint8_t evenSlot, bool,
                     std::uint8_t oddSlot, bool) { alternate(out, from, to, evenSlot, oddSlot); });
    };
    std::vector<std::uint8_t> pixels;
    int transparentSlotUsed = kNoSlot;
    if (transparent != kNoSlot) {
        // Each unchanged pixel that is not already the transparent slot may become it.
        const auto clear = static_cast<std::uint8_t>(transparent);
        const auto code = [clear](std::uint8_t slot, bool same) {
            return static_cast<std::uint8_t>(slot | (same && slot != clear ? kFlexible : 0));
        };
        eachSpan([&](std::uint8_t* out, int from, int to, std::uint8_t evenSlot, bool evenSame,
                     std::uint8_t oddSlot, bool oddSame) {
            alternate(out, from, to, code(evenSlot, evenSame), code(oddSlot, oddSame));
        });
        chooseFewestChanges(slots, clear);
        std::vector<std::uint8_t> clearer = compress(SIZE_MAX);
        fillSlots();
        pixels = compress(clearer.size());
        if (pixels.empty()) {
            pixels = std::move(clearer);
            transparentSlotUsed = transparent;
        }
    } else {
        fillSlots();
        pixels = compress(SIZE_MAX);
    }

    std::vector<std::uint8_t> out{kExtension, kGraphicControl, 4};
    out.push_back(kDoNotDispose | (transparentSlotUsed != kNoSlot ? kHasTransparency : 0));
    putWord(out, delayCentiseconds);  // at kDelayAt
    out.push_back(
        static_cast<std::uint8_t>(transparentSlotUsed != kNoSlot ? transparentSlotUsed : 0));
    out.push_back(0);
    out.push_back(kImageSeparator);
    putWord(out, area.left);
    putWord(out, area.top);
    putWord(out, area.width);
    putWord(out, area.height);
    out.push_back(0);  // no colour table of its own, not interlaced
    out.insert(out.end(), pixels.begin(), pixels.end());
    return GifFrame{std::move(out)};
}

void setGifFrameDelay(GifFrame& frame, int delayCentiseconds) {
    frame.bytes[kDelayAt] = static_cast<std::uint8_t>(delayCentiseconds & 0xFF);
    frame.bytes[kDelayAt + 1] = static_cast<std::uint8_t>((delayCentiseconds >> 8) & 0xFF);
}

bool writeGif(const std::string& path, int width, int height, const GifColourTable& table,
              const std::vector<GifFrame>& frames, FileFailure& failure, const Palette& palette) {
    const int entries = tableEntries(table);
    int sizeField = 0;  // the table holds 2^(sizeField + 1) entries
    while ((2 << sizeField) < entries) {
        ++sizeField;
    }
    std::vector<std::uint8_t> file{'G', 'I', 'F', '8', '9', 'a'};
    putWord(file, width);
    putWord(file, height);
    file.push_back(static_cast<std::uint8_t>(0x80 | (kColourResolution << 4) | sizeField));
    file.push_back(0);  // background: slot 0
    file.push_back(0);  // square pixels
    for (int slot = 0; slot < entries; ++slot) {
        const Rgb& colour = palette[table.colourAt[slot]];
        file.insert(file.end(), {colour.r, colour.g, colour.b});
    }
    // The application extension that viewers read as "repeat forever" (count 0).
    file.insert(file.end(), {kExtension, kApplication, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E',
                             '2', '.', '0', 3, 1, 0, 0, 0});
    for (const GifFrame& frame : frames) {
        file.insert(file.end(), frame.bytes.begin(), frame.bytes.end());
    }
    file.push_back(kTrailer);
    return writeFileBytes(path, file, failure);
}
