// The drawing operations of window.h, the same for every backend: they paint
// the one palette picture, which the backend then shows or hands to tests.
#include <algorithm>

#include "raster/font8x8.h"
#include "raster/glyphs.h"
#include "raster/surface.h"
#include "raster/text_layout.h"
#include "window/backend.h"
#include "window/picture.h"
#include "window/window.h"

// The window's whole shared state is one WindowState, built on first use and kept until the
// process ends; the functions below read its settings or paint into its surface. A painting call
// reports itself through noteCall, paints with the stored colour or one it is given, then sets
// changed. The SDL backend's waits present the picture only while changed is set, and presenting
// clears it.
WindowState& windowState() {
    static WindowState state;
    return state;
}

const Surface& windowPicture() {
    return windowState().surface;
}

const Palette& windowPalette() {
    return windowState().palette;
}

void setShownPalette(const Palette& palette) {
    windowState().palette = palette;
    // No pixel changes here, but the SDL backend copies the palette only when it presents; without
    // this flag the next wait would keep the old colours on screen.
    windowState().changed = true;
}

WindowState& startWindowState(int width, int height) {
    WindowState& state = windowState();
    const WindowWords words = state.words;  // set before the window, for its failure
    // Assigning in place keeps earlier windowState() references valid while every setting but the
    // words returns to its default.
    state = WindowState{};
    state.words = words;
    resizeSurface(state.surface, width, height);
    return state;
}

int maxColumn() {
    noteCall(GfxOp::maxColumn, 0, 0, 0, 0, nullptr);
    return windowState().surface.width - 1;
}

int maxRow() {
    noteCall(GfxOp::maxRow, 0, 0, 0, 0, nullptr);
    return windowState().surface.height - 1;
}

void setDrawColor(int colour) {
    noteCall(GfxOp::setDrawColor, colour, 0, 0, 0, nullptr);
    windowState().drawColor = colour;
}

void drawLine(int x1, int y1, int x2, int y2) {
    noteCall(GfxOp::drawLine, x1, y1, x2, y2, nullptr);
    WindowState& state = windowState();
    paintLine(state.surface, x1, y1, x2, y2, state.drawColor);
    state.changed = true;
}

void drawFilledEllipse(int cx, int cy, int rx, int ry) {
    noteCall(GfxOp::drawFilledEllipse, cx, cy, rx, ry, nullptr);
    WindowState& state = windowState();
    paintFilledEllipse(state.surface, cx, cy, rx, ry, state.drawColor);
    state.changed = true;
}

void drawText(int x, int y, const char* text) {
    WindowState& state = windowState();
    noteCall(GfxOp::drawText, x, y, state.textScale, 0, text);  // the scale, for the text's box
    // Among tall lines a line of ASCII sits on their baseline: the lines are
    // evenly spaced, baseline to baseline, whatever their script.
    const int drop =
        state.tallTextLines && !textHasTallGlyph(text) ? kBaselineDrop * state.textScale : 0;
    // Only the painting moves down by drop; noteCall was given the caller's own y.
    paintText(state.surface, x, y + drop, text, state.drawColor, state.textScale);
    state.changed = true;
}

void describeText(const char* text) {
    // The picture is untouched, so changed stays as it was.
    noteCall(GfxOp::describeText, 0, 0, 0, 0, text);
}

void setTextScale(int scale) {
    // Clamping here keeps textCell() and textLineHeight() positive: 0 or -3 is stored as 1.
    windowState().textScale = scale < 1 ? 1 : scale;
}

int textScale() {
    return windowState().textScale;
}

void setWindowWords(const WindowWords& words) {
    windowState().words = words;
}

int textCell() {
    return kGlyphSize * windowState().textScale;
}

void setTallTextLines(bool tall) {
    windowState().tallTextLines = tall;
}

bool linesNeedTallText(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& line) { return textHasTallGlyph(line.c_str()); });
}

int textCells(const std::string& text) {
    return cellsOfText(text.c_str());
}

std::string textWithinCells(const std::string& text, int cells) {
    // The cut is counted in bytes, not cells: with two wide glyphs and 3 cells, only the first
    // glyph's bytes are kept.
    return text.substr(0, bytesWithinCells(text.c_str(), cells));
}

int textLineHeight() {
    // At scale 2 a line takes 16 rows, or 32 when tall.
    return (windowState().tallTextLines ? kTallGlyphRows : kGlyphSize) * windowState().textScale;
}

void resizeWindowPicture(int width, int height) {
    // The pixels may move in memory, so a backend that wraps them must wrap them again afterwards,
    // as takeWindowSize does.
    resizeSurface(windowState().surface, width, height);
    windowState().changed = true;
}

void clearScreen() {
    noteCall(GfxOp::clearScreen, 0, 0, 0, 0, nullptr);
    fillSurface(windowState().surface, 0);
    windowState().changed = true;
}

void setPixel(int x, int y, int colour) {
    noteCall(GfxOp::setPixel, x, y, colour, 0, nullptr);
    paintPixel(windowState().surface, x, y, colour);
    windowState().changed = true;
}
