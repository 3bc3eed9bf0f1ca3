// fourier-demo.html: the demonstration at the size its page shows it.
#include "demo/demo_page.h"
#include "i18n/languages.h"
#include "i18n/words.h"
#include "window/page.h"

// In the first of the browser's languages that the demo speaks, the page's
// own words around the picture too.
int main() {
    const std::string language = languageOfPreferences(pageLanguages()).token;
    const Words words = wordsOf(language);
    showPageWords({{"ended", say(words, "The demonstration has ended.")},
                   {"replay", say(words, "Play again")}},
                  languageTag(language));
    return runDemoAtShownSize(words);
}
