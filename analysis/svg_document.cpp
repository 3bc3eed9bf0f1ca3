/*
 * Follows the open elements of an SVG document on a stack, collects the shapes to be drawn with
 * the transforms round them, and turns these into closed curves. An XML reader pairs
 * openSvgElement with closeSvgElement, or walkOfRecords does so from a flat text; curvesOfWalk
 * comes last. A viewport that cannot be read is noted in walk.error, which makes curvesOfWalk
 * refuse the walk. The stacks transforms and defining grow and shrink together, and undrawnDepth
 * counts the true entries of defining.
 */
#include "analysis/svg_document.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

namespace {

bool oneOf(const std::string& name, std::initializer_list<const char*> names) {
    // Whole names are compared, with their case, so clippath is not clipPath.
    return std::any_of(names.begin(), names.end(),
                       [&name](const char* each) { return name == each; });
}

bool defines(const std::string& name) {
    return oneOf(name, {"defs", "symbol", "clipPath", "mask", "marker", "pattern"});
}

bool isShape(const std::string& name) {
    return oneOf(name, {"path", "polygon", "polyline", "rect", "circle", "ellipse"});
}

// The pointer leads into attributes and is good only until that vector is changed or moved from.
// Of two attributes with the same name the first is taken.
const std::string* attributeOf(const std::vector<std::pair<std::string, std::string>>& attributes,
                               const char* name) {
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [name](const auto& pair) { return pair.first == name; });
    return found == attributes.end() ? nullptr : &found->second;
}

// A length of the viewport, or fallback where none is given or it is a
// percentage, which would need the page round the drawing.
bool viewportLength(const std::vector<std::pair<std::string, std::string>>& attributes,
                    const char* name, double fallback, double& length, Saying& error) {
    const std::string* text = attributeOf(attributes, name);
    length = fallback;
    if (text == nullptr || text->find('%') != std::string::npos) {
        return true;
    }
    if (!svgLength(*text, length)) {
        error = {{saidAbove("%s=\"%s\" is not a length"), {name, *text}}};
        return false;
    }
    return true;
}

// Where the viewBox's share of the spare room goes: 0, 1/2 or 1 of it.
double alignment(const std::string& align, const char* axis) {
    // axis is "x" or "Y", and the three letters after it decide: in xMaxYMin they are Max and Min.
    // The search stops at the first x, so the one that ends Max does no harm. Anything else, or
    // nothing, centres.
    const std::size_t at = align.find(axis);
    if (at == std::string::npos) {
        return 0.5;
    }
    const std::string end = align.substr(at + 1, 3);
    return end == "Min" ? 0.0 : end == "Max" ? 1.0 : 0.5;
}

// The svg element's viewport as a transform from its viewBox's units to its
// parent's, "" where it has no viewBox.
bool viewportTransform(const std::vector<std::pair<std::string, std::string>>& attributes,
                       std::string& transform, Saying& error) {
    transform.clear();
    const std::string* box = attributeOf(attributes, "viewBox");
    if (box == nullptr) {
        return true;
    }
    std::vector<double> v;
    // Written as !(v > 0) so that a NaN is refused along with 0 and negative sizes, all of which
    // would spoil the divisions by v[2] and v[3] below.
    if (!svgNumbers(*box, v) || v.size() != 4 || !(v[2] > 0.0) || !(v[3] > 0.0)) {
        error = {{saidAbove("viewBox=\"%s\" is not x, y, a width and a height above 0"), {*box}}};
        return false;
    }
    double x = 0.0;
    double y = 0.0;
    // 0 is also the fallback passed for width and height, and is how the tests below tell a side
    // that was not given.
    double width = 0.0;
    double height = 0.0;
    if (!viewportLength(attributes, "x", 0.0, x, error) ||
        !viewportLength(attributes, "y", 0.0, y, error) ||
        !viewportLength(attributes, "width", 0.0, width, error) ||
        !viewportLength(attributes, "height", 0.0, height, error)) {
        return false;
    }
    // A side not given follows the other at the viewBox's aspect, as a
    // browser sizes a drawing; with neither, a unit is a unit.
    if (width == 0.0 && height == 0.0) {
        width = v[2];
        height = v[3];
    } else if (width == 0.0) {
        // For a viewBox 200 by 100 and a height of 50, the width becomes 100.
        width = height * v[2] / v[3];
    } else if (height == 0.0) {
        height = width * v[3] / v[2];
    }
    const std::string* aspect = attributeOf(attributes, "preserveAspectRatio");
    const std::string align = aspect == nullptr ? "xMidYMid" : *aspect;
    double sx = width / v[2];
    double sy = height / v[3];
    // Chosen so that the viewBox's corner (v[0], v[1]) lands on (x, y) once scaled.
    double tx = x - v[0] * sx;
    double ty = y - v[1] * sy;
    if (align.find("none") == std::string::npos) {
        // The smaller scale fits the whole viewBox in and the larger covers the viewport. For a
        // viewBox of 100 by 50 in 200 by 200, sx = 2 and sy = 4. Fitted, s = 2 leaves 100 spare in
        // height, and YMid moves the drawing down by 50. With slice, s = 4 makes the spare width
        // -200, and xMid moves it left by 100.
        const double s =
            align.find("slice") != std::string::npos ? std::max(sx, sy) : std::min(sx, sy);
        sx = s;
        sy = s;
        tx = x - v[0] * s + (width - v[2] * s) * alignment(align, "x");
        ty = y - v[1] * s + (height - v[3] * s) * alignment(align, "Y");
    }
    // Printed to 17 digits, the matrix reads back as these doubles exactly.
    char printed[160];
    // A double takes at most 24 characters at this precision, so the four with the text round them
    // come to 111 at most, within the buffer.
    std::snprintf(printed, sizeof printed, "matrix(%.17g 0 0 %.17g %.17g %.17g)", sx, sy, tx, ty);
    transform = printed;
    return true;
}

}  // namespace

void openSvgElement(SvgWalk& walk, const std::string& name,
                    std::vector<std::pair<std::string, std::string>> attributes, int line) {
    std::string transform;
    if (const std::string* own = attributeOf(attributes, "transform")) {
        transform = *own;
    }
    // Once an error is noted no further viewport is read, so the first one is what gets reported.
    if (name == "svg" && walk.error.empty()) {
        std::string viewport;
        Saying problem;
        if (!viewportTransform(attributes, viewport, problem)) {
            walk.error = {{saidAbove("line %s, %s: "), {std::to_string(line), "svg"}}};
            walk.error.insert(walk.error.end(), problem.begin(), problem.end());
        }
        // Its own transform applies outside its viewport.
        transform += (transform.empty() || viewport.empty() ? "" : " ") + viewport;
    }
    // Pushed for every element, with an empty string or after an error too, because
    // closeSvgElement pops one entry whatever the element was.
    walk.transforms.push_back(transform);
    walk.defining.push_back(defines(name));
    walk.undrawnDepth += walk.defining.back() ? 1 : 0;
    // The element itself is already counted, and so is each open ancestor: a path in a group
    // within defs is passed over just as one directly in defs.
    if (walk.undrawnDepth == 0 && isShape(name)) {
        SvgElement element{name, std::move(attributes), {}, line};
        // Outermost first, the shape's own transform last. A path with a rotation, in a plain
        // group in an svg with a viewBox, gets two entries: the matrix, then the rotation.
        std::copy_if(walk.transforms.begin(), walk.transforms.end(),
                     std::back_inserter(element.transforms),
                     [](const std::string& each) { return !each.empty(); });
        walk.shapes.push_back(std::move(element));
    }
}

void closeSvgElement(SvgWalk& walk) {
    // A close with nothing open is ignored, since back() on an empty vector is undefined.
    if (walk.defining.empty()) {
        return;
    }
    // The flag has to be read before it is popped.
    walk.undrawnDepth -= walk.defining.back() ? 1 : 0;
    walk.defining.pop_back();
    walk.transforms.pop_back();
}

bool curvesOfWalk(const SvgWalk& walk, std::vector<ClosedCurve>& curves, std::string& error) {
    Saying said;
    const bool read = curvesOfWalk(walk, curves, said);
    // Set on success as well, so whatever error held before is lost.
    error = saidText(said);
    return read;
}

bool curvesOfWalk(const SvgWalk& walk, std::vector<ClosedCurve>& curves, Saying& error) {
    if (!walk.error.empty()) {
        error = walk.error;
        return false;
    }
    // Read into a list of its own first: on failure curves stays as it was, and the test for
    // emptiness concerns this walk alone, not curves appended earlier.
    std::vector<ClosedCurve> read;
    if (!curvesOfSvg(walk.shapes, read, error)) {
        return false;
    }
    if (read.empty()) {
        error = {{saidAbove(
            "no closed shape: no path, polygon, polyline, rect, circle or ellipse of any length")}};
        return false;
    }
    curves.insert(curves.end(), std::make_move_iterator(read.begin()),
                  std::make_move_iterator(read.end()));
    return true;
}

namespace {

constexpr char kRecordSeparator = '\x1e';
constexpr char kFieldSeparator = '\x1f';

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = text.find(separator, from);
        // Empty parts are kept, so an attribute with an empty value still has its field. There is
        // always at least one part, which is why the callers may read fields[0] unchecked. For the
        // last part, substr cuts the oversized length at the end of the text.
        parts.push_back(text.substr(from, to - from));
        if (to == std::string::npos) {
            return parts;
        }
        from = to + 1;
    }
}

}  // namespace

bool walkOfRecords(const std::string& records, SvgWalk& walk, std::string& error) {
    Saying said;
    const bool read = walkOfRecords(records, walk, said);
    error = saidText(said);
    return read;
}

bool walkOfRecords(const std::string& records, SvgWalk& walk, Saying& error) {
    walk = SvgWalk{};
    int open = 0;
    for (const std::string& record : split(records, kRecordSeparator)) {
        const std::vector<std::string> fields = split(record, kFieldSeparator);
        // walk has already been reset, and on a failure it keeps the elements met up to that
        // record.
        if (fields[0] == "!" && fields.size() == 2) {
            error = {{saidAbove("not XML: %s"), {fields[1]}}};
            return false;
        }
        // A close with no element open does not match here; it falls through to the test below and
        // is refused.
        if (fields[0] == ">" && fields.size() == 1 && open > 0) {
            closeSvgElement(walk);
            --open;
            continue;
        }
        // An opened element has three fixed fields and then pairs, so its count is odd: 3 with no
        // attributes, 5 with one. An even count means a name without its value. Empty text is
        // refused here too, as a single record whose one field is empty.
        if (fields[0] != "<" || fields.size() < 3 || fields.size() % 2 == 0) {
            error = {{saidAbove("not XML: the page's reader gave a record that is not one")}};
            return false;
        }
        std::vector<std::pair<std::string, std::string>> attributes;
        for (std::size_t i = 3; i + 1 < fields.size(); i += 2) {
            attributes.emplace_back(fields[i], fields[i + 1]);
        }
        // atoi gives 0 for a line field that does not start with a number, so such a record is
        // still accepted.
        openSvgElement(walk, fields[1], std::move(attributes), std::atoi(fields[2].c_str()));
        ++open;
    }
    return true;
}
