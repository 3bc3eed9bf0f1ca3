// Text from a user, made safe to print on a terminal: each control byte,
// which would print nothing or steer the terminal, as \xNN. A message's own
// line breaks stay; the user's text never holds one, as every reader splits
// its input into lines first.
#pragma once

#include <string>

std::string printable(const std::string& text);
