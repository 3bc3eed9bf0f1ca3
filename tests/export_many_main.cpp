// export_many DIR: the export of 99 frames, the explorer's step with 1 ... 99
// terms, as a user's own series would give them. For the checksums of its
// files and for the export's peak memory with more frames than the demo's.
#include <cstdio>
#include <string>
#include <vector>

#include "explorer/explorer.h"
#include "export/export.h"
#include "window/headless.h"
#include "window/keys.h"

namespace {

constexpr int kFrames = 99;

// The explorer shows a picture at each wait: the first frame, then one after
// each key; once the keys are used up, the headless layer answers Escape.
void drawManyFrames(const std::function<void(const Surface&)>& take) {
    setRecording(false);
    setHeadlessKeys(std::vector<int>(kFrames - 1, kKeyRight));
    setFrameSink([&take](const Surface& picture, GfxOp) { take(picture); });
    runExplorer();
    setFrameSink(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_many DIR\n");
        return 2;
    }
    std::string error;
    if (!exportFrames(drawManyFrames, argv[1], error)) {
        std::fprintf(stderr, "export_many: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
