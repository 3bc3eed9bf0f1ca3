// What analysis/ says (analysis/said.h), in the words' language: each of a
// saying's formats translated, its parts filled in.
#pragma once

#include <string>

#include "analysis/said.h"
#include "i18n/words.h"

std::string told(const Words& words, const Said& said);
std::string told(const Words& words, const Saying& saying);
