/*
 * Packs hand-drawn strokes into a short text code and reads it back as closed curves of straight
 * lines. shapeCode scales all strokes by one common box onto an integer grid, drops repeated
 * points, and thins the strokes harder and harder until the code fits its limit. It then puts a
 * mark, the body's length and a check in front. readShapeCode tests that head before curvesOfBody
 * parses the digits, so that a damaged code is told apart from a malformed one.
 */
#include "analysis/drawn_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "analysis/curve_sampling.h"
#include "analysis/link_digits.h"

namespace {

constexpr int kDigitsPerCoordinate = 2;
constexpr std::size_t kDigitsPerPoint = 2 * kDigitsPerCoordinate;
constexpr char kStrokeSeparator = '.';
constexpr std::size_t kCodeHead = 1 + 2 * kDigitsPerCoordinate;  // the mark, the length, the check
constexpr int kDigitValues = 64;

// Whole numbers, so that equality is exact once points are rounded to the grid.
struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint&) const = default;
};

// The distance of p from the line through a and b, squared, in steps.
double offLineSquared(GridPoint p, GridPoint a, GridPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double px = p.x - a.x;
    const double py = p.y - a.y;
    // A stroke may pass through one grid point twice, so a chord can have no length; the distance
    // is then taken from that point.
    if (length == 0.0) {
        return px * px + py * py;
    }
    // For a = (0, 0), b = (4, 0) and p = (2, 3) the cross product is 12, and 144 / 16 gives 9, the
    // square of 3.
    const double cross = dx * py - dy * px;
    return cross * cross / length;
}

// Ramer-Douglas-Peucker, its stack explicit so that no stroke's length can
// run the call stack out: the points within tolerance of the chord between
// two kept points go. Written here: no packaged library offers it to both
// builds but a whole geometry library.
std::vector<GridPoint> thinned(const std::vector<GridPoint>& points, double tolerance) {
    if (points.size() <= 2 || tolerance <= 0.0) {
        return points;
    }
    std::vector<bool> kept(points.size(), false);
    // The ends stay whatever the tolerance, so a thinned stroke keeps at least the two points that
    // curvesOfBody demands.
    kept.front() = true;
    kept.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        double farthest = 0.0;
        std::size_t at = from;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double off = offLineSquared(points[i], points[from], points[to]);
            if (off > farthest) {
                farthest = off;
                at = i;
            }
        }
        // Both sides are squared, which saves a root for each point. Spans of neighbouring points
        // have nothing between them, leave farthest at 0 and add no more work.
        if (farthest > tolerance * tolerance) {
            kept[at] = true;
            spans.emplace_back(from, at);
            spans.emplace_back(at, to);
        }
    }
    std::vector<GridPoint> left;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (kept[i]) {
            left.push_back(points[i]);
        }
    }
    return left;
}

// Highest digit first, the order twoDigits reads. Only two digits are kept, so the value must be
// from 0 to 4095: 130 is written as the digits of 2 and 2.
void writeCoordinate(std::string& code, int value) {
    for (int d = kDigitsPerCoordinate - 1; d >= 0; --d) {
        code += kLinkDigits[(value >> (kLinkDigitBits * d)) & 63];
    }
}

std::string codeOf(const std::vector<std::vector<GridPoint>>& strokes, double tolerance) {
    std::string code;
    for (const std::vector<GridPoint>& stroke : strokes) {
        const std::vector<GridPoint> points = thinned(stroke, tolerance);
        if (!code.empty()) {
            code += kStrokeSeparator;
        }
        for (const GridPoint& p : points) {
            writeCoordinate(code, p.x);
            writeCoordinate(code, p.y);
        }
    }
    return code;
}

// Fletcher's check of the digits and separators, each its place among the
// digits (a separator 64): two sums mod 64, as one 12-bit value.
int checkOf(const std::string& body) {
    // The second sum adds up the first as it runs, which makes the check depend on order: values
    // 1, 2 give 4 and 3, while 2, 1 give 5 and 3.
    int first = 0;
    int second = 0;
    for (const char c : body) {
        const char* digit = std::strchr(kLinkDigits, c);
        // strchr also finds the string's terminator, so a zero character has to be ruled out
        // separately.
        const int value =
            digit == nullptr || c == '\0' ? kDigitValues : static_cast<int>(digit - kLinkDigits);
        first = (first + value) % kDigitValues;
        second = (second + first) % kDigitValues;
    }
    return (second << kLinkDigitBits) | first;
}

// The value of two digits, or -1.
int twoDigits(const std::string& code, std::size_t at) {
    int value = 0;
    for (std::size_t d = at; d < at + kDigitsPerCoordinate; ++d) {
        const char* digit = std::strchr(kLinkDigits, code[d]);
        if (digit == nullptr || code[d] == '\0') {
            return -1;
        }
        value = (value << kLinkDigitBits) | static_cast<int>(digit - kLinkDigits);
    }
    return value;
}

// The length takes two digits, so a body has to be shorter than 4096 characters for its length to
// read back as written.
std::string headed(const std::string& body) {
    std::string code(1, kShapeCodeMark);
    writeCoordinate(code, static_cast<int>(body.size()));
    writeCoordinate(code, checkOf(body));
    return code + body;
}

// Declared here for readShapeCode, and defined where the unnamed namespace is reopened below.
bool curvesOfBody(const std::string& code, std::vector<ClosedCurve>& curves);

}  // namespace

// Gives an empty string where there is nothing to draw: no points, a box of no size or one not
// finite, or no stroke with two different grid points.
std::string shapeCode(const std::vector<std::vector<Complex>>& strokes) {
    const PointBox box = boxOf(strokes);
    const double left = box.left;
    const double bottom = box.low;
    const double side = std::max(box.right - box.left, box.high - box.low);
    if (box.empty || !(side > 0.0) || !std::isfinite(side)) {
        return "";
    }
    // Both axes are divided by the longer side, which keeps the proportions: a box 4 wide and 2
    // high uses all the levels across but only about half of them upwards.
    const auto level = [side](double value) {
        return static_cast<int>(std::lround(value / side * (kShapeLevels - 1)));
    };
    std::vector<std::vector<GridPoint>> grid;
    for (const std::vector<Complex>& stroke : strokes) {
        std::vector<GridPoint> points;
        for (const Complex z : stroke) {
            const GridPoint p{level(z.real() - left), level(z.imag() - bottom)};
            if (points.empty() || !(p == points.back())) {
                points.push_back(p);
            }
        }
        // A closed curve returns to its first point without being told, so a repeated one at the
        // end would only add a step of no length.
        while (points.size() > 1 && points.back() == points.front()) {
            points.pop_back();  // the stroke closes by itself
        }
        if (points.size() >= 2) {
            grid.push_back(std::move(points));
        }
    }
    if (grid.empty()) {
        return "";
    }
    // The first try leaves out nothing. Each later one thins the full grid afresh at tolerance 1,
    // 2, 4 and so on, in grid steps, so errors of earlier tries do not add up.
    std::string code = codeOf(grid, 0.0);
    for (double tolerance = 1.0; code.size() + kCodeHead > kLongestShapeCode; tolerance *= 2.0) {
        code = codeOf(grid, tolerance);
    }
    return headed(code);
}

ShapeCodeRead readShapeCode(const std::string& code, std::vector<ClosedCurve>& curves) {
    curves.clear();
    if (code.empty() || code.size() > kLongestShapeCode) {
        return ShapeCodeRead::wrong;
    }
    // A code without the mark is taken as a bare body, with no length or check to compare.
    if (code[0] != kShapeCodeMark) {
        return curvesOfBody(code, curves) ? ShapeCodeRead::read : ShapeCodeRead::wrong;
    }
    if (code.size() < kCodeHead) {
        return ShapeCodeRead::cut;
    }
    const std::string body = code.substr(kCodeHead);
    // A character that is no digit makes twoDigits return -1, which equals neither a size nor a
    // check, so a spoilt head also counts as cut.
    if (twoDigits(code, 1) != static_cast<int>(body.size()) ||
        twoDigits(code, 1 + kDigitsPerCoordinate) != checkOf(body)) {
        return ShapeCodeRead::cut;
    }
    return curvesOfBody(body, curves) ? ShapeCodeRead::read : ShapeCodeRead::wrong;
}

namespace {

// Adds one curve for each stroke, its steps left empty so that all are lines. After a false
// return, curves may hold the strokes read before the bad one.
bool curvesOfBody(const std::string& code, std::vector<ClosedCurve>& curves) {
    if (code.empty()) {
        return false;
    }
    std::size_t from = 0;
    // The <= lets a separator at the very end lead to one more, empty stroke, which is refused
    // below; after a proper last stroke, from is size + 1 and the loop ends.
    while (from <= code.size()) {
        std::size_t to = code.find(kStrokeSeparator, from);
        if (to == std::string::npos) {
            to = code.size();
        }
        if ((to - from) % kDigitsPerPoint != 0 || to - from < 2 * kDigitsPerPoint) {
            return false;
        }
        ClosedCurve curve;
        for (std::size_t at = from; at < to; at += kDigitsPerPoint) {
            const int x = twoDigits(code, at);
            const int y = twoDigits(code, at + kDigitsPerCoordinate);
            if (x < 0 || y < 0) {
                return false;
            }
            // Points come back in units of the drawing's longer side, from its lower left corner;
            // the original size and place are not in the code.
            curve.points.emplace_back(static_cast<double>(x) / (kShapeLevels - 1),
                                      static_cast<double>(y) / (kShapeLevels - 1));
        }
        // Refuses a stroke whose points all coincide, since arcLengthSamples needs a length above
        // 0.
        if (!(curveLength(curve) > 0.0)) {
            return false;
        }
        curves.push_back(std::move(curve));
        from = to + 1;
    }
    return true;
}

}  // namespace
