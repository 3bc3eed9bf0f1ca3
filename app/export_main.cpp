// fourier-export DIR: renders the demo's 60 frames without a window and writes
// them as DIR/frame-01.png ... DIR/frame-60.png. Every file is written under a
// temporary name in DIR first and renamed when complete, so no partial file
// ever stands under a final name.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/demo.h"
#include "gfx/headless.h"
#include "gfx/png_file.h"

namespace {

constexpr const char* kUsage =
    "usage: fourier-export DIR\n"
    "Writes the demo's 60 frames to DIR (created if missing) as frame-01.png ... frame-60.png.\n";

constexpr int kUsageExit = 2;
constexpr int kFailureExit = 1;

std::string framePath(const std::filesystem::path& dir, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%02d.png", frame);
    return (dir / name).string();
}

// Writes through a temporary name next to path; on failure nothing is left.
bool writeAtomically(const std::string& path, const Surface& picture, std::string& error) {
    const std::string temporary = path + ".part";
    if (!writePalettePng(temporary, picture, error)) {
        std::filesystem::remove(temporary);
        return false;
    }
    std::error_code failed;
    std::filesystem::rename(temporary, path, failed);
    if (failed) {
        error = path + ": " + failed.message();
        std::filesystem::remove(temporary, failed);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2) {
        std::fputs(kUsage, stderr);
        return kUsageExit;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    if (failed) {
        std::fprintf(stderr, "fourier-export: %s: %s\n", dir.c_str(), failed.message().c_str());
        return kFailureExit;
    }

    std::string error;
    int frame = 0;
    setRecording(false);
    setFrameSink([&](const Surface& picture, GfxOp shownBy) {
        // Each delayMs ends one frame; the key wait shows the last one again.
        if (shownBy == GfxOp::delayMs && error.empty()) {
            writeAtomically(framePath(dir, ++frame), picture, error);
        }
    });
    runDemo();
    if (!error.empty()) {
        std::fprintf(stderr, "fourier-export: %s\n", error.c_str());
        return kFailureExit;
    }
    return 0;
}
