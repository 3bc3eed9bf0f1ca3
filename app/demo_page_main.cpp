// fourier-demo.html: the demonstration at the size its page shows it.
#include "app/demo_page.h"

int main() {
    return runDemoAtShownSize();
}
