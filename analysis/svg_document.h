// The walk of an SVG document as an XML reader meets its elements, the same
// whichever reader it is (expat on the desktop, the browser's own on the
// page), and the shapes it draws (svg_shapes.h) with the transforms round
// each, as a browser draws them:
// - what is only defined (within defs, symbol, clipPath, mask, marker or
//   pattern) is drawn only where a <use> draws it, with the use's x, y and
//   transform, a symbol within the use's width and height;
// - what display or visibility hides (svg_style.h) is not drawn;
// - each nested svg element's viewport (x, y, width, height, viewBox and
//   preserveAspectRatio) is a transform of its own, so that it keeps its
//   look; the outermost one's is not, so that the shapes stay in the user
//   units its viewBox sets, whatever its width and height;
// - a <text> that would be drawn is refused: it has no outline to follow
//   until a drawing program converts it to a path.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "analysis/said.h"
#include "analysis/svg_shapes.h"
#include "analysis/svg_style.h"

inline constexpr std::size_t kLargestSvgFile = 4u << 20;  // bytes
// Elements drawn at most, uses' copies counted, and uses within uses: a
// small file of uses of uses could otherwise stand for billions of shapes.
inline constexpr std::size_t kMostDrawnElements = 100000;
inline constexpr int kDeepestUse = 16;

struct SvgNode {
    std::string name;
    SvgAttributes attributes;
    int line = 0;  // where the file has it, for a message
    std::vector<std::size_t> children;
    std::string text;  // a style element's
};

struct SvgWalk {
    std::vector<SvgNode> nodes;     // in the document's order, the outermost first
    std::vector<std::size_t> open;  // the open elements, the innermost last
};

// An element opened, its name and attributes without their namespaces, at
// its line in the file; text within the innermost open one; and that one
// closed.
void openSvgElement(SvgWalk& walk, const std::string& name, SvgAttributes attributes, int line);
void addSvgText(SvgWalk& walk, const std::string& text);
void closeSvgElement(SvgWalk& walk);

// The curves of the shapes the walk's document draws, appended; false with
// why where an element was wrong, or where there is no closed shape of any
// length. Said in English, or as a Saying for the layers above to say in
// any language.
bool curvesOfWalk(const SvgWalk& walk, std::vector<ClosedCurve>& curves, std::string& error);
bool curvesOfWalk(const SvgWalk& walk, std::vector<ClosedCurve>& curves, Saying& error);

// The walk of a document that another reader met, written as records apart
// by RS (0x1e), their fields by US (0x1f), which no XML text holds: "<",
// the name, the line and the attributes' names and values, for an element
// opened; "=" and text within the innermost open one; ">" for one closed;
// "!" and the reader's message where the text is not XML. False, with "not XML: " and that message,
// for the last, and for records that are not these.
bool walkOfRecords(const std::string& records, SvgWalk& walk, std::string& error);
bool walkOfRecords(const std::string& records, SvgWalk& walk, Saying& error);
