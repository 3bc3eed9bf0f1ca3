#include "show/told.h"

std::string told(const Words& words, const Said& said) {
    // An empty format would find the catalog's header.
    return said.format[0] == '\0' ? "" : filledIn(say(words, said.format), said.parts);
}

std::string told(const Words& words, const Saying& saying) {
    // From the end: a piece that holds the rest fills its last %s with it.
    std::string text;
    for (auto said = saying.rbegin(); said != saying.rend(); ++said) {
        if (placesOf(said->format) == said->parts.size() + 1) {
            Said whole = *said;
            whole.parts.push_back(text);
            text = told(words, whole);
        } else {
            text = told(words, *said) + text;
        }
    }
    return text;
}
