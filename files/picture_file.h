// Saving the picture the user sees as an indexed-colour PNG named name, with
// the 16-colour palette.
//
// On the desktop (picture_file.cpp) the file goes into the current directory,
// written under a temporary name and renamed once complete, so a failure
// leaves no partial file; where is then its absolute path. In the browser
// (web/web_picture_file.cpp) it is offered as a download, and where is its name.
//
// Returns false, with the reason in error, when it could not be saved.
#pragma once

#include <string>

#include "raster/surface.h"

bool savePictureFile(const std::string& name, const Surface& picture, std::string& where,
                     std::string& error);
