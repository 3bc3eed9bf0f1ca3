#include "app/demo.h"

// The demo takes no arguments; any that are given are ignored.
int main() {
    return runDemo();
}
