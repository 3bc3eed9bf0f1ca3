// libFuzzer target for an SVG file's text: the bytes are the document, and
// the page's records of one.
// Besides no crash and no report from the sanitizers: what it reads is at
// least one curve of two points or more, every point finite, and a refusal
// says why. libFuzzer's -timeout catches a reading that hangs, and its
// memory limit one that blows up, as entities that expand might.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "curves_check.h"
#include "starts/svg_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The same bytes as the page's records of a document's walk.
    SvgWalk walk;
    std::vector<ClosedCurve> walked;
    std::string problem;
    if (walkOfRecords(text, walk, problem) && !curvesOfWalk(walk, walked, problem)) {
        if (problem.empty() || !walked.empty()) {
            std::abort();
        }
    }
    checkCurves(walked);
    std::vector<ClosedCurve> curves;
    std::string error;
    if (!readSvgText(text, curves, error)) {
        if (error.empty() || !curves.empty()) {
            std::abort();
        }
        return 0;
    }
    if (curves.empty()) {
        std::abort();
    }
    checkCurves(curves);
    return 0;
}
