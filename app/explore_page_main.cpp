// fourier-explore.html: a page has no command line, so none is read; where
// the explorer starts comes from the page's link (page.h).
#include "app/explorer.h"

int main() {
    return runExplorer();
}
