// fourier-explore.html: a page has no command line, so none is read; where
// the explorer starts comes from the page's link (page.h), in the first of
// the browser's languages that it speaks where the link names none.
#include "explorer/explorer.h"
#include "i18n/languages.h"
#include "window/page.h"

int main() {
    ExplorerStart start;
    start.shown.language = languageOfPreferences(pageLanguages()).token;
    return runExplorer(start);
}
