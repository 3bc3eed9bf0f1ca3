#include "app/captions.h"

#include "gfx/window.h"

namespace {

constexpr int kCaptionColumn = 10;    // pixels from the left
constexpr int kFirstCaptionRow = 10;  // pixels from the top
constexpr int kCaptionSpacing = 20;   // rows between lines

void caption(int line, const std::string& text) {
    drawText(kCaptionColumn, kFirstCaptionRow + line * kCaptionSpacing, text.c_str());
}

}  // namespace

void drawCaptions(const std::string& name, int n) {
    caption(0, "f(t) = " + name);
    // Fixed text, not formed from the series' interval.
    caption(1, "Series working interval: [-1,1]");
    caption(2, "Number of Fourier Terms = " + std::to_string(n));
}
