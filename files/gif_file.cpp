#include "files/gif_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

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
// the pictures are the same.
std::optional<Rectangle> changedRectangle(const Surface& previous, const Surface& picture) {
    const int width = picture.width;
    int left = width;
    int right = -1;
    int top = picture.height;
    int bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* a = &previous.pixels[static_cast<std::size_t>(y) * width];
        const std::uint8_t* b = &picture.pixels[static_cast<std::size_t>(y) * width];
        if (std::memcmp(a, b, static_cast<std::size_t>(width)) == 0) {
            continue;
        }
        top = std::min(top, y);
        bottom = y;
        // Only a difference outside the columns found so far can widen them.
        left = static_cast<int>(std::mismatch(a, a + left, b).first - a);
        for (int x = width - 1; x > right; --x) {
            if (a[x] != b[x]) {
                right = x;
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

// How many of the count bytes from run on equal value, before the first that
// does not; eight at a time.
std::size_t runLength(const std::uint8_t* run, std::size_t count, std::uint8_t value) {
    constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
    const std::uint64_t repeated = kEveryByte * value;
    std::size_t n = 0;
    for (; n + 8 <= count; n += 8) {
        std::uint64_t word;
        std::memcpy(&word, run + n, 8);
        const std::uint64_t differs = word ^ repeated;
        if (differs != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(differs)
                                                                       : std::countl_zero(differs);
            return n + static_cast<std::size_t>(bit / 8);
        }
    }
    while (n < count && run[n] == value) {
        ++n;
    }
    return n;
}

// Each unchanged pixel may be its own colour or the transparent value; this
// picks the values with the fewest changes from one pixel to the next, in the
// order LZW reads them, and among those the ones that are transparent latest
// in that order. Long runs make long LZW strings: on the demo's frames this
// comes out smaller than a search that lets LZW choose per string.
//
// values: each pixel's own slot, replaced by the value chosen. work: each
// pixel's slot, plus kFlexible where it may be transparent instead; used up
// as the work space of the dynamic programming over two states per pixel, own
// and transparent, where it keeps the predecessor of each state in two bits.
constexpr std::uint8_t kFlexible = 0x10;  // above every slot

void chooseFewestChanges(std::vector<std::uint8_t>& values, std::vector<std::uint8_t>& work,
                         std::uint8_t transparent) {
    const std::size_t count = values.size();
    // Above any real count of changes, and still far from overflowing once added to.
    constexpr std::uint32_t kImpossible = UINT32_MAX / 2;
    std::uint32_t ownCost = 0;
    std::uint32_t clearCost = (work[0] & kFlexible) != 0 ? 0 : kImpossible;
    std::uint8_t beforeCode = work[0];
    for (std::size_t i = 1; i < count; ++i) {
        const std::uint8_t code = work[i];
        const std::uint8_t before = beforeCode & (kFlexible - 1);
        const std::uint8_t own = code & (kFlexible - 1);
        const std::uint32_t ownFromOwn = ownCost + (before != own ? 1 : 0);
        const std::uint32_t ownFromClear = clearCost + (own != transparent ? 1 : 0);
        const std::uint32_t clearFromOwn = ownCost + (before != transparent ? 1 : 0);
        const std::uint32_t clearFromClear = clearCost;
        // Bit 0: own came from transparent; bit 1: transparent did. Ties go to transparent.
        const auto bits = static_cast<std::uint8_t>((ownFromClear <= ownFromOwn ? 1 : 0) |
                                                    (clearFromClear <= clearFromOwn ? 2 : 0));
        const std::uint32_t nextOwn = std::min(ownFromOwn, ownFromClear);
        const std::uint32_t nextClear =
            (code & kFlexible) != 0 ? std::min(clearFromOwn, clearFromClear) : kImpossible;
        work[i] = bits;
        if (code == beforeCode && nextOwn == ownCost && nextClear == clearCost) {
            // A fixed point: every pixel that repeats this one steps the same way.
            const std::size_t repeats = runLength(work.data() + i + 1, count - i - 1, code);
            std::memset(work.data() + i + 1, bits, repeats);
            i += repeats;
        }
        ownCost = nextOwn;
        clearCost = nextClear;
        beforeCode = code;
    }
    int state = clearCost <= ownCost ? 1 : 0;
    for (std::size_t i = count; i-- > 1;) {
        const int before = (work[i] >> state) & 1;
        if (state == 1) {
            values[i] = transparent;
        }
        state = before;
    }
    if (state == 1) {
        values[0] = transparent;
    }
}

}  // namespace

int tableEntries(const GifColourTable& table) {
    int entries = 2;
    while (entries < std::min(table.used + 1, kPaletteSize)) {
        entries *= 2;
    }
    return entries;
}

std::uint16_t coloursUsed(const Surface& picture) {
    std::array<bool, kPaletteSize> seen{};
    for (const std::uint8_t index : picture.pixels) {
        seen[index % kPaletteSize] = true;
    }
    std::uint16_t mask = 0;
    for (int i = 0; i < kPaletteSize; ++i) {
        mask = static_cast<std::uint16_t>(mask | (seen[i] ? 1u << i : 0u));
    }
    return mask;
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

GifFrame encodeGifFrame(const GifColourTable& table, const Surface* previous,
                        const Surface& picture, int delayCentiseconds) {
    Rectangle area{0, 0, picture.width, picture.height};
    if (previous != nullptr) {
        // A frame equal to the one before still takes its time: one pixel, unchanged.
        area = changedRectangle(*previous, picture).value_or(Rectangle{0, 0, 1, 1});
    }
    const std::size_t count = static_cast<std::size_t>(area.width) * area.height;
    const std::size_t width = static_cast<std::size_t>(area.width);
    std::vector<std::uint8_t> slots(count);
    std::vector<std::uint8_t> unchanged(count, 0);
    std::array<std::size_t, kPaletteSize> changedOf{};
    std::array<std::size_t, kPaletteSize> unchangedOf{};
    const int entries = tableEntries(table);
    const std::array<std::uint8_t, kPaletteSize> lut = table.slotOf;  // a local, as below
    for (int y = 0; y < area.height; ++y) {
        const std::size_t at = static_cast<std::size_t>(area.top + y) * picture.width + area.left;
        const std::uint8_t* pixel = &picture.pixels[at];
        std::uint8_t* slot = &slots[static_cast<std::size_t>(y) * width];
        std::uint8_t* same = &unchanged[static_cast<std::size_t>(y) * width];
        for (std::size_t x = 0; x < width; ++x) {
            slot[x] = lut[pixel[x] % kPaletteSize];
        }
        if (previous != nullptr) {
            const std::uint8_t* before = &previous->pixels[at];
            for (std::size_t x = 0; x < width; ++x) {
                same[x] = before[x] == pixel[x] ? 1 : 0;
            }
        }
        // A pass a colour, which the compiler makes many pixels at a time.
        for (int c = 0; c < entries; ++c) {
            const std::uint8_t colour = static_cast<std::uint8_t>(c);
            std::uint32_t sameCount = 0;
            std::uint32_t all = 0;
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint8_t is = slot[x] == colour ? 1 : 0;
                all += is;
                sameCount += is & same[x];
            }
            unchangedOf[c] += sameCount;
            changedOf[c] += all - sameCount;
        }
    }
    const int transparent =
        previous != nullptr ? transparentSlot(table, changedOf, unchangedOf) : kNoSlot;
    // Both encodings of the rectangle, opaque and with transparent pixels;
    // the smaller is kept. On the demo's frames that is always the second.
    const auto compress = [](const std::vector<std::uint8_t>& values) {
        return compressGifPixels(values, bitsFor(*std::max_element(values.begin(), values.end())));
    };
    std::vector<std::uint8_t> pixels = compress(slots);
    int transparentSlotUsed = kNoSlot;
    if (transparent != kNoSlot) {
        // Plain locals, so that the compiler need not fear that the stores
        // below change them, and can make the loop many pixels at a time.
        const auto clear = static_cast<std::uint8_t>(transparent);
        std::uint8_t* work = unchanged.data();
        const std::uint8_t* own = slots.data();
        for (std::size_t k = 0; k < count; ++k) {
            work[k] = static_cast<std::uint8_t>(
                own[k] | (((work[k] != 0) & (own[k] != clear)) != 0 ? kFlexible : 0));
        }
        chooseFewestChanges(slots, unchanged, clear);
        std::vector<std::uint8_t> clearer = compress(slots);
        if (clearer.size() < pixels.size()) {
            pixels = std::move(clearer);
            transparentSlotUsed = transparent;
        }
    }

    std::vector<std::uint8_t> out{kExtension, kGraphicControl, 4};
    out.push_back(kDoNotDispose | (transparentSlotUsed != kNoSlot ? kHasTransparency : 0));
    putWord(out, delayCentiseconds);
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

bool writeGif(const std::string& path, int width, int height, const GifColourTable& table,
              const std::vector<GifFrame>& frames, std::string& error) {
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
        const Rgb& colour = kPalette[table.colourAt[slot]];
        file.insert(file.end(), {colour.r, colour.g, colour.b});
    }
    // The application extension that viewers read as "repeat forever" (count 0).
    file.insert(file.end(), {kExtension, kApplication, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E',
                             '2', '.', '0', 3, 1, 0, 0, 0});
    for (const GifFrame& frame : frames) {
        file.insert(file.end(), frame.bytes.begin(), frame.bytes.end());
    }
    file.push_back(kTrailer);
    return writeFileBytes(path, file, error);
}
