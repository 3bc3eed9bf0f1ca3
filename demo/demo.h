// The whole self-running demonstration: opens the window, shows the 60 frames
// (four targets, 1 ... 15 harmonics each, 500 ms apart), waits for one key,
// closes the window. Returns the exit code, 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "i18n/words.h"

// In the words of a language, its captions; English's by default, the
// program's own.
int runDemo(const Words& words = Words{});

// The demo's name of its function index as a person reads it: the step's in
// words, the others as the formulas that they are.
std::string demoTargetName(const Words& words, std::uint32_t index);

// The four names, in targetIndex's order: the demo's targetNames.
std::vector<std::string> demoTargetNames(const Words& words);
