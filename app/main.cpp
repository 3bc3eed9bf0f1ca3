#include <cstdlib>

#include "app/demo.h"
#include "i18n/languages.h"

// The demo takes no arguments; any that are given are ignored. Its captions
// are in the language the environment asks for, as gettext reads it.
int main() {
    const LanguageRow& language =
        languageOfEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                              std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return runDemo(wordsOf(language.token));
}
