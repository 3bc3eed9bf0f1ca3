#include "app/explorer.h"

// The explorer takes no arguments; any that are given are ignored.
int main() {
    return runExplorer();
}
