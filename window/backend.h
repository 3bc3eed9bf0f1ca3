// What the shared drawing code (window_drawing.cpp) and a window backend
// (sdl_window.cpp or headless_window.cpp) share. Not for callers of window.h.
#pragma once

#include "raster/palette.h"
#include "raster/surface.h"
#include "window/window.h"

// The operations of window.h, as a backend sees them reported.
enum class GfxOp {
    openWindow,
    maxColumn,
    maxRow,
    setDrawColor,
    drawLine,
    drawFilledEllipse,
    drawText,
    clearScreen,
    setPixel,
    delayMs,
    waitKey,
    waitKeyFor,
    closeWindow,
    waitTextFor,
    waitInputFor,
    describeText,
};

inline constexpr int kInitialDrawColor = 15;

struct WindowState {
    Surface surface;
    int drawColor = kInitialDrawColor;
    Palette palette = kPalette;  // the colours the window shows the indices in
    int textScale = 1;
    bool tallTextLines = false;  // setTallTextLines
    bool followsWindow = false;  // followWindowSize was called
    bool changed = true;         // drawn on since the window last showed it
    WindowWords words;           // setWindowWords: what a failure to open says
};

// The one window's state, owned by the shared drawing code.
WindowState& windowState();

// Starts the state afresh for a newly opened window: a width x height picture
// of colour 0, and the initial drawing colour.
WindowState& startWindowState(int width, int height);

// Gives the picture a new size, cleared, keeping the rest of the state.
void resizeWindowPicture(int width, int height);

// Every backend defines this: the shared drawing code reports each drawing
// operation here with its arguments, unused ones 0, text null when there is none.
void noteCall(GfxOp op, int a0, int a1, int a2, int a3, const char* text);
