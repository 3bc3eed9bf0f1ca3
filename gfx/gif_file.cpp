#include "gfx/gif_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "gfx/file_bytes.h"
#include "gfx/gif_lzw.h"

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
    int left = picture.width;
    int right = -1;
    int top = picture.height;
    int bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* a = &previous.pixels[static_cast<std::size_t>(y) * picture.width];
        const std::uint8_t* b = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
        const auto first = std::mismatch(a, a + picture.width, b).first;
        if (first == a + picture.width) {
            continue;
        }
        int last = picture.width - 1;
        while (a[last] == b[last]) {
            --last;
        }
        left = std::min(left, static_cast<int>(first - a));
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (bottom < 0) {
        return std::nullopt;
    }
    return Rectangle{left, top, right - left + 1, bottom - top + 1};
}

// The transparent slot for a frame: the colour that none of its changed
// pixels has and most of its unchanged pixels have, so that those pixels and
// the transparent ones are a single value; else the table's free slot, if it
// has one; else none, and the frame is stored opaque.
std::optional<std::uint8_t> transparentSlot(const GifColourTable& table,
                                            const std::array<std::size_t, kPaletteSize>& changedOf,
                                            const std::array<std::size_t, kPaletteSize>& unchangedOf) {
    std::optional<std::uint8_t> transparent;
    for (int slot = 0; slot < table.used; ++slot) {
        if (changedOf[slot] == 0 && (!transparent || unchangedOf[slot] > unchangedOf[*transparent])) {
            transparent = static_cast<std::uint8_t>(slot);
        }
    }
    if (!transparent && table.used < tableEntries(table)) {
        transparent = static_cast<std::uint8_t>(table.used);
    }
    return transparent;
}

// Each unchanged pixel may be its own colour or the transparent value; this
// picks the values with the fewest changes from one pixel to the next, in the
// order LZW reads them, and among those the ones that are transparent latest
// in that order. Long runs make long LZW strings: on the demo's frames this
// comes out smaller than a search that lets LZW choose per string.
//
// slots: each pixel's own slot; flexible: whether it may be transparent
// instead. Dynamic programming over two states per pixel, own and
// transparent, with the predecessor of each state kept in two bits.
std::vector<std::uint8_t> fewestChanges(const std::vector<std::uint8_t>& slots,
                                        const std::vector<std::uint8_t>& flexible,
                                        std::uint8_t transparent) {
    const std::size_t count = slots.size();
    constexpr std::size_t kImpossible = SIZE_MAX / 2;
    // from[i] bit s: the state of pixel i - 1 on the best way to state s of pixel i.
    std::vector<std::uint8_t> from(count, 0);
    std::size_t ownCost = 0;
    std::size_t clearCost = flexible[0] ? 0 : kImpossible;
    for (std::size_t i = 1; i < count; ++i) {
        const std::uint8_t before = slots[i - 1];
        const std::uint8_t own = slots[i];
        // Into own: from own (a change unless equal), or from transparent.
        const std::size_t ownFromOwn = ownCost + (before != own ? 1 : 0);
        const std::size_t ownFromClear = clearCost + (own != transparent ? 1 : 0);
        const std::size_t nextOwn = std::min(ownFromOwn, ownFromClear);
        std::uint8_t bits = ownFromClear <= ownFromOwn ? 1 : 0;
        std::size_t nextClear = kImpossible;
        if (flexible[i]) {
            const std::size_t clearFromOwn = ownCost + (before != transparent ? 1 : 0);
            nextClear = std::min(clearFromOwn, clearCost);
            bits = static_cast<std::uint8_t>(bits | (clearCost <= clearFromOwn ? 2 : 0));
        }
        from[i] = bits;
        ownCost = nextOwn;
        clearCost = nextClear;
    }
    std::vector<std::uint8_t> values(count);
    int state = clearCost <= ownCost ? 1 : 0;
    for (std::size_t i = count; i-- > 0;) {
        values[i] = state == 1 ? transparent : slots[i];
        state = (from[i] >> state) & 1;
    }
    return values;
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
    std::vector<std::uint8_t> slots(count);
    std::vector<std::uint8_t> unchanged(count, 0);
    std::array<std::size_t, kPaletteSize> changedOf{};
    std::array<std::size_t, kPaletteSize> unchangedOf{};
    std::size_t i = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * picture.width;
        for (int x = area.left; x < area.left + area.width; ++x, ++i) {
            const std::uint8_t pixel = picture.pixels[row + x];
            slots[i] = table.slotOf[pixel % kPaletteSize];
            unchanged[i] = previous != nullptr && previous->pixels[row + x] == pixel ? 1 : 0;
            ++(unchanged[i] ? unchangedOf : changedOf)[slots[i]];
        }
    }
    const std::optional<std::uint8_t> transparent =
        previous != nullptr ? transparentSlot(table, changedOf, unchangedOf) : std::nullopt;
    if (transparent) {
        for (std::size_t k = 0; k < count; ++k) {
            unchanged[k] = unchanged[k] && slots[k] != *transparent ? 1 : 0;
        }
        slots = fewestChanges(slots, unchanged, *transparent);
    }
    const std::uint8_t largest = *std::max_element(slots.begin(), slots.end());

    std::vector<std::uint8_t> out{kExtension, kGraphicControl, 4};
    out.push_back(kDoNotDispose | (transparent ? kHasTransparency : 0));
    putWord(out, delayCentiseconds);
    out.push_back(transparent.value_or(0));
    out.push_back(0);
    out.push_back(kImageSeparator);
    putWord(out, area.left);
    putWord(out, area.top);
    putWord(out, area.width);
    putWord(out, area.height);
    out.push_back(0);  // no colour table of its own, not interlaced
    const std::vector<std::uint8_t> pixels = compressGifPixels(slots, bitsFor(largest));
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
