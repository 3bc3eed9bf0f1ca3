/*
 * Words messages in English; the count of places tells joinedSaying whether a piece encloses what
 * follows it.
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
            // A %s with no part left stays in the text as it stands, as does a lone %.
            text += *c;
        }
    }
    return text;
}

std::size_t placesOf(const char* format) {
    std::size_t places = 0;
    for (const char* c = format; *c != '\0'; ++c) {
        if (c[0] == '%' && (c[1] == 's' || c[1] == '%')) {
            places += c[1] == 's' ? 1 : 0;
            // Stepping over the second character keeps %%s from counting as a place.
            ++c;
        }
    }
    return places;
}

std::string saidText(const Saying& saying) {
    return joinedSaying(saying, [](const Said& said) { return saidText(said); });
}
