#include "explorer/explorer_overlays.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/formula_target.h"
#include "plot/captions.h"
#include "plot/series_frame.h"
#include "raster/font8x8.h"
#include "raster/glyphs.h"
#include "show/told.h"
#include "window/window.h"

namespace {

// Pixels at text scale 1; each grows with the scale, as the glyphs do.
constexpr int kLineHeight = 14;     // a glyph and a gap
constexpr int kHelpPadding = 16;    // between the help box's edge and its text
constexpr int kEntryPadding = 8;    // between the entry band's edge and its text
constexpr int kEntryLines = 3;      // the text, the error's mark, the error
constexpr int kBoxBackground = 1;   // blue
constexpr int kBoxForeground = 15;  // white: border and text
constexpr int kErrorColour = 14;    // yellow
constexpr const char* kEntryPrompt = "f(t) = ";
constexpr int kEdgeColour = 8;    // dark grey: the edges of the drawing's interval
constexpr int kDrawnColour = 12;  // as the target's curve

void fillBox(int left, int top, int right, int bottom) {
    setDrawColor(kBoxBackground);
    for (int y = top; y <= bottom; ++y) {
        drawLine(left, y, right, y);
    }
    setDrawColor(kBoxForeground);
    drawLine(left, top, right, top);
    drawLine(left, bottom, right, bottom);
    drawLine(left, top, left, bottom);
    drawLine(right, top, right, bottom);
}

}  // namespace

void drawHelp(const PlotFrame& frame, const std::vector<std::string>& given) {
    // A line longer than the picture is wide is cut, ending in "...", as a
    // caption is: the page shows the whole help as its own text too.
    const int mostCells =
        std::max((frame.right - frame.left + 1 - 2 * kHelpPadding) / kGlyphSize, 4);
    std::vector<std::string> lines;
    int widest = 0;
    for (const std::string& line : given) {
        lines.push_back(
            textCells(line) <= mostCells ? line : textWithinCells(line, mostCells - 3) + "...");
        widest = std::max(widest, textCells(lines.back()));
    }
    const int rowsOfGlyph = linesNeedTallText(lines) ? kTallGlyphRows : kGlyphSize;
    int lineHeight = rowsOfGlyph + kLineHeight - kGlyphSize;
    // Tall lines that do not fit even at scale 1 give up their gaps first,
    // then the lines past those that fit, the last kept: how it closes.
    const int room = frame.bottom - frame.top + 1 - 2 * kHelpPadding;
    if (const int fit = std::max(room / rowsOfGlyph, 2); static_cast<int>(lines.size()) > fit) {
        const std::string last = lines.back();
        lines.resize(static_cast<std::size_t>(fit - 1));
        lines.push_back(last);
    }
    const int lineCount = static_cast<int>(lines.size());
    if (lineCount > 1 && lineCount * lineHeight - (lineHeight - rowsOfGlyph) > room) {
        lineHeight = std::max(rowsOfGlyph, (room - rowsOfGlyph) / (lineCount - 1));
    }
    // The whole help at once, in the largest text up to the captions' that fits.
    const int captions = textScale();
    const auto widthAt = [&](int scale) {
        return widest * kGlyphSize * scale + 2 * kHelpPadding * scale;
    };
    const auto heightAt = [&](int scale) {
        return (static_cast<int>(lines.size()) * lineHeight - (lineHeight - rowsOfGlyph) +
                2 * kHelpPadding) *
               scale;
    };
    int scale = captions;
    while (scale > 1 && (widthAt(scale) > frame.right - frame.left + 1 ||
                         heightAt(scale) > frame.bottom - frame.top + 1)) {
        --scale;
    }
    setTextScale(scale);
    const int width = widthAt(scale);
    const int height = heightAt(scale);
    const int left = (frame.left + frame.right + 1 - width) / 2;
    const int top = (frame.top + frame.bottom + 1 - height) / 2;
    fillBox(left, top, left + width - 1, top + height - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        drawText(left + kHelpPadding * scale,
                 top + (kHelpPadding + static_cast<int>(i) * lineHeight) * scale, lines[i].c_str());
    }
    setTextScale(captions);
}

void drawDrawing(const PlotFrame& frame, const Drawing& drawing, const Interval& interval,
                 const Words& words) {
    clearScreen();
    drawSeriesAxes(frame, interval,
                   captionBlock(3, captionRightOf(frame, valueAxisColumn(frame, interval))));
    setDrawColor(kEdgeColour);
    for (const int column :
         {drawing.firstColumn - 1, drawing.firstColumn + static_cast<int>(drawing.values.size())}) {
        drawLine(column, frame.top, column, frame.bottom);
    }
    setDrawColor(kBoxForeground);
    const std::string over = isDemoInterval(interval) ? "[-1, 1]" : intervalCaption(interval);
    const int right = captionRightOf(frame, valueAxisColumn(frame, interval));
    drawCaptionLine(0, sayWith(words, "draw f(t) over %s: Enter uses it, Escape cancels", {over}),
                    right);
    if (!drawing.message.empty()) {
        setDrawColor(kErrorColour);
        drawCaptionLine(1, drawing.message, right);
        setDrawColor(kBoxForeground);
    }
    for (std::size_t i = 0; i < drawing.values.size(); ++i) {
        const double row = toScreenY(frame, drawing.values[i]);
        const int column = drawing.firstColumn + static_cast<int>(i);
        if (insideFrame(frame, column + 0.5, row)) {
            setPixel(column, static_cast<int>(row), kDrawnColour);
        }
    }
}

void drawShapeDrawing(const PlotFrame& frame, const ShapeDrawing& drawing, const Words& words) {
    clearScreen();
    const auto pixel = [&frame](Complex z) {
        return std::pair{pixelOf(toScreenX(frame, z.real())), pixelOf(toScreenY(frame, z.imag()))};
    };
    for (const std::vector<Complex>& stroke : drawing.strokes) {
        setDrawColor(kEdgeColour);
        const auto [endX, endY] = pixel(stroke.back());
        const auto [startX, startY] = pixel(stroke.front());
        drawLine(endX, endY, startX, startY);
        setDrawColor(kDrawnColour);
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            const auto [x, y] = pixel(stroke[i]);
            const auto [fromX, fromY] = pixel(stroke[i == 0 ? 0 : i - 1]);
            drawLine(fromX, fromY, x, y);
        }
    }
    setDrawColor(kBoxForeground);
    drawCaptionLine(
        0, say(words, "draw a closed shape, stroke by stroke: Enter uses it, Escape cancels"),
        frame.right);
    if (!drawing.message.empty()) {
        setDrawColor(kErrorColour);
        drawCaptionLine(1, drawing.message, frame.right);
        setDrawColor(kBoxForeground);
    }
}

void drawEntry(const PlotFrame& frame, const FormulaEntry& entry, const Words& words) {
    const int scale = textScale();
    const int cell = textCell();
    const std::string prompt = entry.interval ? say(words, "interval: ") : kEntryPrompt;
    const std::string error =
        entry.error.message.empty() ? "" : told(words, describedTargetError(entry.error));
    // Lines as tall as their tallest glyph, the 8 x 8 ones on their baseline
    // (raster/surface.h's paintText), the cursor and the marks with them.
    const bool tall = linesNeedTallText({prompt, error});
    const int rows = (tall ? kTallGlyphRows : kGlyphSize) * scale;
    const int drop = tall ? kBaselineDrop * scale : 0;
    const int lineHeight = rows + (kLineHeight - kGlyphSize) * scale;
    const int padding = kEntryPadding * scale;
    const int height = kEntryLines * lineHeight - (lineHeight - rows) + 2 * padding;
    const int top = frame.bottom - height + 1;
    fillBox(frame.left, top, frame.right, frame.bottom);

    // The text is drawn byte by byte, a cell each, as the error's columns count.
    const int promptCells = textCells(prompt);
    const int cells =
        std::max(1, (frame.right - frame.left + 1 - 2 * padding) / cell - promptCells);
    const int length = static_cast<int>(entry.text.size());
    const int cursor = static_cast<int>(entry.cursor);
    // The cursor needs a cell of its own after the last character.
    const int first = std::clamp(cursor + 1 - cells, 0, std::max(0, length + 1 - cells));
    const std::string shown =
        entry.text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(cells));
    const int textLeft = frame.left + padding;
    const int textTop = top + padding;
    drawText(textLeft, textTop, (prompt + shown).c_str());
    const int cursorX = textLeft + (promptCells + cursor - first) * cell - 1;
    drawLine(cursorX, textTop + drop - 2 * scale, cursorX, textTop + drop + cell + scale);

    // Near the limit the line says how near, so that it is no surprise.
    int lineCells = cells + promptCells;
    if (entry.text.size() >= kEntryCountFrom) {
        const std::string count =
            std::to_string(entry.text.size()) + "/" + std::to_string(kLongestExpression);
        const int countCells = static_cast<int>(count.size());
        drawText(textLeft + (lineCells - countCells) * cell, textTop + 2 * lineHeight + drop,
                 count.c_str());
        lineCells -= countCells + 1;
    }
    if (error.empty()) {
        return;
    }
    setDrawColor(kErrorColour);
    const int markCell = entry.error.column - 1 - first;
    if (entry.error.column > 0 && markCell >= 0 && markCell <= cells) {
        drawText(textLeft + (promptCells + markCell) * cell, textTop + lineHeight + drop, "^");
    }
    const std::string message = textCells(error) > lineCells
                                    ? textWithinCells(error, std::max(lineCells - 3, 0)) + "..."
                                    : error;
    drawText(textLeft, textTop + 2 * lineHeight, message.c_str());
    setDrawColor(kBoxForeground);
}
