#include "raster/reduced_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace {

constexpr int kChannels = 3;

// Along one side: for each picture pixel, the first of the one or two shown
// pixels it falls in, and how much of it that one takes; the next one takes
// the rest of share, the size of a picture pixel in shown pixels.
struct Shares {
    double share = 0;
    std::vector<int> first;
    std::vector<double> near;
};

Shares sharesOf(int source, int target) {
    Shares shares;
    shares.share = static_cast<double>(target) / source;
    shares.first.resize(source);
    shares.near.resize(source);
    for (int p = 0; p < source; ++p) {
        const double at = p * shares.share;
        const int first = static_cast<int>(std::floor(at));
        shares.first[p] = first;
        shares.near[p] = std::min(shares.share, (first + 1) - at);
    }
    return shares;
}

}  // namespace

void reducePicture(const Surface& picture, const Palette& palette, int width, int height,
                   std::vector<std::uint32_t>& rgba) {
    const Shares across = sharesOf(picture.width, width);
    const Shares down = sharesOf(picture.height, height);
    // Most of a picture is its background, colour 0: the sums are kept as
    // differences from it, to which the background adds nothing, so that
    // only the pixels of the lines, dots and text cost time.
    std::array<std::array<double, kChannels>, kPaletteSize> difference{};
    const Rgb& background = palette[0];
    for (int i = 0; i < kPaletteSize; ++i) {
        difference[i] = {static_cast<double>(palette[i].r - background.r),
                         static_cast<double>(palette[i].g - background.g),
                         static_cast<double>(palette[i].b - background.b)};
    }
    // Shown rows are summed one at a time from the picture rows they cover;
    // a picture row across the boundary of two gives the next its rest. Each
    // line has one shown pixel more, which takes the zero rest of the last.
    const std::size_t rowLength = static_cast<std::size_t>(width) * kChannels;
    std::vector<double> line(rowLength + kChannels);
    std::vector<double> current(rowLength + kChannels);
    std::vector<double> next(rowLength + kChannels);
    std::vector<int> lastTouched(static_cast<std::size_t>(width) + 1, -1);  // by picture row
    std::vector<int> touched;
    rgba.resize(static_cast<std::size_t>(width) * height);
    const std::array<double, kChannels> base{static_cast<double>(background.r),
                                             static_cast<double>(background.g),
                                             static_cast<double>(background.b)};
    int row = 0;  // the shown row that current sums
    const auto emit = [&] {
        std::uint32_t* out = rgba.data() + static_cast<std::size_t>(row) * width;
        for (int x = 0; x < width; ++x) {
            std::uint32_t word = 0xFF000000u;
            for (int c = 0; c < kChannels; ++c) {
                const double value =
                    std::clamp(base[c] + current[static_cast<std::size_t>(x) * kChannels + c] + 0.5,
                               0.0, 255.0);
                word |= static_cast<std::uint32_t>(value) << (8 * c);
            }
            out[x] = word;
        }
        std::swap(current, next);
        std::fill(next.begin(), next.end(), 0.0);
        ++row;
    };
    for (int y = 0; y < picture.height; ++y) {
        while (row < down.first[y]) {
            emit();
        }
        const std::uint8_t* pixels =
            picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        // The shown pixels that this row gives light to, each once.
        touched.clear();
        for (int x = 0; x < picture.width; ++x) {
            // Eight pixels of background at a time.
            std::uint64_t eight = 0;
            if (x % 8 == 0 && x + 8 <= picture.width &&
                (std::memcpy(&eight, pixels + x, sizeof eight), eight == 0)) {
                x += 7;
                continue;
            }
            const int index = pixels[x] % kPaletteSize;
            if (index == 0) {
                continue;
            }
            const int first = across.first[x];
            for (const int shown : {first, first + 1}) {
                if (lastTouched[shown] != y) {
                    lastTouched[shown] = y;
                    touched.push_back(shown);
                }
            }
            double* into = line.data() + static_cast<std::size_t>(first) * kChannels;
            const double near = across.near[x];
            const double rest = across.share - near;
            for (int c = 0; c < kChannels; ++c) {
                into[c] += difference[index][c] * near;
                into[kChannels + c] += difference[index][c] * rest;
            }
        }
        const double near = down.near[y];
        const double rest = down.share - near;
        for (const int shown : touched) {
            for (std::size_t k = static_cast<std::size_t>(shown) * kChannels, end = k + kChannels;
                 k < end; ++k) {
                current[k] += line[k] * near;
                next[k] += line[k] * rest;
                line[k] = 0;
            }
        }
    }
    while (row < height) {
        emit();
    }
}
