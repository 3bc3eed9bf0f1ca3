// Why a file could not be made: the file's path and the system's error
// number, for the layer that knows the reader's language to word
// (i18n/system_reasons.h). Every failure here has an errno: a full disk
// ENOSPC, an encoder's memory ENOMEM.
#pragma once

#include <string>

struct FileFailure {
    std::string path;  // as given, or the numbered name tried last
    int number = 0;    // errno
};
