// The closed curves of an SVG drawing's shapes: each path, polygon,
// polyline, rect, circle and ellipse, as the XML reader found it (with the
// transforms of the element and of the groups round it), read into curves
// (closed_curve.h) in the file's user units, the transforms applied and y
// turned up, so that the shape keeps its look. A path's subpaths are curves
// of their own (svg_path.h); a polyline is closed as a polygon is.
//
// Lengths take the units of CSS at 96 per inch: none or px, in, cm, mm, pt
// and pc; a percentage, which needs a viewport, is refused.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/said.h"

struct SvgElement {
    std::string name;  // "path", "polygon", ...; any other is passed over
    std::vector<std::pair<std::string, std::string>> attributes;
    // The transform attributes round it, the outermost group's first, its own last.
    std::vector<std::string> transforms;
    int line = 0;  // where the file has it, for a message
};

// An affine map: x' = a x + c y + e, y' = b x + d y + f, as SVG writes it.
struct Affine {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double e = 0.0;
    double f = 0.0;
};

// Numbers separated by blanks or commas, as strtod reads each, all of the
// text; and a length, a number and one of the units above. False for what
// is not that, and for a length beyond the largest coordinates.
bool svgNumbers(const std::string& text, std::vector<double>& numbers);
bool svgLength(const std::string& text, double& length);

// A transform list (matrix, translate, scale, rotate, skewX, skewY), as one
// map: the first applied last, as SVG composes them. False, with why, for
// what is not one.
bool parseTransform(const std::string& text, Affine& map, Saying& error);

// The curves of the elements, appended; false, with "line 12, path: d:
// column 8: a number expected" or the like, at the first that is wrong.
bool curvesOfSvg(const std::vector<SvgElement>& elements, std::vector<ClosedCurve>& curves,
                 Saying& error);
bool curvesOfSvg(const std::vector<SvgElement>& elements, std::vector<ClosedCurve>& curves,
                 std::string& error);  // in English
