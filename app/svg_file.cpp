/*
 * Gets closed curves out of SVG with expat. readSvgFile loads the bytes up to a limit and passes
 * them to readSvgText, whose element handlers gather shapes and transforms in a Reading;
 * curvesOfSvg then makes the curves. The handlers share that state across calls: each start tag
 * pushes one transform and each end tag pops one, while a depth count hides the shapes inside
 * elements such as defs. On failure curves is left as it was and error says why.
 */
#include "app/svg_file.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "analysis/svg_shapes.h"

namespace {

constexpr char kNamespaceSeparator = '|';

// What the element handlers keep as the XML goes by.
struct Reading {
    std::vector<SvgElement> shapes;
    std::vector<std::string> transforms;  // of the open elements, "" for none
    // A count and not a flag, because these elements nest: in a clipPath inside defs it is 2, and
    // closing the clipPath leaves 1, so later shapes in the defs stay hidden.
    int undrawnDepth = 0;                 // open elements that only define
    XML_Parser parser = nullptr;
};

// The element's name without its namespace: "path" of "http://...|path".
std::string localName(const XML_Char* name) {
    // The last separator ends the namespace; a name outside any namespace has none and is returned
    // whole.
    const char* separator = std::strrchr(name, kNamespaceSeparator);
    return separator == nullptr ? name : separator + 1;
}

bool oneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const char* each) { return name == each; });
}

bool defines(const std::string& name) {
    return oneOf(name, {"defs", "symbol", "clipPath", "mask", "marker", "pattern"});
}

bool isShape(const std::string& name) {
    return oneOf(name, {"path", "polygon", "polyline", "rect", "circle", "ellipse"});
}

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    Reading& reading = *static_cast<Reading*>(data);
    const std::string local = localName(name);
    std::string transform;
    SvgElement element{local, {}, {}, static_cast<int>(XML_GetCurrentLineNumber(reading.parser))};
    // expat passes names and values in turn, ended by a null pointer, hence the steps of two.
    for (const XML_Char** a = attributes; *a != nullptr; a += 2) {
        const std::string key = localName(a[0]);
        if (key == "transform") {
            transform = a[1];
        }
        element.attributes.emplace_back(key, a[1]);
    }
    // Pushed even when empty, because endElement pops once for each element. Pushed before the
    // shape is stored, so its own transform comes last, after its ancestors' from the outermost
    // in: a path with scale(2) in a g with translate(5) gets translate(5), scale(2).
    reading.transforms.push_back(transform);
    if (defines(local)) {
        ++reading.undrawnDepth;
    }
    if (reading.undrawnDepth == 0 && isShape(local)) {
        for (const std::string& each : reading.transforms) {
            if (!each.empty()) {
                element.transforms.push_back(each);
            }
        }
        reading.shapes.push_back(std::move(element));
    }
}

void XMLCALL endElement(void* data, const XML_Char* name) {
    Reading& reading = *static_cast<Reading*>(data);
    if (defines(localName(name))) {
        --reading.undrawnDepth;
    }
    reading.transforms.pop_back();
}

// Refuses every external entity: a file names none that is read.
int XMLCALL noExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*,
                             const XML_Char*) {
    return XML_STATUS_ERROR;
}

}  // namespace

bool readSvgText(const std::string& text, std::vector<ClosedCurve>& curves, std::string& error) {
    Reading reading;
    XML_Parser parser = XML_ParserCreateNS(nullptr, kNamespaceSeparator);
    reading.parser = parser;
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, startElement, endElement);
    XML_SetExternalEntityRefHandler(parser, noExternalEntity);
    // The final 1 marks the text as complete, so an element left open is an error.
    const bool parsed =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    if (!parsed) {
        // expat counts columns from 0, hence the + 1. Position and message belong to the parser,
        // so they are read before it is freed.
        error = "not XML: line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
                std::to_string(XML_GetCurrentColumnNumber(parser) + 1) + ": " +
                XML_ErrorString(XML_GetErrorCode(parser));
    }
    XML_ParserFree(parser);
    if (!parsed) {
        return false;
    }
    std::vector<ClosedCurve> read;
    if (!curvesOfSvg(reading.shapes, read, error)) {
        return false;
    }
    if (read.empty()) {
        error =
            "no closed shape: no path, polygon, polyline, rect, circle or ellipse of any length";
        return false;
    }
    // Appended after what the caller already holds, and not before every check has passed.
    curves.insert(curves.end(), std::make_move_iterator(read.begin()),
                  std::make_move_iterator(read.end()));
    return true;
}

bool readSvgFile(const std::string& path, std::vector<ClosedCurve>& curves, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return false;
    }
    std::string text;
    // Asks for one byte more than the limit: if it arrives the file is too large, and no more than
    // that is ever read. A smaller file ends the read early, and gcount gives its true length.
    text.resize(kLargestSvgFile + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kLargestSvgFile) {
        error = path + ": larger than " + std::to_string(kLargestSvgFile >> 20) + " MB";
        return false;
    }
    std::string problem;
    if (!readSvgText(text, curves, problem)) {
        error = path + ": " + problem;
        return false;
    }
    return true;
}
