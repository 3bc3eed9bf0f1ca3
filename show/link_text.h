// The text of a link's values: percent-encoding of every byte but the
// letters, digits and - _ . ~ ! * ' ( ) and the comma, which stay readable
// in a link; and its inverse, false on a broken escape.
#pragma once

#include <string>

std::string percentEncode(const std::string& text);
bool percentDecode(const std::string& text, std::string& decoded);
