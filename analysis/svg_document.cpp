/*
 * Turns a tree of SVG elements into the closed curves it draws. The open, text and close calls,
 * made in document order, build a flat vector of nodes; walkOfRecords makes the same calls from a
 * string of records. curvesOfWalk gathers style rules and ids from the whole tree, then paints it
 * from node 0, keeping a stack of transforms that is copied into each shape it collects. The
 * collected shapes go to curvesOfSvg in one call. The first error stops the work and leaves the
 * caller's curves as they were.
 */
#include "analysis/svg_document.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

namespace {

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

// A length of the viewport, or fallback where none is given or it is a
// percentage, which would need the page round the drawing.
bool viewportLength(const std::vector<std::pair<std::string, std::string>>& attributes,
                    const char* name, double fallback, double& length, Saying& error) {
    const std::string* text = attributeOf(attributes, name);
    length = fallback;
    // An absent or percentage length leaves the fallback and counts as success; only text that
    // svgLength refuses is an error. For width and height the fallback is 0, which
    // viewportTransform takes as not given.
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
    // The three letters after the axis decide: in "xMaxYMid", "x" gives "Max" and 1, "Y" gives
    // "Mid" and 1/2. A missing axis or other letters centre the box.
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
    // Written as negated comparisons so that a NaN is refused along with 0 and negatives; the
    // divisions by v[2] and v[3] below rely on it.
    if (!svgNumbers(*box, v) || v.size() != 4 || !(v[2] > 0.0) || !(v[3] > 0.0)) {
        error = {{saidAbove("viewBox=\"%s\" is not x, y, a width and a height above 0"), {*box}}};
        return false;
    }
    double x = 0.0;
    double y = 0.0;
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
        width = height * v[2] / v[3];
    } else if (height == 0.0) {
        height = width * v[3] / v[2];
    }
    const std::string* aspect = attributeOf(attributes, "preserveAspectRatio");
    const std::string align = aspect == nullptr ? "xMidYMid" : *aspect;
    double sx = width / v[2];
    double sy = height / v[3];
    double tx = x - v[0] * sx;
    double ty = y - v[1] * sy;
    if (align.find("none") == std::string::npos) {
        // One scale for both axes: the smaller fits the whole box, "slice" takes the larger and
        // fills the viewport. For viewBox "0 0 100 50" in 200 by 200, sx = 2 and sy = 4; the fit
        // takes 2 and centres with ty = (200 - 100) / 2 = 50, while "slice" takes 4 and gets tx =
        // (200 - 400) / 2 = -100.
        const double s =
            align.find("slice") != std::string::npos ? std::max(sx, sy) : std::min(sx, sy);
        sx = s;
        sy = s;
        tx = x - v[0] * s + (width - v[2] * s) * alignment(align, "x");
        ty = y - v[1] * s + (height - v[3] * s) * alignment(align, "Y");
    }
    // Printed to 17 digits, the matrix reads back as these doubles exactly.
    char printed[160];
    std::snprintf(printed, sizeof printed, "matrix(%.17g 0 0 %.17g %.17g %.17g)", sx, sy, tx, ty);
    transform = printed;
    return true;
}

// Drawing the tree: the shapes in the order a browser paints them.
struct Painter {
    // A reference: the walk must outlive the painter and its nodes must not move, since paintUse
    // gets an index from a node's address.
    const SvgWalk& walk;
    std::vector<StyleRule> rules;
    std::vector<std::pair<std::string, std::size_t>> ids;  // in the document's order
    std::vector<std::string> transforms;                   // round the element, "" for none
    std::vector<std::size_t> using_;                       // the uses being drawn, innermost last
    std::vector<SvgElement> shapes;
    std::size_t drawn = 0;
    Saying error;
};

Saying withLine(const SvgNode& node, const Saying& problem) {
    Saying said{{saidAbove("line %s, %s: %s"), {std::to_string(node.line), node.name}}};
    said.insert(said.end(), problem.begin(), problem.end());
    return said;
}

// Resolves only references within the document: "#a" looks up "a", while a null href or a lone "#"
// gives nullptr.
const SvgNode* byId(const Painter& painter, const std::string* href) {
    if (href == nullptr || href->size() < 2 || (*href)[0] != '#') {
        return nullptr;
    }
    // The first of an id that is given twice, as a browser finds it.
    const auto found =
        std::find_if(painter.ids.begin(), painter.ids.end(),
                     [&href](const auto& pair) { return pair.first == href->substr(1); });
    return found == painter.ids.end() ? nullptr : &painter.walk.nodes[found->second];
}

bool paint(Painter& painter, const SvgNode& node, bool visible, bool outermost, bool used);

// A use: its element drawn where it stands, moved by its x and y, a symbol
// within its width and height.
bool paintUse(Painter& painter, const SvgNode& node, bool visible) {
    const std::string* href = attributeOf(node.attributes, "href");
    const SvgNode* target = byId(painter, href);
    if (target == nullptr) {
        return true;  // nothing to draw, as a browser draws nothing
    }
    const auto index = static_cast<std::size_t>(target - painter.walk.nodes.data());
    // A loop shows when a target is already being drawn: a use inside a group that points at that
    // group enters it once more, and there finds it in using_. The depth limit stops long chains
    // that never repeat; with kDeepestUse at 16, sixteen nested uses are drawn and a seventeenth
    // is refused, with the same message.
    if (std::find(painter.using_.begin(), painter.using_.end(), index) != painter.using_.end() ||
        painter.using_.size() >= static_cast<std::size_t>(kDeepestUse)) {
        painter.error = withLine(node, {{saidAbove("href=\"%s\" uses itself"), {*href}}});
        return false;
    }
    double x = 0.0;
    double y = 0.0;
    if (!viewportLength(node.attributes, "x", 0.0, x, painter.error) ||
        !viewportLength(node.attributes, "y", 0.0, y, painter.error)) {
        painter.error = withLine(node, painter.error);
        return false;
    }
    char shift[100];
    std::snprintf(shift, sizeof shift, "translate(%.17g %.17g)", x, y);
    // Two entries go on the stack, the shift and then the symbol's viewport, inside the use's own
    // transform that paint has already pushed. The viewport is pushed even when empty, so that the
    // resize by 2 below fits both cases.
    painter.transforms.emplace_back(shift);
    std::string viewport;
    if (target->name == "symbol") {
        SvgAttributes box = target->attributes;
        for (const char* side : {"width", "height"}) {
            if (const std::string* given = attributeOf(node.attributes, side)) {
                box.insert(box.begin(), {side, *given});  // found before the symbol's own
            }
        }
        if (!viewportTransform(box, viewport, painter.error)) {
            painter.error = withLine(*target, painter.error);
            return false;
        }
    }
    painter.transforms.push_back(viewport);
    painter.using_.push_back(index);
    const bool painted = paint(painter, *target, visible, false, true);
    painter.using_.pop_back();
    painter.transforms.resize(painter.transforms.size() - 2);
    return painted;
}

// Returns false only on an error, with painter.error set; something hidden or merely defined gives
// true with nothing drawn. outermost holds for the call from curvesOfWalk alone, and used for
// whatever is reached through a use. The transform pushed here is popped before the return, so
// siblings start from the same stack.
bool paint(Painter& painter, const SvgNode& node, bool visible, bool outermost, bool used) {
    if (styleOf(node.name, node.attributes, painter.rules, "display") == "none" ||
        (defines(node.name) && !(used && node.name == "symbol"))) {
        return true;
    }
    // Unlike display, which cuts off the whole subtree, visibility only sets what the children
    // inherit: a child with "visible" inside a hidden group is still drawn, so hidden groups are
    // walked too.
    const std::string visibility = styleOf(node.name, node.attributes, painter.rules, "visibility");
    visible = visibility == "hidden" || visibility == "collapse" ? false
              : visibility == "visible"                          ? true
                                                                 : visible;
    std::string transform;
    if (const std::string* own = attributeOf(node.attributes, "transform")) {
        transform = *own;
    }
    if (node.name == "svg") {
        std::string viewport;
        Saying problem;
        // Worked out for the outermost svg too, so that a bad viewBox is reported there, though
        // the transform is used only for a nested one.
        if (!viewportTransform(node.attributes, viewport, problem)) {
            painter.error = withLine(node, problem);
            return false;
        }
        // Its own transform applies outside its viewport.
        if (!outermost) {
            transform += (transform.empty() || viewport.empty() ? "" : " ") + viewport;
        }
    }
    if (++painter.drawn > kMostDrawnElements) {
        painter.error = {
            {saidAbove("more than %s elements to draw"), {std::to_string(kMostDrawnElements)}}};
        return false;
    }
    // Pushed even when empty, so that the pop below matches it; the empty ones are dropped when a
    // shape copies the stack.
    painter.transforms.push_back(transform);
    bool painted = true;
    if (node.name == "text" && visible) {
        painter.error = withLine(node, {{saidAbove("convert the text to a path")}});
        painted = false;
    } else if (node.name == "use") {
        painted = paintUse(painter, node, visible);
    } else if (isShape(node.name)) {
        if (visible) {
            SvgElement element{node.name, node.attributes, {}, node.line};
            std::copy_if(painter.transforms.begin(), painter.transforms.end(),
                         std::back_inserter(element.transforms),
                         [](const std::string& each) { return !each.empty(); });
            painter.shapes.push_back(std::move(element));
        }
    } else {
        for (std::size_t i = 0; painted && i < node.children.size(); ++i) {
            painted = paint(painter, painter.walk.nodes[node.children[i]], visible, false, used);
        }
    }
    painter.transforms.pop_back();
    return painted;
}

}  // namespace

void openSvgElement(SvgWalk& walk, const std::string& name, SvgAttributes attributes, int line) {
    if (!walk.open.empty()) {
        // The new node's index is the size before it is appended. Children are held as indices
        // because pointers would not survive the vector's growth.
        walk.nodes[walk.open.back()].children.push_back(walk.nodes.size());
    } else if (!walk.nodes.empty()) {
        // Nothing is opened here, so the text and close calls for this element find walk.open
        // empty and do nothing.
        return;  // one outermost element: a reader gives no other
    }
    walk.open.push_back(walk.nodes.size());
    walk.nodes.push_back({name, std::move(attributes), line, {}, {}});
}

void addSvgText(SvgWalk& walk, const std::string& text) {
    if (!walk.open.empty() && walk.nodes[walk.open.back()].name == "style") {
        walk.nodes[walk.open.back()].text += text;
    }
}

void closeSvgElement(SvgWalk& walk) {
    if (!walk.open.empty()) {
        walk.open.pop_back();
    }
}

bool curvesOfWalk(const SvgWalk& walk, std::vector<ClosedCurve>& curves, std::string& error) {
    Saying said;
    const bool read = curvesOfWalk(walk, curves, said);
    error = saidText(said);
    return read;
}

bool curvesOfWalk(const SvgWalk& walk, std::vector<ClosedCurve>& curves, Saying& error) {
    Painter painter{walk, {}, {}, {}, {}, {}, 0, {}};
    // A full pass before painting, as a style sheet or an id may stand after the elements that
    // refer to it.
    for (std::size_t i = 0; i < walk.nodes.size(); ++i) {
        const SvgNode& node = walk.nodes[i];
        if (node.name == "style") {
            readStyleSheet(node.text, painter.rules);
        }
        if (const std::string* id = attributeOf(node.attributes, "id")) {
            painter.ids.emplace_back(*id, i);
        }
    }
    if (!walk.nodes.empty() && !paint(painter, walk.nodes[0], true, true, false)) {
        error = painter.error;
        return false;
    }
    // Read into a separate vector, so that curves is untouched unless everything succeeds.
    std::vector<ClosedCurve> read;
    if (!curvesOfSvg(painter.shapes, read, error)) {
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

}  // namespace

bool walkOfRecords(const std::string& records, SvgWalk& walk, std::string& error) {
    Saying said;
    const bool read = walkOfRecords(records, walk, said);
    error = saidText(said);
    return read;
}

bool walkOfRecords(const std::string& records, SvgWalk& walk, Saying& error) {
    walk = SvgWalk{};
    // Counts the records' own nesting, apart from walk.open: openSvgElement ignores a second
    // outermost element, but its ">" must still be matched.
    int open = 0;
    for (const std::string& record : splitAt(records, kRecordSeparator)) {
        const std::vector<std::string> fields = splitAt(record, kFieldSeparator);
        if (fields[0] == "!" && fields.size() == 2) {
            error = {{saidAbove("not XML: %s"), {fields[1]}}};
            return false;
        }
        if (fields[0] == "=" && fields.size() == 2 && open > 0) {
            addSvgText(walk, fields[1]);
            continue;
        }
        if (fields[0] == ">" && fields.size() == 1 && open > 0) {
            closeSvgElement(walk);
            --open;
            continue;
        }
        // An opening record has "<", the name and the line, then pairs, so its field count is odd
        // and at least 3: "<", "rect", "12", "x", "5" makes 5. Text or a closing record with
        // nothing open also ends up here and is refused.
        if (fields[0] != "<" || fields.size() < 3 || fields.size() % 2 == 0) {
            error = {{saidAbove("not XML: the page's reader gave a record that is not one")}};
            return false;
        }
        std::vector<std::pair<std::string, std::string>> attributes;
        for (std::size_t i = 3; i + 1 < fields.size(); i += 2) {
            attributes.emplace_back(fields[i], fields[i + 1]);
        }
        openSvgElement(walk, fields[1], std::move(attributes), std::atoi(fields[2].c_str()));
        ++open;
    }
    return true;
}
