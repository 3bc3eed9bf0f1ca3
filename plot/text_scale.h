// The text's scale in the explorer's picture (window.h's setTextScale), from
// the size the picture is shown at, or as the user sets it with Ctrl+= and
// Ctrl+-. Pure.
#pragma once

inline constexpr int kLargestChosenTextScale = 6;

// On the desktop, and the page at its size: the least whole scale at which
// a glyph is 1/96 of the height or more (scale 1 at 768, 2 at 1080), where
// the width leaves 64 cells across, at least 1.
int fittingTextScale(int width, int height);

// On the page, the picture width x height device pixels at ratio device
// pixels a CSS pixel: where it is shown less than 1024 CSS pixels wide or
// the ratio is above 1, the least scale at which a glyph is 10 CSS pixels
// tall, or the desktop's where that is larger; else the desktop's.
int pageTextScale(int width, int height, double ratio);

// chosen: 0 to follow the size, else the user's 1 ... 6.
int textScaleFor(int chosen, int width, int height, double ratio, bool onPage);

// The user's choice after Ctrl+= (larger) or Ctrl+- from the scale shown.
int chosenTextScaleAfter(int shown, bool larger);
