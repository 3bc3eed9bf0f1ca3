/*
 * Turns SVG text into closed curves in two stages: expat's callbacks feed elements and character
 * data into a walk, and only once the whole document has parsed are curves taken from it. The walk
 * and its parser reach the callbacks through expat's user data pointer. Reading from a path first
 * checks size and compression, and puts the path before an error.
 */
#include "starts/svg_file.h"

#include <expat.h>

#include <cstring>

#include "analysis/svg_document.h"
#include "show/told.h"
#include "starts/samples_file.h"

namespace {

constexpr char kNamespaceSeparator = '|';

// The name without its namespace: "path" of "http://...|path".
std::string localName(const XML_Char* name) {
    // The last separator, since a namespace may hold one itself; a name without a namespace stays
    // whole.
    const char* separator = std::strrchr(name, kNamespaceSeparator);
    return separator == nullptr ? name : separator + 1;
}

struct Reading {
    SvgWalk walk;
    XML_Parser parser = nullptr;
};

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    Reading& reading = *static_cast<Reading*>(data);
    std::vector<std::pair<std::string, std::string>> pairs;
    // Expat passes names and values by turns, ended by a null: a[0] is a name, a[1] its value.
    for (const XML_Char** a = attributes; *a != nullptr; a += 2) {
        pairs.emplace_back(localName(a[0]), a[1]);
    }
    openSvgElement(reading.walk, localName(name), std::move(pairs),
                   static_cast<int>(XML_GetCurrentLineNumber(reading.parser)));
}

// Expat's text has no terminating null, so length bounds it, and one run may come in several
// calls.
void XMLCALL characters(void* data, const XML_Char* given, int length) {
    addSvgText(static_cast<Reading*>(data)->walk,
               std::string(given, static_cast<std::size_t>(length)));
}

void XMLCALL endElement(void* data, const XML_Char*) {
    closeSvgElement(static_cast<Reading*>(data)->walk);
}

// Refuses every external entity: a file names none that is read.
int XMLCALL noExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*,
                             const XML_Char*) {
    // Zero to expat: parsing stops with an error, which readSvgText tells.
    return XML_STATUS_ERROR;
}

}  // namespace

bool readSvgText(const std::string& text, std::vector<ClosedCurve>& curves, std::string& error,
                 const Words& words) {
    Reading reading;
    XML_Parser parser = XML_ParserCreateNS(nullptr, kNamespaceSeparator);
    reading.parser = parser;
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, startElement, endElement);
    XML_SetCharacterDataHandler(parser, characters);
    XML_SetExternalEntityRefHandler(parser, noExternalEntity);
    const bool parsed =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    if (!parsed) {
        // Expat counts lines from 1 but columns from 0: its column 4 is told as 5.
        error = sayWith(words, "not XML: line %s, column %s: %s",
                        {std::to_string(XML_GetCurrentLineNumber(parser)),
                         std::to_string(XML_GetCurrentColumnNumber(parser) + 1),
                         XML_ErrorString(XML_GetErrorCode(parser))});
    }
    // Freed only now, as the message above asks the parser for its position and error.
    XML_ParserFree(parser);
    if (!parsed) {
        return false;
    }
    Saying said;
    const bool read = curvesOfWalk(reading.walk, curves, said);
    error = told(words, said);
    return read;
}

bool readSvgFile(const std::string& path, std::vector<ClosedCurve>& curves, std::string& error,
                 const Words& words) {
    std::string text;
    std::string problem;
    if (!readTextFile(path, kLargestSvgFile, text, problem, words)) {
        error = sayWith(words, "%s: %s", {path, problem});
        return false;
    }
    // readTextFile succeeds on a longer file, having stopped once past the limit, so it is refused
    // here.
    if (text.size() > kLargestSvgFile) {
        error = sayWith(
            words, "%s: %s",
            {path, sayWith(words, "larger than %s MB", {std::to_string(kLargestSvgFile >> 20)})});
        return false;
    }
    if (text.compare(0, 2, "\x1f\x8b") == 0) {  // gzip's mark: an .svgz
        error = sayWith(words, "%s: %s",
                        {path, say(words, "it is compressed SVG (.svgz): save it as plain SVG")});
        return false;
    }
    if (!readSvgText(text, curves, problem, words)) {
        error = sayWith(words, "%s: %s", {path, problem});
        return false;
    }
    return true;
}
