#include "starts/state_link.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <numbers>
#include <optional>
#include <tuple>
#include <vector>

#include "analysis/drawn_function.h"
#include "analysis/drawn_shape.h"
#include "analysis/expression.h"
#include "analysis/fourier_series.h"
#include "analysis/series_choice.h"
#include "i18n/languages.h"
#include "plot/text_scale.h"
#include "show/tokens.h"
#include "show/told.h"
#include "show/views.h"

namespace {

constexpr const char* kDrawingPrefix = "drawing:";

bool staysReadable(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::strchr("-_.~!*'(),", c) != nullptr;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string percentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c != 0 && staysReadable(c)) {
            encoded += byte;
        } else {
            encoded += {'%', kHex[c >> 4], kHex[c & 0xF]};
        }
    }
    return encoded;
}

bool percentDecode(const std::string& text, std::string& decoded) {
    decoded.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const bool whole = i + 2 < text.size();
        const int high = whole ? hexValue(text[i + 1]) : -1;
        const int low = whole ? hexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return false;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool parseWholeNumber(const std::string& text, int least, int most, int& number) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || text[0] < '0' || text[0] > '9' || *end != '\0' || value < least ||
        value > most) {
        return false;
    }
    number = static_cast<int>(value);
    return true;
}

bool parseTermsText(const std::string& text, int& terms) {
    return parseWholeNumber(text, 1, kMaxHarmonics, terms);
}

bool parseTextScaleText(const std::string& text, int& scale) {
    return parseWholeNumber(text, 1, kLargestChosenTextScale, scale);
}

// The panel widths are the interval's demo panels halved or doubled, and a
// decimal that names one reads as exactly that double, as "%g" prints it.
namespace {

// A width typed as a formula matches an offered one this close.
constexpr double kWidthTolerance = 1e-9;  // relative

// text as a constant: a number or a formula without t ("pi/640"); false for
// anything else.
bool constantOf(const std::string& text, double& value) {
    Expression expression;
    ExpressionError ignored;
    if (!compileExpression(text, expression, ignored) || readsT(expression)) {
        return false;
    }
    value = evaluateExpression(expression, 0.0);
    return std::isfinite(value);
}

// The width as a fraction of pi where it is one, "pi/640", for an interval
// whose ends are multiples of pi; else "".
std::string piFraction(double width, const Interval& interval) {
    const double parts = std::numbers::pi / width;
    if (!interval.inPi || std::abs(parts - std::round(parts)) > kWidthTolerance * parts) {
        return "";
    }
    return "pi/" + std::to_string(static_cast<long long>(std::round(parts)));
}

}  // namespace

bool parsePanelWidthText(const std::string& text, const Interval& interval, int& halvings) {
    char* end = nullptr;
    const double typed = std::strtod(text.c_str(), &end);
    const bool number = !text.empty() && *end == '\0';
    double value = 0.0;
    const bool constant = constantOf(text, value);
    const std::vector<double> widths = panelWidthsOn(interval.start, interval.end);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        char printed[32];
        std::snprintf(printed, sizeof printed, "%g", widths[i]);
        const bool exact = (number && typed == widths[i]) || text == printed;
        const bool near = constant && std::abs(value - widths[i]) <= kWidthTolerance * widths[i];
        if (exact || near) {
            halvings = kFewestHalvings + static_cast<int>(i);
            return true;
        }
    }
    return false;
}

std::string panelWidthsText(const Interval& interval) {
    std::string text;
    for (const double h : panelWidthsOn(interval.start, interval.end)) {
        char printed[32];
        std::snprintf(printed, sizeof printed, "%g", h);
        const std::string fraction = piFraction(h, interval);
        text += (text.empty() ? "" : ", ") + std::string(printed) +
                (fraction.empty() ? "" : " (" + fraction + ")");
    }
    return text;
}

std::string stateLink(const Shown& shown) {
    std::string link = "f=";
    if (shown.target == kSampledTarget && !shown.drawnValues.empty()) {
        link += kDrawingPrefix + drawingCode(shown.drawnValues);
    } else {
        link +=
            shown.target == kOwnTarget ? percentEncode(shown.ownFormula) : targetSlug(shown.target);
    }
    link += "&n=" + std::to_string(shown.terms);
    if (shown.halvings != 0) {
        char h[32];
        std::snprintf(h, sizeof h, "%g", panelWidth(shown));
        link += std::string("&h=") + h;
    }
    if (!isDemoInterval(shown.interval)) {
        link += "&i=" + percentEncode(intervalText(shown.interval));
    }
    if (shown.kind != SeriesKind::full) {
        link += std::string("&s=") + kindName(shown.kind);
    }
    if (shown.weights != Weights::none) {
        link += std::string("&w=") + weightsName(shown.weights);
    }
    if (shown.periodic) {
        link += "&e=1";
    }
    if (shown.exact) {
        link += "&r=1";
    }
    if (shown.sumWritten) {
        link += "&t=1";
    }
    if (shown.form != SeriesForm::trigonometric) {
        link += std::string("&y=") + formName(shown.form);
    }
    if (shown.light) {
        link += "&p=1";
    }
    if (shown.language != languageRows().front().token) {
        link += "&l=" + shown.language;
    }
    if (shown.measuresShown) {
        link += "&m=1";
    }
    if (shown.chosenTextScale > 0) {
        link += "&z=" + std::to_string(shown.chosenTextScale);
    }
    if (viewRow(shown.view).needsEpicycles) {
        link += std::string("&o=") +
                (shown.ownShapeShown ? kDrawingPrefix + shown.drawnShapeCode
                                     : shapeRow(shown.shape).token) +
                "&c=" + std::to_string(shown.circles) + (shown.byFrequency ? "&b=1" : "") +
                (shown.tipZoom > 0 ? "&x=" + std::to_string(shown.tipZoom) : "");
    }
    if (shown.view != viewRows().front().view) {  // the first row's, the default, left out
        link += std::string("&v=") + viewName(shown.view);
    }
    return link;
}

bool parseStateLink(const std::string& fragment, ExplorerStart& start, std::string& error) {
    // The language in force holds where the link gives none: a page opens in
    // its browser's, unless the link says.
    const std::string inForce = start.shown.language;
    start = ExplorerStart{};
    start.shown.language = inForce;
    const Words words = wordsOf(inForce);
    error.clear();
    if (fragment.empty()) {
        return true;
    }
    // Each value that is wrong is told and left at the start's; the others hold.
    std::string problems;
    const auto refuse = [&problems](const std::string& problem) {
        problems += (problems.empty() ? "" : "; ") + problem;
    };
    // Each name's value, read first: h is read against the interval.
    constexpr const char* kNames[] = {"f", "n", "h", "i", "s", "w", "e", "r", "t", "y",
                                      "p", "l", "m", "z", "o", "c", "b", "x", "v"};
    std::optional<std::string> values[std::size(kNames)];
    std::size_t from = 0;
    while (from <= fragment.size()) {
        std::size_t to = fragment.find('&', from);
        if (to == std::string::npos) {
            to = fragment.size();
        }
        const std::string field = fragment.substr(from, to - from);
        from = to + 1;
        const std::size_t equals = field.find('=');
        const std::string key = field.substr(0, equals);
        std::string value;
        if (equals == std::string::npos || !percentDecode(field.substr(equals + 1), value)) {
            refuse(sayWith(words, "'%s' is not name=value", {field}));
            continue;
        }
        const auto name = std::find(std::begin(kNames), std::end(kNames), key);
        if (name == std::end(kNames)) {
            refuse(sayWith(words, "unknown name '%s'; the names are %s",
                           {key, andList(words, std::vector<std::string>(std::begin(kNames),
                                                                         std::end(kNames)))}));
            continue;
        }
        std::optional<std::string>& slot = values[name - std::begin(kNames)];
        if (slot) {
            refuse(sayWith(words, "%s is given twice", {key}));
            continue;
        }
        slot = value;
    }
    const auto& [f, n, h, i, kind, weights, extension, exact, sum, form, light, language, measures,
                 textSize, shape, circles, byFrequency, zoom, view] = values;
    // Links before the language was one of theirs gave the palette as l=0 or l=1.
    const bool olderLight = language && (*language == "0" || *language == "1");
    if (olderLight && light) {
        refuse(sayWith(words, "p and l=%s both give the palette", {*language}));
    } else if (olderLight) {
        start.shown.light = *language == "1";
    } else if (language && languageOfToken(*language) == nullptr) {
        refuse(sayWith(words, "%s is not one of %s",
                       {"l=" + *language, andList(words, languageTokens())}));
    } else if (language) {
        start.shown.language = *language;
    }
    for (const auto& [name, given, flag] :
         {std::tuple{"e", &extension, &start.shown.periodic},
          std::tuple{"r", &exact, &start.shown.exact},
          std::tuple{"t", &sum, &start.shown.sumWritten},
          std::tuple{"p", &light, &start.shown.light},
          std::tuple{"m", &measures, &start.shown.measuresShown},
          std::tuple{"b", &byFrequency, &start.shown.byFrequency}}) {
        if (*given && **given != "0" && **given != "1") {
            refuse(sayWith(words, "%s is not 0 or 1", {std::string(name) + "=" + **given}));
        } else if (*given) {
            *flag = **given == "1";
        }
    }
    if (form && !formOfName(*form, start.shown.form)) {
        refuse(sayWith(words, "%s is not %s",
                       {"y=" + *form, orList(words, {"trig", "amplitude-phase", "complex"})}));
    }
    if (textSize && !parseTextScaleText(*textSize, start.shown.chosenTextScale)) {
        refuse(sayWith(words, "%s is not a text size from 1 to 6", {"z=" + *textSize}));
    }
    if (shape && shape->rfind(kDrawingPrefix, 0) == 0) {
        const std::string code = shape->substr(std::strlen(kDrawingPrefix));
        std::vector<ClosedCurve> drawnShape;
        if (curvesOfShapeCode(code, drawnShape)) {
            start.shown.drawnShapeCode = code;
        } else {
            refuse(say(words, "o=drawing: is not a drawn shape's code"));
        }
    } else if (shape) {
        if (const ShapeRow* row = shapeOfToken(shape->c_str())) {
            start.shown.shape = row->shape;
        } else {
            std::vector<std::string> shapes(shapeRows().size());
            std::transform(shapeRows().begin(), shapeRows().end(), shapes.begin(),
                           [](const ShapeRow& each) { return each.token; });
            shapes.push_back(say(words, "a drawing"));
            refuse(sayWith(words, "%s is not %s", {"o=" + *shape, orList(words, shapes)}));
        }
    }
    if (circles && !parseWholeNumber(*circles, 1, kMostCircles, start.shown.circles)) {
        refuse(sayWith(words, "%s is not a whole number from 1 to %s",
                       {"c=" + *circles, std::to_string(kMostCircles)}));
    }
    if (zoom && !parseWholeNumber(*zoom, 1, kMostTipZoom, start.shown.tipZoom)) {
        refuse(sayWith(words, "%s is not a whole number from 1 to %s",
                       {"x=" + *zoom, std::to_string(kMostTipZoom)}));
    }
    if (view && !viewOfName(*view, start.shown.view)) {
        refuse(sayWith(words, "%s is not %s", {"v=" + *view, orList(words, viewTokens())}));
    }
    if (i) {
        ExpressionError problem;
        if (!parseInterval(*i, start.shown.interval, problem)) {
            refuse(sayWith(words, "%s: %s", {"i=" + *i, told(words, describedError(problem))}));
        }
    }
    if (kind && !kindOfName(*kind, start.shown.kind)) {
        refuse(sayWith(words, "%s is not %s",
                       {"s=" + *kind, orList(words, {"full", "sine", "cosine"})}));
    }
    if (weights && !weightsOfName(*weights, start.shown.weights)) {
        refuse(sayWith(words, "%s is not %s",
                       {"w=" + *weights, orList(words, {"none", "lanczos", "fejer"})}));
    }
    if (f && f->rfind(kDrawingPrefix, 0) == 0) {
        std::vector<double> drawn;
        if (valuesOfDrawingCode(f->substr(std::strlen(kDrawingPrefix)), drawn) &&
            drawn.size() >= 2) {
            start.shown.drawnValues = drawn;
            start.shown.target = kSampledTarget;
        } else {
            refuse(say(words, "f=drawing: is not a drawing's code"));
        }
    } else if (f && *f == targetSlug(kSampledTarget)) {
        refuse(sayWith(words, "%s names samples, which a link does not carry", {"f=" + *f}));
    } else if (f) {
        start.shown.target = targetOfSlug(*f);
        if (start.shown.target == kAllTargets) {
            start.shown.target = kOwnTarget;
            start.shown.ownFormula = *f;
        }
    }
    if (n && !parseTermsText(*n, start.shown.terms)) {
        refuse(sayWith(words, "%s is not a whole number from 1 to %s", {"n=" + *n, "99"}));
    }
    if (h && !parsePanelWidthText(*h, start.shown.interval, start.shown.halvings)) {
        refuse(sayWith(words, "%s is not one of %s",
                       {"h=" + *h, panelWidthsText(start.shown.interval)}));
    }
    if (problems.empty()) {
        return true;
    }
    error = sayWith(words, "link: %s", {problems});
    return false;
}
