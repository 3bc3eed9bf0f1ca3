#include "plot/captions.h"

#include <algorithm>

#include "window/window.h"

namespace {

// At text scale 1, the demo's; the column grows with the scale, as the
// glyphs do.
constexpr int kCaptionColumn = 10;    // pixels from the left
constexpr int kFirstCaptionRow = 10;  // pixels from the top
constexpr int kCaptionSpacing = 20;   // rows between lines
// Larger text is spaced more tightly, so that the lines leave the curves
// room on a small picture: per unit of scale.
constexpr int kScaledFirstRow = 6;
constexpr int kScaledSpacing = 12;
constexpr int kTallScaledSpacing = 20;  // for lines of tall glyphs, 16 rows each
constexpr int kAxisGap = 2;             // pixels left clear before the y axis
constexpr int kDemoLines = 3;           // the name, the interval and the terms
constexpr const char* kCut = "...";

int captionColumn() {
    return kCaptionColumn * textScale();
}

}  // namespace

int captionCells(int right) {
    return right == kCaptionsUnbounded ? INT_MAX
                                       : std::max(0, (right - captionColumn() + 1) / textCell());
}

int captionRow(int line) {
    const int scale = textScale();
    // At scale 1 the demo's spacing holds a tall line too.
    const int spacing = textLineHeight() > textCell() ? kTallScaledSpacing : kScaledSpacing;
    return scale == 1 ? kFirstCaptionRow + line * kCaptionSpacing
                      : (kScaledFirstRow + line * spacing) * scale;
}

CaptionBlock captionBlock(int lines, int right) {
    return {right, captionRow(std::max(lines, kDemoLines) - 1) + textLineHeight() - 1};
}

bool overCaptions(const CaptionBlock& block, int x, int y, int cells) {
    const int cell = textCell();
    return x <= block.right && x + cells * cell > captionColumn() && y <= block.bottom + cell;
}

std::string fittedCaption(const std::string& text, int right) {
    const int cells = captionCells(right);
    if (textCells(text) <= cells) {
        return text;
    }
    const std::string cut(kCut);
    if (cells <= static_cast<int>(cut.size())) {
        return cut.substr(0, static_cast<std::size_t>(std::max(cells, 0)));
    }
    // A value at the end, after "= " or ": ", is kept whole: the words before
    // it give way, "Number of Fourier ... = 15".
    for (const char* mark : {" = ", ": "}) {
        const std::size_t at = text.rfind(mark);
        if (at == std::string::npos) {
            continue;
        }
        const std::string value = text.substr(at);
        const int room = cells - static_cast<int>(cut.size()) - textCells(value);
        if (room > 0 && textCells(value) <= cells / 2) {
            return textWithinCells(text.substr(0, at), room) + cut + value;
        }
    }
    return textWithinCells(text, cells - static_cast<int>(cut.size())) + cut;
}

int captionRight(const PlotFrame& frame) {
    return captionRightOf(frame, pixelOf(toScreenX(frame, 0.0)));
}

int captionRightOf(const PlotFrame& frame, int column) {
    // Larger text would leave too few characters left of the axis: it runs
    // across, and the axis's labels give way under the demo's lines
    // (drawValueTicks).
    if (textScale() > 1) {
        return frame.right;
    }
    return column > kCaptionColumn && column <= frame.right ? column - 1 - kAxisGap : frame.right;
}

void drawCaptionLine(int line, const std::string& text, int right) {
    const std::string fitted = fittedCaption(text, right);
    drawText(captionColumn(), captionRow(line), fitted.c_str());
    if (fitted != text) {
        describeText(text.c_str());
    }
}

std::vector<std::string> seriesCaptionTexts(const std::string& name, const SeriesChoice& choice,
                                            int n, const Words& words) {
    // TRANSLATORS: the series' interval follows the space, as "[0, pi]".
    const std::string interval = say(words, "Series working interval: ");
    const std::string kinds[] = {"", say(words, ", sine series"), say(words, ", cosine series")};
    return {"f(t) = " + name,
            interval + intervalCaption(choice.interval) + kinds[static_cast<int>(choice.kind)],
            say(words, "Number of Fourier Terms = ") + std::to_string(n)};
}

void drawCaptions(const std::string& name, int n, int right, const Words& words) {
    // Fixed text, not formed from the series' interval.
    drawCaptionLine(0, "f(t) = " + name, right);
    drawCaptionLine(1, say(words, "Series working interval: [-1,1]"), right);
    // TRANSLATORS: the number of terms follows the space, as "= 15".
    drawCaptionLine(2, say(words, "Number of Fourier Terms = ") + std::to_string(n), right);
}

void drawSeriesCaptions(const std::string& name, const SeriesChoice& choice, int n, int right,
                        const Words& words) {
    int line = 0;
    for (const std::string& text : seriesCaptionTexts(name, choice, n, words)) {
        drawCaptionLine(line++, text, right);
    }
}
