// What the SVG fuzz targets ask of every shape read: each curve of two
// points or more, every point finite; else the run aborts, a finding.
#pragma once

#include <cmath>
#include <cstdlib>
#include <vector>

#include "analysis/closed_curve.h"

inline void checkCurves(const std::vector<ClosedCurve>& curves) {
    for (const ClosedCurve& curve : curves) {
        if (curve.points.size() < 2) {
            std::abort();
        }
        for (const Complex& point : curve.points) {
            if (!std::isfinite(point.real()) || !std::isfinite(point.imag())) {
                std::abort();
            }
        }
    }
}
