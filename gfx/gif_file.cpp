#include "gfx/gif_file.h"

#include <algorithm>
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

// One candidate: the graphic control extension, the image descriptor and the
// compressed pixels.
std::vector<std::uint8_t> encodeCandidate(const Rectangle& area,
                                          const std::vector<std::uint8_t>& values,
                                          const std::vector<std::uint8_t>& alternatives,
                                          int largestValue, std::optional<int> transparentSlot,
                                          int delayCentiseconds) {
    std::vector<std::uint8_t> out{kExtension, kGraphicControl, 4};
    out.push_back(kDoNotDispose | (transparentSlot ? kHasTransparency : 0));
    putWord(out, delayCentiseconds);
    out.push_back(static_cast<std::uint8_t>(transparentSlot.value_or(0)));
    out.push_back(0);
    out.push_back(kImageSeparator);
    putWord(out, area.left);
    putWord(out, area.top);
    putWord(out, area.width);
    putWord(out, area.height);
    out.push_back(0);  // no colour table of its own, not interlaced
    const std::vector<std::uint8_t> pixels =
        compressGifPixels(values, alternatives, bitsFor(largestValue));
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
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
    // The pixels' own slots, whether each changed, and how many of each.
    std::vector<std::uint8_t> slots;
    std::vector<bool> changed;
    slots.reserve(count);
    changed.reserve(count);
    std::array<std::size_t, kPaletteSize> changedOf{};
    std::array<std::size_t, kPaletteSize> unchangedOf{};
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * picture.width + x;
            const std::uint8_t slot = table.slotOf[picture.pixels[at] % kPaletteSize];
            const bool differs = previous == nullptr || previous->pixels[at] != picture.pixels[at];
            slots.push_back(slot);
            changed.push_back(differs);
            ++(differs ? changedOf : unchangedOf)[slot];
        }
    }
    int largest = 0;
    for (int slot = 0; slot < kPaletteSize; ++slot) {
        if (changedOf[slot] + unchangedOf[slot] > 0) {
            largest = slot;
        }
    }
    std::vector<std::uint8_t> best =
        encodeCandidate(area, slots, {}, largest, std::nullopt, delayCentiseconds);

    // The transparent slot: the colour that no changed pixel has and most
    // unchanged pixels have, so that those pixels and the transparent ones
    // are one value; else the table's free slot, if it has one.
    std::optional<std::uint8_t> transparent;
    if (previous != nullptr) {
        for (int slot = 0; slot < table.used; ++slot) {
            if (changedOf[slot] == 0 &&
                (!transparent || unchangedOf[slot] > unchangedOf[*transparent])) {
                transparent = static_cast<std::uint8_t>(slot);
            }
        }
        if (!transparent && table.used < tableEntries(table)) {
            transparent = static_cast<std::uint8_t>(table.used);
        }
    }
    if (transparent) {
        // The most common colour, the background, where a changed pixel most
        // often turns: erased dots merge into its runs if it stays itself.
        const auto background = static_cast<std::uint8_t>(
            std::max_element(unchangedOf.begin(), unchangedOf.end()) - unchangedOf.begin());
        // Two ways with the unchanged pixels: all transparent; or all but the
        // background's. Either way each may take the other value where that
        // makes the longer string.
        for (const bool keepBackground : {false, true}) {
            std::vector<std::uint8_t> values(count);
            std::vector<std::uint8_t> others(count, kNoAlternative);
            for (std::size_t i = 0; i < count; ++i) {
                const bool ownColour = changed[i] || slots[i] == *transparent ||
                                       (keepBackground && slots[i] == background);
                values[i] = ownColour ? slots[i] : *transparent;
                if (!changed[i] && slots[i] != *transparent) {
                    others[i] = ownColour ? *transparent : slots[i];
                }
            }
            std::vector<std::uint8_t> candidate =
                encodeCandidate(area, values, others, std::max<int>(largest, *transparent),
                                *transparent, delayCentiseconds);
            if (candidate.size() < best.size()) {
                best = std::move(candidate);
            }
        }
    }
    return GifFrame{std::move(best)};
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
