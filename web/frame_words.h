// The words of a frame: what a screen reader says about the picture.
//
// A frame's words are the texts drawn since its clearScreen, in drawing order,
// without the axes' tick labels, numbers or multiples of pi. The browser
// backend gives them to the canvas as its accessible name at each present.
#pragma once

#include <string>
#include <vector>

#include "window/backend.h"

struct FrameWords {
    std::vector<std::string> texts;
};

// Takes note of one window operation as a backend sees it (backend.h):
// clearScreen and openWindow start a new frame, drawText adds its text, and
// describeText puts the whole text in place of the last one, drawn cut.
void noteFrameWords(FrameWords& words, GfxOp op, const char* text);

// The words joined by separator ("; " for a name, "\n" for the page's lines
// of text), or fallback when the frame has none.
std::string describeFrame(const FrameWords& words, const std::string& fallback,
                          const std::string& separator = "; ");
