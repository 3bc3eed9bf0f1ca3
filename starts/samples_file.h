// --samples FILE: a file of t,f rows (samples.h) read as the function, for
// fourier-explore and fourier-export.
#pragma once

#include <string>

#include "analysis/interval.h"
#include "analysis/samples.h"
#include "i18n/words.h"

// Reads path as samples over the interval. False, with what the programs
// print after their name, otherwise: "--samples FILE: line 3: ...", or why
// the file cannot be read.
bool readSamplesArgument(const std::string& path, const Interval& interval, Samples& samples,
                         std::string& error, const Words& words = Words{});

// The text of a user's file, read until more than most bytes are in (the
// caller refuses what is longer). False, with why where it cannot be read:
// "there is no such file", "it is a folder, not a file", "reading it is not
// permitted", or "cannot read it: " and the system's reason.
bool readTextFile(const std::string& path, std::size_t most, std::string& text, std::string& error,
                  const Words& words = Words{});

// The same, its error without the option's name: "line 3: ...", or why the
// file cannot be read.
bool readSamplesFile(const std::string& path, const Interval& interval, Samples& samples,
                     std::string& error, const Words& words = Words{});

// What a file holds, as samples over the interval, with the same checks:
// false, with "line 3: ..." or why, otherwise.
bool parseSamplesText(const std::string& text, const Interval& interval, Samples& samples,
                      std::string& error, const Words& words = Words{});

// The caption's name of samples read from path: "samples of NAME", NAME the
// file's name without its folders.
std::string samplesCaption(const std::string& path);
