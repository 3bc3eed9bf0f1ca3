// A palette picture made smaller for showing. Each pixel of the result is the
// mean of the picture's colours under it, each weighted by how much of the
// pixel it covers (area averaging): no line or dot of the picture disappears,
// as it does where a scaler only samples some of the pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "raster/palette.h"
#include "raster/surface.h"

// The picture at width x height, each from 1 to the picture's own, in RGBA
// bytes read as one little-endian word a pixel, alpha 255, row-major.
void reducePicture(const Surface& picture, const Palette& palette, int width, int height,
                   std::vector<std::uint32_t>& rgba);
