#include "i18n/words.h"

#include "i18n/catalog.h"

std::string say(const Words& words, const char* message) {
    return std::string(words.catalog.empty() ? std::string_view(message)
                                             : translated(words.catalog, message));
}
