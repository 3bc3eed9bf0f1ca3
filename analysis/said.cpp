/*
 * Fills a message's parts into its format in one left-to-right pass, and joins a message of
 * several with nothing between them.
 */
#include "analysis/said.h"

#include <cstddef>

std::string saidText(const Said& said) {
    std::string text;
    std::size_t part = 0;
    for (const char* c = said.format; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] == '%') {
            text += '%';
            ++c;
        } else if (c[0] == '%' && c[1] == 's' && part < said.parts.size()) {
            text += said.parts[part++];
            ++c;
        } else {
            // A %s with no part left for it comes here and stays as written.
            text += *c;
        }
    }
    return text;
}

std::string saidText(const Saying& saying) {
    std::string text;
    for (const Said& said : saying) {
        text += saidText(said);
    }
    return text;
}
