// The walk of an SVG document as an XML reader meets its elements, the same
// whichever reader it is (expat on the desktop, the browser's own on the
// page): it keeps the shapes to draw (svg_shapes.h) with the transforms round
// each, passes over what is only defined, not drawn (within defs, symbol,
// clipPath, mask, marker or pattern), and turns each svg element's viewport
// (x, y, width, height, viewBox and preserveAspectRatio) into a transform of
// its own, so that a stretched or nested viewport keeps its look.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "analysis/said.h"
#include "analysis/svg_shapes.h"

inline constexpr std::size_t kLargestSvgFile = 4u << 20;  // bytes

struct SvgWalk {
    std::vector<SvgElement> shapes;
    std::vector<std::string> transforms;  // of the open elements, "" for none
    std::vector<bool> defining;           // of the open elements: whether it only defines
    int undrawnDepth = 0;                 // open elements that only define
    Saying error;                         // what the first element wrong is; nothing for none
};

// An element opened, its name and attributes without their namespaces, at
// its line in the file; and the innermost open one closed.
void openSvgElement(SvgWalk& walk, const std::string& name,
                    std::vector<std::pair<std::string, std::string>> attributes, int line);
void closeSvgElement(SvgWalk& walk);

// The curves of the walk's shapes, appended; false with why where an
// element was wrong, or where there is no closed shape of any length.
// Said in English, or as a Saying for the layers above to say in any language.
bool curvesOfWalk(const SvgWalk& walk, std::vector<ClosedCurve>& curves, std::string& error);
bool curvesOfWalk(const SvgWalk& walk, std::vector<ClosedCurve>& curves, Saying& error);

// The walk of a document that another reader met, written as records apart
// by RS (0x1e), their fields by US (0x1f), which no XML text holds: "<",
// the name, the line and the attributes' names and values, for an element
// opened; ">" for one closed; "!" and the reader's message where the text is
// not XML. False, with "not XML: " and that message, for the last, and for
// records that are not these.
bool walkOfRecords(const std::string& records, SvgWalk& walk, std::string& error);
bool walkOfRecords(const std::string& records, SvgWalk& walk, Saying& error);
