#include "plot/text_scale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDesignWidth = 1024;         // pixels: where text at scale 1 was laid out
constexpr int kDesignHeight = 768;         // pixels: a glyph's 8 are 1/96 of it
constexpr int kCaptionCells = 64;          // across, that the captions need at least
constexpr double kGlyphPixels = 8.0;       // the font's cell, each way, at scale 1
constexpr double kLeastGlyphCssPx = 10.0;  // a glyph's height on the page, at least

}  // namespace

int fittingTextScale(int width, int height) {
    // A glyph at least 1/96 of the height: ceil(height / 768) ...
    const int tall = (height + kDesignHeight - 1) / kDesignHeight;
    // ... where the width leaves the captions their 64 cells.
    const int wide = width / (kCaptionCells * static_cast<int>(kGlyphPixels));
    return std::max(1, std::min(tall, wide));
}

int pageTextScale(int width, int height, double ratio) {
    const int fitting = fittingTextScale(width, height);
    if (!(ratio > 1.0) && static_cast<double>(width) >= kDesignWidth * ratio) {
        return fitting;
    }
    // The smallest whole scale with 8 scale / ratio >= 10, safe from the
    // rounding of a ratio such as 1.1 that is not a binary fraction.
    int scale = static_cast<int>(std::ceil(kLeastGlyphCssPx * ratio / kGlyphPixels));
    while (scale > 1 && kGlyphPixels * (scale - 1) / ratio >= kLeastGlyphCssPx) {
        --scale;
    }
    return std::max({scale, fitting, 1});
}

int textScaleFor(int chosen, int width, int height, double ratio, bool onPage) {
    if (chosen > 0) {
        return chosen;
    }
    return onPage ? pageTextScale(width, height, ratio) : fittingTextScale(width, height);
}

int chosenTextScaleAfter(int shown, bool larger) {
    return std::clamp(shown + (larger ? 1 : -1), 1, kLargestChosenTextScale);
}
