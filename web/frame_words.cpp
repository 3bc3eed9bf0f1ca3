#include "web/frame_words.h"

#include <cstdlib>

namespace {

// strtod reads the whole text: "-3", "0.5" and "1e-16" are numbers, "f(t) = t^3" is not.
bool isOnlyANumber(const char* text) {
    char* end = nullptr;
    std::strtod(text, &end);
    return end != text && *end == '\0';
}

}  // namespace

void noteFrameWords(FrameWords& words, GfxOp op, const char* text) {
    if (op == GfxOp::clearScreen || op == GfxOp::openWindow) {
        words.texts.clear();
    } else if (op == GfxOp::drawText && text != nullptr && text[0] != '\0' &&
               !isOnlyANumber(text)) {
        words.texts.emplace_back(text);
    }
}

std::string describeFrame(const FrameWords& words, const std::string& fallback) {
    if (words.texts.empty()) {
        return fallback;
    }
    std::string description = words.texts.front();
    for (std::size_t i = 1; i < words.texts.size(); ++i) {
        description += "; " + words.texts[i];
    }
    return description;
}
