// The three caption lines of a frame, top left, in the drawing colour in force
// (15, left by drawAxes): the target's name, the working interval, and the
// number of harmonics n.
#pragma once

#include <string>

void drawCaptions(const std::string& name, int n);

// One more line under the same column and spacing: line 0 is the first caption.
void drawCaptionLine(int line, const std::string& text);
