// An SVG file's shapes as closed curves: its XML read by expat, each path,
// polygon, polyline, rect, circle and ellipse with the transforms of the
// groups round it (analysis/svg_shapes.h). What is only defined, not drawn
// (within defs, symbol, clipPath, mask, marker or pattern), is passed over;
// no external entity or file is ever read.
#pragma once

#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/svg_document.h"
#include "i18n/words.h"

// The curves of an SVG document's text; false, with why, for text that is
// not XML ("not XML: line 3, column 5: mismatched tag"), an element that is
// wrong (svg_shapes.h's messages, a path of more than kMostPathCommands
// commands among them), or no closed shape of any length.
bool readSvgText(const std::string& text, std::vector<ClosedCurve>& curves, std::string& error,
                 const Words& words = Words{});

// The same for the file at path, after its name: "star.svg: ...", or why it
// cannot be read, or that it is larger than kLargestSvgFile.
bool readSvgFile(const std::string& path, std::vector<ClosedCurve>& curves, std::string& error,
                 const Words& words = Words{});
