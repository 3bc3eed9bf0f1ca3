/*
 * Copies text byte by byte, escaping control bytes: a tab becomes \x09.
 */
#include "starts/printable.h"

#include <cstdio>

std::string printable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        // Unsigned, or UTF-8 bytes from 0x80 could be negative and pass for controls.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
}
