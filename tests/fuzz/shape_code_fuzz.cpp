// libFuzzer target for a link's drawn shape (o=drawing:...): the bytes are
// the code. Besides no crash and no report from the sanitizers: a code read
// gives curves of two points or more, every point finite; the shape it
// gives writes a code that reads back, and writes that same code again.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/drawn_shape.h"
#include "curves_check.h"

namespace {

std::vector<std::vector<Complex>> strokesOf(const std::vector<ClosedCurve>& curves) {
    std::vector<std::vector<Complex>> strokes;
    std::transform(curves.begin(), curves.end(), std::back_inserter(strokes),
                   [](const ClosedCurve& curve) { return curve.points; });
    return strokes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string code(reinterpret_cast<const char*>(data), size);
    std::vector<ClosedCurve> curves;
    if (!curvesOfShapeCode(code, curves)) {
        return 0;
    }
    checkCurves(curves);
    const std::string again = shapeCode(strokesOf(curves));
    std::vector<ClosedCurve> read;
    if (again.empty() || again.size() > kLongestShapeCode || !curvesOfShapeCode(again, read) ||
        shapeCode(strokesOf(read)) != again) {
        std::abort();
    }
    return 0;
}
