/*
 * Reads the text of a path into closed curves in one pass from left to right. readPathData takes
 * one command letter at a time and readCommand its arguments, repeating while numbers follow. A
 * Reader holds the place in the text, and a Pen the current point and the open subpath, which the
 * drawing commands extend. endSubpath closes that subpath and appends it to the caller's curves,
 * at an M, at a Z and at the end of the data. On an error the subpaths already ended stay in
 * curves.
 */
#include "analysis/svg_path.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "analysis/curve_sampling.h"

namespace {

PathError pathError(std::size_t column, const Said& said) {
    return PathError{column, saidText(said), {said}};
}

struct Reader {
    const std::string& text;
    std::size_t at = 0;

    void skipSeparators() {
        // The cast matters: isspace and isdigit are undefined for a negative char, which a byte
        // above 0x7f can be.
        while (at < text.size() &&
               (std::isspace(static_cast<unsigned char>(text[at])) != 0 || text[at] == ',')) {
            ++at;
        }
    }
    void skipSpaces() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
            ++at;
        }
    }
    bool done() {
        // Spaces only: a comma at the start of the data or after a Z is then taken for a command
        // letter and refused.
        skipSpaces();
        return at >= text.size();
    }
    // Whether a number starts here, after separators: the implicit repeat.
    bool numberNext() {
        skipSeparators();
        if (at >= text.size()) {
            return false;
        }
        const char c = text[at];
        return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '+' || c == '.';
    }
};

// The grammar's number: sign, digits with at most one '.', and an exponent;
// read by hand, as strtod would take "0x1", "inf" and a locale's comma.
bool readNumber(Reader& reader, double& value, PathError& error) {
    reader.skipSeparators();
    const std::string& t = reader.text;
    const std::size_t start = reader.at;
    std::size_t i = start;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) != 0) {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) != 0) {
            ++i;
            ++digits;
        }
    }
    // Digits are counted on both sides of the point: "5." and ".5" pass, "." and "-" do not.
    if (digits == 0) {
        error = pathError(start + 1, {saidAbove("a number expected")});
        return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        // An 'e' is taken only with a digit behind it or behind its sign; otherwise the number
        // ends before the 'e', which stays in the text.
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            ++j;
        }
        if (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])) != 0) {
            while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])) != 0) {
                ++j;
            }
            i = j;
        }
    }
    value = std::strtod(t.substr(start, i - start).c_str(), nullptr);
    // An exponent can overflow: "1e999" reads as infinity and is refused here, as is anything
    // beyond the limit; the limit itself passes.
    if (!std::isfinite(value) || std::abs(value) > kLargestCoordinate) {
        error =
            pathError(start + 1, {saidAbove("a number beyond %s"),
                                  {std::to_string(static_cast<long long>(kLargestCoordinate))}});
        return false;
    }
    reader.at = i;
    return true;
}

// An arc's flag: one '0' or '1', which may touch what follows.
bool readFlag(Reader& reader, bool& flag, PathError& error) {
    reader.skipSeparators();
    if (reader.at >= reader.text.size() ||
        (reader.text[reader.at] != '0' && reader.text[reader.at] != '1')) {
        error = pathError(reader.at + 1, {saidAbove("an arc's flag, 0 or 1, expected")});
        return false;
    }
    // Exactly one character is taken, so "0110 20" is the flags 0 and 1 and then the point 10, 20.
    flag = reader.text[reader.at++] == '1';
    return true;
}

bool readPoint(Reader& reader, Complex& point, PathError& error) {
    double x = 0.0;
    double y = 0.0;
    if (!readNumber(reader, x, error) || !readNumber(reader, y, error)) {
        return false;
    }
    point = {x, y};
    return true;
}

// The subpath being read, and where the pen is.
struct Pen {
    std::vector<ClosedCurve>& curves;
    // Once begun, it has one point more than it has steps: step i leads from point i to point i +
    // 1.
    ClosedCurve open;
    Complex at;
    Complex start;
    Complex control;  // the last curve's second control point, for S and T
    char last = 0;    // the last command, uppercase
};

// With no subpath begun, or only a start point, nothing is appended, so the calls at the first M
// and after a Z add no curve.
void endSubpath(Pen& pen) {
    // Closing leaves as many steps as points, the last leading back to the first. "M0 0 L1 0 L1 1
    // Z" has 3 points and 2 steps and gains a line; with "L0 0" before the Z it has 4 and 3 and
    // loses the repeated point. The comparison is exact, so a relative path that misses its start
    // by rounding gets a short closing line.
    ClosedCurve& open = pen.open;
    // A step back onto the start closes the curve; else a line closes it.
    if (open.points.size() >= 2 && open.points.back() == open.points.front()) {
        open.points.pop_back();
    } else {
        open.steps.push_back({});
    }
    if (std::all_of(open.steps.begin(), open.steps.end(),
                    [](const CurveStep& step) { return step.bend == Bend::line; })) {
        open.steps.clear();
    }
    if (open.points.size() >= 2 && curveLength(open) > 0.0) {
        pen.curves.push_back(std::move(open));
    }
    pen.open = ClosedCurve{};
}

void stepTo(Pen& pen, const CurveStep& step, Complex to) {
    pen.open.steps.push_back(step);
    pen.open.points.push_back(to);
    pen.at = to;
}

void lineTo(Pen& pen, Complex to) {
    stepTo(pen, {}, to);
}

void cubicTo(Pen& pen, Complex c1, Complex c2, Complex to) {
    CurveStep step;
    step.bend = Bend::cubic;
    step.control1 = c1;
    step.control2 = c2;
    stepTo(pen, step, to);
    pen.control = c2;
}

void quadraticTo(Pen& pen, Complex c, Complex to) {
    CurveStep step;
    step.bend = Bend::quadratic;
    step.control1 = c;
    stepTo(pen, step, to);
    pen.control = c;
}

// The arc from the pen to `to`, from its end points to its centre: radii of
// 0 make a line, radii too small are scaled up until the arc just fits, and
// the centre follows from the flags.
void arcTo(Pen& pen, double rx, double ry, double degrees, bool large, bool sweep, Complex to) {
    const Complex from = pen.at;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // Without this the half chord would be 0 and the division for root would be by 0.
    if (from == to) {
        return;
    }
    if (rx == 0.0 || ry == 0.0) {
        lineTo(pen, to);
        return;
    }
    const double phi = degrees * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (from.real() - to.real()) / 2.0;
    const double dy = (from.imag() - to.imag()) / 2.0;
    // Half the chord, turned into the ellipse's own axes with the chord's middle as origin.
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    // Above 1 the radii cannot span the chord: radii 5 and 5 from (0, 0) to (20, 0) give x1 = -10
    // and lambda = 100 / 25 = 4, so both double to 10 and the centre is (10, 0).
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    double root = 0.0;  // radii scaled up to fit: the centre is the chord's middle
    if (lambda > 1.0) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    } else {
        const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // The numerator is 0 when the arc just fits, and rounding may take it below, hence the
        // max. Radii 5 and 5 from (0, 0) to (6, 0) give root = sqrt(400 / 225) = 4/3.
        root = std::sqrt(std::max(0.0, numerator / denominator));
    }
    // Two centres are possible, one on either side of the chord. In the same example root = 4/3
    // puts it at (3, 4), and equal flags turn it over to (3, -4).
    if (large == sweep) {
        root = -root;
    }
    const double cx1 = root * rx * y1 / ry;
    const double cy1 = -root * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (from.real() + to.real()) / 2.0;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (from.imag() + to.imag()) / 2.0;
    // Angles are those of the ellipse's parameter, hence the division by the radii.
    const double theta1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    double delta = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - theta1;
    // The difference of two atan2 results may have either sign; a full turn is added or taken away
    // to give it the direction of the sweep. With centre (3, 4) the angles are about -126.9 and
    // -53.1 degrees: with sweep the 73.7 between them stays, without it becomes -286.3, the large
    // arc.
    if (sweep && delta < 0.0) {
        delta += 2.0 * std::numbers::pi;
    } else if (!sweep && delta > 0.0) {
        delta -= 2.0 * std::numbers::pi;
    }
    CurveStep step;
    step.bend = Bend::arc;
    step.centre = {cx, cy};
    step.axis1 = {rx * cosPhi, rx * sinPhi};
    step.axis2 = {-ry * sinPhi, ry * cosPhi};
    step.from = theta1;
    step.sweep = delta;
    stepTo(pen, step, to);  // ending exactly where the path says
}

// One command and its repeats; the reader stands after its letter.
bool readCommand(Reader& reader, char letter, Pen& pen, PathError& error) {
    const bool relative = std::islower(static_cast<unsigned char>(letter)) != 0;
    const char command = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Relative points count from the pen as it stands before the step: for c all three are placed
    // before cubicTo moves it, while a repeat counts from the point just reached.
    const auto placed = [&](Complex point) { return relative ? pen.at + point : point; };
    bool first = true;
    do {
        Complex a;
        Complex b;
        Complex c;
        double value = 0.0;
        char done = command;
        switch (command) {
            case 'M':
                if (!readPoint(reader, a, error)) {
                    return false;
                }
                if (first) {
                    endSubpath(pen);
                    pen.at = placed(a);
                    pen.start = pen.at;
                    pen.open.points.push_back(pen.at);
                } else {
                    lineTo(pen, placed(a));  // pairs after a moveto are lines
                    done = 'L';
                }
                break;
            case 'L':
                if (!readPoint(reader, a, error)) {
                    return false;
                }
                lineTo(pen, placed(a));
                break;
            case 'H':
                if (!readNumber(reader, value, error)) {
                    return false;
                }
                lineTo(pen, {relative ? pen.at.real() + value : value, pen.at.imag()});
                break;
            case 'V':
                if (!readNumber(reader, value, error)) {
                    return false;
                }
                lineTo(pen, {pen.at.real(), relative ? pen.at.imag() + value : value});
                break;
            case 'C':
                if (!readPoint(reader, a, error) || !readPoint(reader, b, error) ||
                    !readPoint(reader, c, error)) {
                    return false;
                }
                cubicTo(pen, placed(a), placed(b), placed(c));
                break;
            case 'S': {
                if (!readPoint(reader, b, error) || !readPoint(reader, c, error)) {
                    return false;
                }
                // The first control point mirrors the last curve's, after a C or S.
                const Complex mirrored =
                    pen.last == 'C' || pen.last == 'S' ? 2.0 * pen.at - pen.control : pen.at;
                cubicTo(pen, mirrored, placed(b), placed(c));
                break;
            }
            case 'Q':
                if (!readPoint(reader, a, error) || !readPoint(reader, b, error)) {
                    return false;
                }
                quadraticTo(pen, placed(a), placed(b));
                break;
            case 'T': {
                if (!readPoint(reader, b, error)) {
                    return false;
                }
                const Complex mirrored =
                    pen.last == 'Q' || pen.last == 'T' ? 2.0 * pen.at - pen.control : pen.at;
                quadraticTo(pen, mirrored, placed(b));
                break;
            }
            case 'A': {
                double rx = 0.0;
                double ry = 0.0;
                double angle = 0.0;
                bool large = false;
                bool sweep = false;
                if (!readNumber(reader, rx, error) || !readNumber(reader, ry, error) ||
                    !readNumber(reader, angle, error) || !readFlag(reader, large, error) ||
                    !readFlag(reader, sweep, error) || !readPoint(reader, a, error)) {
                    return false;
                }
                arcTo(pen, rx, ry, angle, large, sweep, placed(a));
                break;
            }
            default:
                break;
        }
        // S and T look at this to tell whether pen.control belongs to the command just before;
        // lines leave pen.control as it was, so without the check an old point would be mirrored.
        // With the pen at (10, 0) and the control point at (8, 3), the mirror is (12, -3).
        pen.last = done;
        first = false;
    } while (command != 'Z' && reader.numberNext());
    return true;
}

}  // namespace

bool readPathData(const std::string& data, std::vector<ClosedCurve>& curves, PathError& error) {
    Reader reader{data};
    Pen pen{curves, {}, {}, {}, {}, 0};
    std::size_t commands = 0;
    while (!reader.done()) {
        const char letter = data[reader.at];
        const std::size_t column = reader.at + 1;
        if (std::string("MmLlHhVvCcSsQqTtAaZz").find(letter) == std::string::npos) {
            error = pathError(column,
                              {saidAbove("'%s' is not a path command"), {std::string(1, letter)}});
            return false;
        }
        if (commands == 0 && letter != 'M' && letter != 'm') {
            error = pathError(column, {saidAbove("a path starts with M or m")});
            return false;
        }
        if (++commands > kMostPathCommands) {
            error = pathError(
                column, {saidAbove("more than %s commands"), {std::to_string(kMostPathCommands)}});
            return false;
        }
        ++reader.at;
        if (letter == 'Z' || letter == 'z') {
            // Closed: the next command starts from the subpath's start.
            endSubpath(pen);
            pen.at = pen.start;
            // The next subpath needs its start point in case a drawing command follows straight
            // away; if an M or the end of the data follows, endSubpath drops the lone point.
            pen.open.points.push_back(pen.at);
            pen.last = 'Z';
            continue;
        }
        if (!readCommand(reader, letter, pen, error)) {
            return false;
        }
    }
    endSubpath(pen);
    return true;
}
