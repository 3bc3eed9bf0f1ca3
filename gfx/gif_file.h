// An animated GIF of palette pictures, written frame by frame with giflib.
//
// The file carries the 16-colour palette once, for the whole animation, and
// the loop extension that makes viewers repeat it forever. Each frame is a
// whole picture of the animation's size with its own display time.
//
// Every call returns false with a readable reason in error (the path
// included) on failure; after a failure only closeGif may follow, and the
// partial file at path is the caller's to remove.
#pragma once

#include <string>

#include "gfx/surface.h"

struct GifFileType;

struct GifWriter {
    GifFileType* file = nullptr;
    std::string path;
    int width = 0;
    int height = 0;
};

bool openGif(GifWriter& gif, const std::string& path, int width, int height, std::string& error);

// delayCentiseconds: how long the frame shows, in hundredths of a second.
bool addGifFrame(GifWriter& gif, const Surface& picture, int delayCentiseconds, std::string& error);

// Finishes and closes the file; also releases a writer that failed.
bool closeGif(GifWriter& gif, std::string& error);
