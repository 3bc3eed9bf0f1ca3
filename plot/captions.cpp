#include "plot/captions.h"

#include <algorithm>

#include "window/window.h"

namespace {

constexpr int kGlyphSize = 8;         // pixels: the window layer's text cell
constexpr int kCaptionColumn = 10;    // pixels from the left
constexpr int kFirstCaptionRow = 10;  // pixels from the top
constexpr int kCaptionSpacing = 20;   // rows between lines
constexpr int kAxisGap = 2;           // pixels left clear before the y axis
constexpr const char* kCut = "...";

}  // namespace

int captionCells(int right) {
    return right == kCaptionsUnbounded ? INT_MAX
                                       : std::max(0, (right - kCaptionColumn + 1) / kGlyphSize);
}

std::string fittedCaption(const std::string& text, int right) {
    const int cells = captionCells(right);
    if (static_cast<int>(text.size()) <= cells) {
        return text;
    }
    const std::string cut(kCut);
    if (cells <= static_cast<int>(cut.size())) {
        return cut.substr(0, static_cast<std::size_t>(cells));
    }
    return text.substr(0, static_cast<std::size_t>(cells) - cut.size()) + cut;
}

int captionRight(const PlotFrame& frame) {
    return captionRightOf(frame, static_cast<int>(toScreenX(frame, 0.0)));
}

int captionRightOf(const PlotFrame& frame, int column) {
    return column > kCaptionColumn && column <= frame.right ? column - 1 - kAxisGap : frame.right;
}

void drawCaptionLine(int line, const std::string& text, int right) {
    drawText(kCaptionColumn, kFirstCaptionRow + line * kCaptionSpacing,
             fittedCaption(text, right).c_str());
}

namespace {

void drawThreeLines(const std::string& name, const std::string& interval, int n, int right) {
    drawCaptionLine(0, "f(t) = " + name, right);
    drawCaptionLine(1, "Series working interval: " + interval, right);
    drawCaptionLine(2, "Number of Fourier Terms = " + std::to_string(n), right);
}

}  // namespace

void drawCaptions(const std::string& name, int n, int right) {
    // Fixed text, not formed from the series' interval.
    drawThreeLines(name, "[-1,1]", n, right);
}

void drawSeriesCaptions(const std::string& name, const SeriesChoice& choice, int n, int right) {
    const char* kinds[] = {"", ", sine series", ", cosine series"};
    drawThreeLines(name, intervalCaption(choice.interval) + kinds[static_cast<int>(choice.kind)], n,
                   right);
}
