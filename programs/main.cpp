#include <cstdio>
#include <cstdlib>
#include <string>

#include "demo/demo.h"
#include "i18n/languages.h"
#include "i18n/words.h"

// The demo's captions are in the language that --language names, else in
// the one the environment asks for, as gettext reads it. Any other argument
// is ignored, as the demo has always done.
int main(int argc, char** argv) {
    const LanguageRow& environment =
        languageOfEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                              std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    const LanguageRow* language = &environment;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--language") {
            continue;
        }
        language = i + 1 < argc ? languageOfLocale(argv[i + 1]) : nullptr;
        if (language == nullptr) {
            // Said in the environment's language, as the other programs say it.
            const Words words = wordsOf(environment.token);
            const std::string given = i + 1 < argc ? std::string(" ") + argv[i + 1] : "";
            std::fprintf(stderr, "fourier-demo: %s\n",
                         sayWith(words, "%s: not one of %s",
                                 {"--language" + given, andList(words, languageTokens())})
                             .c_str());
            return 2;
        }
        ++i;
    }
    return runDemo(wordsOf(language->token));
}
