// Text for a terminal: each line no wider than its columns, as a help is
// read at 80. A translation's lines come as long as its language makes them.
#pragma once

#include <string>

inline constexpr int kTerminalColumns = 80;

// Each line of text that takes more than columns cells (raster/text_layout.h:
// a wide character takes two) broken at spaces, or where a word alone is
// wider, between its characters; the lines it gives start as far in as the
// line's own text does, past an option's name in a table of options
// ("  --terms N   the terms ...": under "the").
std::string wrappedToColumns(const std::string& text, int columns = kTerminalColumns);
