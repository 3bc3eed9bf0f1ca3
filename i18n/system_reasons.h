// The system's reasons for a failed file operation, in the reader's
// language: the catalogs' words for the reasons a file can meet (no such
// folder, a full disk, not permitted, ...), and for any other the system's
// own, strerror's, which follow the locale's LC_MESSAGES.
#pragma once

#include <string>

#include "i18n/words.h"

// number: an errno value.
std::string systemReason(const Words& words, int number);

// "path: reason", as the words' language writes a name and what is wrong
// with it.
std::string failureSaid(const Words& words, const std::string& path, int number);
