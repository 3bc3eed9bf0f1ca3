// The picture the window shows: the drawing surface as the last wait left it.
// For saving what the user sees; drawing goes through window.h alone.
#pragma once

#include "raster/palette.h"
#include "raster/surface.h"

const Surface& windowPicture();

// The colours it shows the picture's indices in (setShownPalette, window.h).
const Palette& windowPalette();
