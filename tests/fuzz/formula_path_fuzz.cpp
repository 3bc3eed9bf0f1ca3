// libFuzzer target for the whole path that a typed formula takes in the
// explorer: checked as --function and the page's field check it (compiled,
// finite at every node, bounded between them), then shown, headless, with 99
// terms at every panel width and in the coefficient view, which computes its
// reference values. Besides no crash and no report from the sanitizers: the
// run ends, and every pixel is a palette index. scripts/fuzz runs it with
// libFuzzer's -timeout at 1 s and a memory limit, so that a hang or a blow-up
// is a finding too.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/function_argument.h"
#include "explorer/explorer.h"
#include "files/saved_file.h"
#include "window/headless.h"
#include "window/keys.h"

// The keys below never save, so the fuzzer links no file writing.
bool savePictureFile(const std::string&, const Surface&, std::string&, FileFailure&) {
    std::abort();
}
bool saveTextFile(const std::string&, const std::string&, std::string&, FileFailure&) {
    std::abort();
}

namespace {

constexpr int kPaletteColours = 16;

// 99 terms; h from the coarsest, 0.2, to the finest, 0.003125; the coefficients.
const std::vector<int> kEveryView{kKeyEnd, '[', '[', ']', ']', ']', ']', ']', ']', 'c'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!checkFunctionArgument(text, Interval{}, error)) {
        if (error.empty()) {
            std::abort();  // a refusal says why
        }
        return 0;
    }
    resetHeadless();
    setRecording(false);
    setHeadlessKeys(kEveryView);
    ExplorerStart start;
    startWithFormula(start, text);
    if (runExplorer(start) != 0) {
        std::abort();
    }
    for (const std::uint8_t pixel : headlessSurface().pixels) {
        if (pixel >= kPaletteColours) {
            std::abort();
        }
    }
    return 0;
}
