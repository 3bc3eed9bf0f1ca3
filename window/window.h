// The window layer: the twelve operations the demo draws with, and for the
// explorer waitKeyFor, waitTextFor and waitInputFor, text at a scale, and a
// picture that follows the window's size.
//
// There is one window with one drawing surface, a palette picture of the
// window's size (raster/surface.h). All drawing goes into that picture; the window
// shows it at every wait (delayMs, waitKey, waitKeyFor, waitTextFor,
// waitInputFor), and when asked to (showPicture), and again whenever it
// is exposed or resized: scaled to fit, aspect ratio kept, nearest-neighbour
// pixels, unless the picture follows the window's size (followWindowSize),
// and then drawn afresh by the caller at the new size.
//
// Three implementations exist and the build links exactly one: the SDL2 window
// for the desktop program (sdl_window.cpp), the page's canvas in a browser
// (web/web_window.cpp), and a headless one for tests and export (headless.h).
//
// Coordinates are columns from the left and rows from the top, (0, 0) the
// top-left pixel. Any int is accepted: what falls outside is clipped, and no
// call takes longer because its coordinates or radii are huge. Colours are
// palette indices taken modulo 16 (raster/palette.h). The drawing colour starts as 15.
//
// Ending the run: when the user closes the window, or the process gets SIGINT
// or SIGTERM, the window is released and the process exits with code 0 from
// within delayMs, waitKey, waitKeyFor, waitTextFor or waitInputFor, the only
// calls that wait. If no window can be opened, openWindow says why on stderr
// and the process exits with code 1.
//
// In the browser the page is the window: its title is the page's, the picture
// is scaled to fit the viewport, and a click or tap on the picture counts as a
// key press (kKeyReturn). closeWindow hides the picture and shows the page's
// line and button for playing again.
#pragma once

#include <string>
#include <vector>

#include "raster/palette.h"
#include "window/keys.h"

// Opens the window: a width x height surface, all colour 0, the window placed at
// (left, top). Returns the window's number, 1. The two flags are accepted and
// have no effect. Only one window exists; a second call reopens it.
int openWindow(int width, int height, const char* title, int left, int top, bool flagA, bool flagB);

// The words that a window which cannot open is told with on standard error,
// in the reader's language: English until set. Each is a printf format of
// one %s: the reason, the variable with its value, the driver.
struct WindowWords {
    std::string cannotOpen = "cannot open a window: %s";
    std::string noDisplay = "no display found (%s)";
    std::string displayNotSet = "DISPLAY is not set";
    std::string cannotReach = "cannot reach %s";
    std::string onlyDriver = "only the '%s' video driver started";
};
void setWindowWords(const WindowWords& words);

// The largest column and row index of the surface (width - 1, height - 1).
int maxColumn();
int maxRow();

// The colour of drawLine, drawFilledEllipse and drawText, until the next call.
void setDrawColor(int colour);

void drawLine(int x1, int y1, int x2, int y2);           // both end points included
void drawFilledEllipse(int cx, int cy, int rx, int ry);  // edge and inside
void drawText(int x, int y, const char* text);           // (x, y): top-left of first cell

// The whole of the text that the drawText just before drew cut, to fit the
// picture: for the words a screen reader says of the frame (the browser's
// accessible name of the picture). Draws nothing.
void describeText(const char* text);

// drawText's glyphs at a whole scale from now on: each of the font's pixels an
// s x s square, a character textCell() pixels each way. 1 when a window opens;
// a scale below 1 counts as 1.
void setTextScale(int scale);
int textScale();
int textCell();  // 8 times textScale()

// Whether text lines are laid out for tall glyphs (raster/glyphs.h), 16 rows
// of them at scale 1, not the 8 of ASCII: set by whoever knows the words a
// frame will say (raster/text_layout.h's textHasTallGlyph), false when a window
// opens.
void setTallTextLines(bool tall);
bool linesNeedTallText(const std::vector<std::string>& lines);  // whether one has a tall glyph
int textLineHeight();  // the rows of a line at the scale: textCell(), or twice it

// The cells that drawText gives the text, one a character and two a wide
// glyph; and its longest start of whole characters within cells of them.
int textCells(const std::string& text);
std::string textWithinCells(const std::string& text, int cells);

// Erases the whole surface to colour 0.
void clearScreen();

// One pixel in the given colour; the drawing colour stays as it was.
void setPixel(int x, int y, int colour);

// Shows the surface, then blocks for ms milliseconds, serving window events
// meanwhile. Key presses made during the pause are dropped.
void delayMs(int ms);

// Shows the surface, drops any key press made before the call, and returns the
// key code (keys.h) of the next key pressed; a modifier key alone does not count.
int waitKey();

// Shows the surface, then returns the key code (keys.h) of the next key press,
// or kNoKey once ms milliseconds pass without one; a negative ms waits without
// limit. Unlike waitKey it keeps the key presses made since the last wait, in
// order, and counts a held key's repeats, so that a program can be typed at,
// and a key held down, faster than it draws. A modifier key alone does not count.
int waitKeyFor(int ms);

// For a line of text being typed: as waitKeyFor, but a key that types a
// character gives kKeyText, with text set to what it typed, in UTF-8, as Shift
// and the keyboard layout make it ("(" for Shift+9 on a US keyboard), and that
// key gives no code of its own. A key that types nothing, or with Ctrl held,
// gives its code, and text is "". In the browser, a line applied in the page's
// own formula field comes whole, as kKeyTextLine with the line in text.
int waitTextFor(int ms, std::string& text);

// For drawing with the pointer: as waitTextFor, and a press of the main mouse
// button, a pen or a finger on the picture gives kPointerPress, each move
// while it is down kPointerMove, and its release kPointerRelease, with (x, y)
// the picture's pixel under it, scaled back where the window is resized. A
// move or release may lie outside the picture; a press lies within. In the
// browser, a file chosen with the page's "Load samples" comes as
// kKeySamplesFile (keys.h).
int waitInputFor(int ms, std::string& text, int& x, int& y);

// The colours the window shows the picture's indices in, from the next time
// it shows the picture: kPalette when it opens, kLightPalette for a bright
// room. What is drawn, and the indices, do not change.
void setShownPalette(const Palette& palette);

// Shows the picture now, as the next wait would, for a program with more to
// do before it waits; that wait then shows it again only if it has changed.
// The headless layer shows it at its waits alone.
void showPicture();

// From this call on, the picture is the size the window shows it at, in the
// display's own pixels: it takes that size now (cleared to colour 0 where it
// changes), and whenever the window is resized, goes full screen, or (in the
// browser) the picture's CSS size or the device's pixel ratio changes, it is
// resized, cleared, and the next waitTextFor or waitInputFor gives
// kWindowResized (keys.h), for the caller to draw it afresh. Nothing is
// scaled while it follows. Without this call the picture keeps the size
// openWindow gave it and is scaled to fit the window.
void followWindowSize();

// How many of the display's pixels make one CSS pixel: the browser's
// devicePixelRatio, with its zoom; 1 on the desktop and headless.
double pixelRatio();

// Switches the window to the whole screen, the picture scaled to fit, or
// back. In the browser that is the page's full screen, asked for while a key
// or a button's press still counts as the user's.
void toggleFullScreen();

// Closes the window and releases it. The argument names the window to close;
// as there is only one, any value closes it.
void closeWindow(int which);
