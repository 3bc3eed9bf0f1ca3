// The demonstration as its page shows it: the same 60 frames, 500 ms apart,
// and the one key that ends it, each frame drawn at the size the page shows
// the picture, its text at the page's scale for that size; drawn afresh at
// once when the size changes. At 1024 x 768 pixels and a ratio of 1 every
// frame is the desktop demo's, pixel for pixel.
#pragma once

#include "i18n/words.h"

// In the words of a language, as the page's browser asks for it.
int runDemoAtShownSize(const Words& words = Words{});
