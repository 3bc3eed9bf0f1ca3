#include "plot/captions.h"

#include "window/window.h"

namespace {

constexpr int kCaptionColumn = 10;    // pixels from the left
constexpr int kFirstCaptionRow = 10;  // pixels from the top
constexpr int kCaptionSpacing = 20;   // rows between lines

}  // namespace

void drawCaptionLine(int line, const std::string& text) {
    drawText(kCaptionColumn, kFirstCaptionRow + line * kCaptionSpacing, text.c_str());
}

void drawCaptions(const std::string& name, int n) {
    drawCaptionLine(0, "f(t) = " + name);
    // Fixed text, not formed from the series' interval.
    drawCaptionLine(1, "Series working interval: [-1,1]");
    drawCaptionLine(2, "Number of Fourier Terms = " + std::to_string(n));
}
