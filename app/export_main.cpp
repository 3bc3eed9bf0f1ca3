// fourier-export DIR: writes the demo's animation into DIR (see export.h).
#include <cstdio>
#include <cstring>
#include <string>

#include "app/export.h"
#include "app/version.h"

namespace {

constexpr const char* kUsage =
    "usage: fourier-export DIR\n"
    "       fourier-export --help | --version\n"
    "Renders the demo's 60 frames without a window and writes them to DIR\n"
    "(created if missing): frame-01.png ... frame-60.png and the animation fourier.gif.\n";

constexpr int kFailureExit = 1;
constexpr int kUsageExit = 2;

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("fourier-export %s\n", kVersion);
        return 0;
    }
    if (argc != 2) {
        std::fputs(kUsage, stderr);
        return kUsageExit;
    }
    std::string error;
    if (!exportAnimation(argv[1], error)) {
        std::fprintf(stderr, "fourier-export: %s\n", error.c_str());
        return kFailureExit;
    }
    return 0;
}
