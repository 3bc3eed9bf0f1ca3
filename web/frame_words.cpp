#include "web/frame_words.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char kPiGlyph = 0xE3;  // the font's pi, as the axes' labels write it

// A tick's label, no words: strtod reads the whole text of "-3", "0.5" and
// "1e-16"; and the multiples of pi, as "3" pi "/2". "f(t) = t^3" is words.
bool isTickLabel(const char* text) {
    char* end = nullptr;
    std::strtod(text, &end);
    if (end != text && *end == '\0') {
        return true;
    }
    bool pi = false;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        pi = pi || byte == kPiGlyph;
        if (byte != kPiGlyph && std::strchr("0123456789-/", byte) == nullptr) {
            return false;
        }
    }
    return pi;
}

}  // namespace

void noteFrameWords(FrameWords& words, GfxOp op, const char* text) {
    if (op == GfxOp::clearScreen || op == GfxOp::openWindow) {
        words.texts.clear();
    } else if (op == GfxOp::drawText && text != nullptr && text[0] != '\0' && !isTickLabel(text)) {
        words.texts.emplace_back(text);
    } else if (op == GfxOp::describeText && text != nullptr && !words.texts.empty()) {
        words.texts.back() = text;  // the whole of the text last drawn cut
    }
}

std::string describeFrame(const FrameWords& words, const std::string& fallback,
                          const std::string& separator) {
    if (words.texts.empty()) {
        return fallback;
    }
    std::string description = words.texts.front();
    for (std::size_t i = 1; i < words.texts.size(); ++i) {
        description += separator + words.texts[i];
    }
    return description;
}
