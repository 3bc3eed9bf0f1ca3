// Saving what the explorer offers: the picture shown, as an indexed-colour
// PNG with the 16-colour palette, or a text such as the coefficients' table.
//
// On the desktop (saved_file.cpp) the file goes into the current directory,
// written under a temporary name and renamed once complete, so a failure
// leaves no partial file; where is then its absolute path. It never replaces
// a file: where the name is taken, the file is numbered before its
// extension, "name-1.png", "name-2.png", ..., up to kMostNumbered. In the
// browser (web/web_saved_file.cpp) it is offered as a download, which the
// browser numbers itself, and where is its name.
//
// Each returns false, with the file and the errno in failure, when it could
// not be saved: EEXIST where every numbered name is taken.
#pragma once

#include <string>

#include "files/file_failure.h"
#include "raster/surface.h"

inline constexpr int kMostNumbered = 999;

bool savePictureFile(const std::string& name, const Surface& picture, std::string& where,
                     FileFailure& failure);

bool saveTextFile(const std::string& name, const std::string& text, std::string& where,
                  FileFailure& failure);
