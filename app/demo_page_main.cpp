// fourier-demo.html: the demonstration at the size its page shows it.
#include "app/demo_page.h"
#include "i18n/languages.h"
#include "window/page.h"

// In the first of the browser's languages that the demo speaks.
int main() {
    return runDemoAtShownSize(wordsOf(languageOfPreferences(pageLanguages()).token));
}
