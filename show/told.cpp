#include "show/told.h"

std::string told(const Words& words, const Said& said) {
    // An empty format would find the catalog's header.
    return said.format[0] == '\0' ? "" : filledIn(say(words, said.format), said.parts);
}

std::string told(const Words& words, const Saying& saying) {
    std::string text;
    for (const Said& said : saying) {
        text += told(words, said);
    }
    return text;
}
