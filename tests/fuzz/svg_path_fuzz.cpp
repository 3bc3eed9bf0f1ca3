// libFuzzer target for an SVG path's data: the bytes are the `d` attribute.
// Besides no crash and no report from the sanitizers: every curve has two
// points or more, every point is finite, and a refusal says what and where,
// within the data. libFuzzer's -timeout catches a read that hangs.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/svg_path.h"
#include "curves_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ClosedCurve> curves;
    PathError error;
    if (!readPathData(text, curves, error)) {
        if (error.column < 1 || error.column > size + 1 || error.what.empty()) {
            std::abort();
        }
        return 0;
    }
    // An arc's radii scaled up to fit, or a relative path's sums, may reach
    // past kLargestCoordinate, but stay finite.
    checkCurves(curves);
    return 0;
}
