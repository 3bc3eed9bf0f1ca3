// A function drawn by hand, one value a picture column, written for a link.
#pragma once

#include <string>
#include <vector>

// The columns' values for a link: three URL-safe characters each, the value
// within the frame's y range [-3, 3] to 6 / 2^18; and back, false for a code
// that is not one.
std::string drawingCode(const std::vector<double>& values);
bool valuesOfDrawingCode(const std::string& code, std::vector<double>& values);
