// The closed curves of SVG text, as the desktop's reader takes them; a
// refusal fails the test that asked, with the reader's error.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "starts/svg_file.h"

inline std::vector<ClosedCurve> curvesOf(const std::string& svg) {
    std::vector<ClosedCurve> curves;
    std::string error;
    EXPECT_TRUE(readSvgText(svg, curves, error)) << error;
    return curves;
}
