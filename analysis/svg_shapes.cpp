/*
 * Turns SVG shape elements into closed curves by way of text: pathDataOf rewrites an element as
 * path data, readPathData reads that into curves, and placeCurve puts them under the element's
 * transforms. curvesOfSvg runs these steps element by element and multiplies the maps that
 * parseTransform reads. A failure comes back as false with a Saying, in front of which curvesOfSvg
 * sets the element's line and name. No state is kept between calls, but curves appended before a
 * failure stay in the caller's vector.
 */
#include "analysis/svg_shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <tuple>

#include "analysis/curve_sampling.h"
#include "analysis/svg_path.h"
#include "analysis/svg_style.h"

namespace {

constexpr double kPixelsPerInch = 96.0;

// The order matters: with m a shift by 10 and n a scale by 2, x = 3 goes to 16; with the two
// swapped it goes to 26.
Affine compose(const Affine& m, const Affine& n) {  // m after n
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,       m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
}

Complex mapped(const Affine& m, Complex z) {
    return {m.a * z.real() + m.c * z.imag() + m.e, m.b * z.real() + m.d * z.imag() + m.f};
}

Complex turned(const Affine& m, Complex v) {  // a direction: the map without its shift
    return {m.a * v.real() + m.c * v.imag(), m.b * v.real() + m.d * v.imag()};
}

// The curve under the map, y then turned up: an arc's centre moves with the
// points, its axes turn with the directions, and so it stays on its ellipse.
void placeCurve(ClosedCurve& curve, const Affine& m) {
    // The flip is composed last so that it negates the finished y; done before m, a rotation in m
    // would turn the other way. With the identity for m, (1, 2) becomes (1, -2).
    const Affine up = compose(Affine{1, 0, 0, -1, 0, 0}, m);
    std::transform(curve.points.begin(), curve.points.end(), curve.points.begin(),
                   [&up](Complex z) { return mapped(up, z); });
    for (CurveStep& step : curve.steps) {
        step.control1 = mapped(up, step.control1);
        step.control2 = mapped(up, step.control2);
        step.centre = mapped(up, step.centre);
        // Centre plus axis must land where the map takes their sum. The mapped centre already
        // holds the shift, which would count twice if the axes had it too.
        step.axis1 = turned(up, step.axis1);
        step.axis2 = turned(up, step.axis2);
    }
}

}  // namespace

// Separators are skipped in runs and none is required, so "1,,2" gives 1 and 2, and "1-2" gives 1
// and -2. Empty text is true with no numbers. After false, numbers holds what was read before the
// bad spot.
bool svgNumbers(const std::string& text, std::vector<double>& numbers) {
    numbers.clear();
    const char* at = text.c_str();
    for (;;) {
        while (*at != '\0' && (std::isspace(static_cast<unsigned char>(*at)) != 0 || *at == ',')) {
            ++at;
        }
        if (*at == '\0') {
            return true;
        }
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        // Where strtod finds no number it leaves end at the start, and without this test the loop
        // would stand still. It also reads "inf" and "nan", and gives infinity on overflow, which
        // isfinite refuses.
        if (end == at || !std::isfinite(value)) {
            return false;
        }
        numbers.push_back(value);
        at = end;
    }
}

bool svgLength(const std::string& text, double& length) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(value)) {
        return false;
    }
    // Blanks after the unit are dropped but one before it stays: "10 px" leaves " px", which
    // matches no name in the table. Case counts too, so "PX" is refused.
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())) != 0) {
        unit.pop_back();
    }
    const std::pair<const char*, double> units[] = {
        {"", 1.0},
        {"px", 1.0},
        {"in", kPixelsPerInch},
        {"cm", kPixelsPerInch / 2.54},
        {"mm", kPixelsPerInch / 25.4},
        {"pt", kPixelsPerInch / 72.0},
        {"pc", kPixelsPerInch / 6.0},
    };
    for (const auto& [name, scale] : units) {
        if (unit == name) {
            // length is written before the range test, so a length that is too large changes it
            // and still gives false; the other failures leave it alone. "3pc" gives 3 * 16 = 48.
            length = value * scale;
            return std::abs(length) <= kLargestCoordinate;
        }
    }
    return false;
}

namespace {

const std::string* attributeOf(const SvgElement& element, const char* name) {
    // The leading :: is needed: inside this namespace the bare name finds the overload for
    // SvgElement and hides the one that takes the attribute list.
    return ::attributeOf(element.attributes, name);
}

// The named lengths of the element, 0 where one is not given.
bool lengths(const SvgElement& element, std::initializer_list<const char*> names,
             std::vector<double>& values, Saying& error) {
    // The values keep the order of names, and a missing one holds its place with 0, so that
    // callers can pick them by index.
    values.clear();
    for (const char* name : names) {
        double value = 0.0;
        const std::string* text = attributeOf(element, name);
        if (text != nullptr && !svgLength(*text, value)) {
            error = {{saidAbove("%s=\"%s\" is not a length"), {name, *text}}};
            return false;
        }
        values.push_back(value);
    }
    return true;
}

std::string joined(std::initializer_list<std::string> parts) {
    std::string whole;
    for (const std::string& part : parts) {
        whole += part;
    }
    return whole;
}

// The element's outline as path data, or why not.
bool pathDataOf(const SvgElement& element, std::string& data, Saying& error) {
    std::vector<double> v;
    // 17 significant digits bring the same double back when the text is read, so the detour
    // through path data costs no precision. The longest such text has 24 characters, well within
    // the buffer.
    const auto number = [](double x) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", x);
        return std::string(text);
    };
    if (element.name == "path") {
        const std::string* d = attributeOf(element, "d");
        // A path without d is no error here but empty data; the text of d goes on unchecked, and
        // readPathData judges it.
        data = d == nullptr ? "" : *d;
        return true;
    }
    if (element.name == "polygon" || element.name == "polyline") {
        const std::string* points = attributeOf(element, "points");
        // Unlike a missing d, missing points are an error. An empty points attribute passes, with
        // no numbers and so empty data.
        if (points == nullptr || !svgNumbers(*points, v) || v.size() % 2 != 0) {
            error = {{saidAbove("points is not pairs of numbers")}};
            return false;
        }
        data.clear();
        for (std::size_t i = 0; i < v.size(); i += 2) {
            // The letters also keep the pairs apart: "0,0 4,0 4,3" becomes "M0,0L4,0L4,3". No Z is
            // written.
            data += i == 0 ? 'M' : 'L';
            data += number(v[i]);
            data += ',';
            data += number(v[i + 1]);
        }
        return true;
    }
    if (element.name == "circle" || element.name == "ellipse") {
        const bool circle = element.name == "circle";
        if (!lengths(element,
                     circle ? std::initializer_list<const char*>{"cx", "cy", "r"}
                            : std::initializer_list<const char*>{"cx", "cy", "rx", "ry"},
                     v, error)) {
            return false;
        }
        const double rx = v[2];
        // A circle reads three lengths, so v[3] exists for an ellipse alone. An ellipse given
        // without ry has 0 there and takes the empty case below.
        const double ry = circle ? v[2] : v[3];
        if (rx <= 0.0 || ry <= 0.0) {
            data.clear();  // nothing drawn, as SVG draws nothing
            return true;
        }
        // Two half turns, because SVG leaves out an arc that ends where it starts. With cx = 5, cy
        // = 0 and r = 2 the outline goes from 7,0 to 3,0 and back to 7,0.
        data = joined(
            {"M",       number(v[0] + rx), ",", number(v[1]), "A", number(rx), ",", number(ry),
             " 0 1 1 ", number(v[0] - rx), ",", number(v[1]), "A", number(rx), ",", number(ry),
             " 0 1 1 ", number(v[0] + rx), ",", number(v[1]), "Z"});
        return true;
    }
    if (element.name == "rect") {
        if (!lengths(element, {"x", "y", "width", "height", "rx", "ry"}, v, error)) {
            return false;
        }
        const auto [x, y, w, h] = std::tuple{v[0], v[1], v[2], v[3]};
        if (w <= 0.0 || h <= 0.0) {
            data.clear();
            return true;
        }
        // One of rx and ry alone stands for both, and neither exceeds half its side.
        double rx = attributeOf(element, "rx") != nullptr ? v[4] : v[5];
        double ry = attributeOf(element, "ry") != nullptr ? v[5] : v[4];
        // std::clamp needs its upper bound to be no less than the lower, which the test of w and h
        // above ensures. With w = 10, an rx of 8 becomes 5.
        rx = std::clamp(rx, 0.0, w / 2.0);
        ry = std::clamp(ry, 0.0, h / 2.0);
        const std::string corner = joined({"A", number(rx), ",", number(ry), " 0 0 1 "});
        // Along the top edge to the right, then round by the other sides to the start. For a 10 by
        // 6 rect at 0,0 with radii of 1 it begins M1,0 H9, an arc to 10,1, then V5. Without radii
        // each corner arc ends where it begins.
        data = joined({"M",    number(x + rx),     ",", number(y),          "H", number(x + w - rx),
                       corner, number(x + w),      ",", number(y + ry),     "V", number(y + h - ry),
                       corner, number(x + w - rx), ",", number(y + h),      "H", number(x + rx),
                       corner, number(x),          ",", number(y + h - ry), "V", number(y + ry),
                       corner, number(x + rx),     ",", number(y),          "Z"});
        return true;
    }
    // A name that is no shape succeeds with empty data; curvesOfSvg still reads its transforms,
    // and a bad one among them is an error.
    data.clear();
    return true;
}

}  // namespace

bool parseTransform(const std::string& text, Affine& map, Saying& error) {
    // Empty text therefore gives the identity. After false, map holds the product of the steps
    // before the bad one.
    map = Affine{};
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() &&
               (std::isspace(static_cast<unsigned char>(text[at])) != 0 || text[at] == ',')) {
            ++at;
        }
        if (at >= text.size()) {
            return true;
        }
        const std::size_t open = text.find('(', at);
        // A missing '(' makes close npos as well, so the one test below catches both.
        const std::size_t close = open == std::string::npos ? open : text.find(')', open);
        if (close == std::string::npos) {
            error = {{saidAbove("transform \"%s\": name(numbers) expected"), {text}}};
            return false;
        }
        std::string name = text.substr(at, open - at);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())) != 0) {
            name.pop_back();
        }
        std::vector<double> v;
        if (!svgNumbers(text.substr(open + 1, close - open - 1), v)) {
            error = {{saidAbove("transform \"%s\": %s's numbers do not read"), {text, name}}};
            return false;
        }
        // Worked out before the name is known, so an empty list must not reach v[0]. The rotate
        // and skew branches use it.
        const double radians = v.empty() ? 0.0 : v[0] * std::numbers::pi / 180.0;
        Affine step;
        const std::size_t n = v.size();
        if (name == "matrix" && n == 6) {
            step = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && (n == 1 || n == 2)) {
            step.e = v[0];
            step.f = n == 2 ? v[1] : 0.0;
        } else if (name == "scale" && (n == 1 || n == 2)) {
            step.a = v[0];
            step.d = n == 2 ? v[1] : v[0];
        } else if (name == "rotate" && (n == 1 || n == 3)) {
            const Affine turn{std::cos(radians),
                              std::sin(radians),
                              -std::sin(radians),
                              std::cos(radians),
                              0.0,
                              0.0};
            // About a centre: shift it to the origin, turn, shift back. rotate(90, 10, 0) keeps
            // (10, 0) in place and takes (11, 0) to (10, 1).
            step = n == 1 ? turn
                          : compose(Affine{1, 0, 0, 1, v[1], v[2]},
                                    compose(turn, Affine{1, 0, 0, 1, -v[1], -v[2]}));
        } else if (name == "skewX" && n == 1) {
            step.c = std::tan(radians);
        } else if (name == "skewY" && n == 1) {
            step.b = std::tan(radians);
        } else {
            // An unknown name and a known one with the wrong count both end here, as rotate with
            // two numbers does.
            error = {{saidAbove("transform \"%s\": %s with %s numbers is not one"),
                      {text, name, std::to_string(n)}}};
            return false;
        }
        map = compose(map, step);
        at = close + 1;
    }
}

bool curvesOfSvg(const std::vector<SvgElement>& elements, std::vector<ClosedCurve>& curves,
                 Saying& error) {
    for (const SvgElement& element : elements) {
        const Said where{saidAbove("line %s, %s: %s"),
                         {std::to_string(element.line), element.name}};
        // The last %s of where has no argument of its own: the saying appended after it fills that
        // place, which is why the order in the list matters.
        const auto at = [&where](const Saying& problem) {
            Saying said{where};
            said.insert(said.end(), problem.begin(), problem.end());
            return said;
        };
        std::string data;
        Saying problem;
        if (!pathDataOf(element, data, problem)) {
            error = at(problem);
            return false;
        }
        Affine map;
        for (const std::string& transform : element.transforms) {
            Affine step;
            if (!parseTransform(transform, step, problem)) {
                error = at(problem);
                return false;
            }
            // The outermost transform comes first and so ends up leftmost, applied after the inner
            // ones.
            map = compose(map, step);
        }
        std::vector<ClosedCurve> read;
        PathError pathError;
        if (!readPathData(data, read, pathError)) {
            Saying said{{saidAbove("d: column %s: %s"), {std::to_string(pathError.column)}}};
            said.insert(said.end(), pathError.said.begin(), pathError.said.end());
            error = at(said);
            return false;
        }
        for (ClosedCurve& curve : read) {
            placeCurve(curve, map);
            // Tested after placing, since the transforms can overflow coordinates that were finite
            // when read: two nested scale(1e200) multiply to infinity.
            if (!std::isfinite(curveLength(curve))) {
                error = at({{saidAbove("beyond the largest coordinates")}});
                return false;
            }
            curves.push_back(std::move(curve));
        }
    }
    return true;
}

bool curvesOfSvg(const std::vector<SvgElement>& elements, std::vector<ClosedCurve>& curves,
                 std::string& error) {
    Saying said;
    const bool read = curvesOfSvg(elements, curves, said);
    // error is overwritten on success too, from an empty Saying.
    error = saidText(said);
    return read;
}
