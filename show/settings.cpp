/*
 * Keeps one table of the settings that a link, a lesson or an option can give, and reads and
 * writes their values by it. A row is found by one of its names, appliesTo tells whether it
 * concerns a view, and readSetting either changes the start's record or fills a SettingProblem,
 * which settingError puts into words. settingLinkValue goes the other way, from record to link
 * text. Some readers depend on what is already in the record: a panel width is matched on the
 * interval there, so the interval has to be read first.
 */
#include "show/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "analysis/drawn_function.h"
#include "analysis/drawn_shape.h"
#include "analysis/expression.h"
#include "analysis/series_choice.h"
#include "i18n/languages.h"
#include "plot/text_scale.h"
#include "show/link_text.h"
#include "show/tokens.h"
#include "show/told.h"
#include "show/views.h"

// The test of the first character refuses what strtol would let through, a space or a sign in
// front: "+5" fails, while "07" is 7. The number must also end where the text does, which refuses
// "12a". number is written only on success.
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

std::string wholeNumberText(const Words& words, int least, int most) {
    return sayWith(words, "a whole number from %s to %s",
                   {std::to_string(least), std::to_string(most)});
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
    // With t ruled out, the 0.0 passed for it has no effect on the result; an infinity or a NaN is
    // still refused.
    value = evaluateExpression(expression, 0.0);
    return std::isfinite(value);
}

// The width as a fraction of pi where it is one, "pi/640", for an interval
// whose ends are multiples of pi; else "".
std::string piFraction(double width, const Interval& interval) {
    // For the width pi/640 parts is 640 up to rounding; a width of 0.01 gives about 314.159, too
    // far from 314, and so "". The tolerance is relative, so it grows with parts.
    const double parts = std::numbers::pi / width;
    if (!interval.inPi || std::abs(parts - std::round(parts)) > kWidthTolerance * parts) {
        return "";
    }
    return "pi/" + std::to_string(static_cast<long long>(std::round(parts)));
}

std::string printedWidth(double h) {
    char printed[32];
    std::snprintf(printed, sizeof printed, "%g", h);
    return printed;
}

}  // namespace

// A width matches as an equal decimal, as its own printed text, or as a constant within the
// tolerance. The printed text needs its own test: pi/640 prints as 0.00490874, which is off by
// about 3 parts in 10 million, far more than the 1e-9 allowed. halvings is written only on a
// match.
bool parsePanelWidthText(const std::string& text, const Interval& interval, int& halvings) {
    char* end = nullptr;
    const double typed = std::strtod(text.c_str(), &end);
    const bool number = !text.empty() && *end == '\0';
    double value = 0.0;
    const bool constant = constantOf(text, value);
    const std::vector<double> widths = panelWidthsOn(interval.start, interval.end);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const bool exact = (number && typed == widths[i]) || text == printedWidth(widths[i]);
        const bool near = constant && std::abs(value - widths[i]) <= kWidthTolerance * widths[i];
        if (exact || near) {
            // The widths stand in order of halvings from kFewestHalvings on, so the one at i = 2
            // means kFewestHalvings + 2.
            halvings = kFewestHalvings + static_cast<int>(i);
            return true;
        }
    }
    return false;
}

std::string panelWidthsText(const Interval& interval) {
    std::string text;
    for (const double h : panelWidthsOn(interval.start, interval.end)) {
        const std::string fraction = piFraction(h, interval);
        text += (text.empty() ? "" : ", ") + printedWidth(h) +
                (fraction.empty() ? "" : " (" + fraction + ")");
    }
    return text;
}

namespace {

constexpr const char* kDrawingPrefix = "drawing:";

// Returns false so that a reader can end in "parsed || refuse(...)". With reason set, text says
// what went wrong; without it, what would have been accepted.
bool refuse(SettingProblem& problem, std::string text, bool reason = false) {
    problem = SettingProblem{std::move(text), reason};
    return false;
}

bool readView(const std::string& value, ExplorerStart& start, const Words& words,
              SettingProblem& problem) {
    return viewOfName(value, start.shown.view) || refuse(problem, orList(words, viewTokens()));
}

std::string viewLinkValue(const Shown& shown) {
    // The first row's, the default, is left out.
    return shown.view == viewRows().front().view ? "" : viewName(shown.view);
}

bool readLanguage(const std::string& value, ExplorerStart& start, const Words& words,
                  SettingProblem& problem) {
    // Links before the language was one of theirs gave the palette as l=0 or l=1.
    if (value == "0" || value == "1") {
        start.shown.light = value == "1";
        return true;
    }
    const LanguageRow* row = languageOfLocale(value);
    if (row == nullptr) {
        return refuse(problem, sayWith(words, "one of %s", {andList(words, languageTokens())}));
    }
    start.shown.language = row->token;
    return true;
}

std::string languageLinkValue(const Shown& shown) {
    return shown.language == languageRows().front().token ? "" : shown.language;
}

// The interval; where the function is the user's formula, that formula must
// still be a target on it, and samples cover the interval they were read on.
bool readInterval(const std::string& value, ExplorerStart& start, const Words& words,
                  SettingProblem& problem) {
    // The new interval stays in a local until every test has passed, so a refusal leaves the
    // record's interval as it was.
    Interval interval;
    ExpressionError error;
    if (!parseInterval(value, interval, error)) {
        return refuse(problem, told(words, describedError(error)), true);
    }
    if (start.shown.target == kSampledTarget) {
        return refuse(
            problem,
            say(words, "samples cover the interval they were read on: give it before them"), true);
    }
    if (start.shown.target == kOwnTarget) {
        Expression expression;
        // Compiled only to learn whether the formula can still be a target here; the expression is
        // dropped afterwards.
        if (!compileTargetOn(start.shown.ownFormula, interval, expression, error)) {
            return refuse(problem, told(words, errorSaying(error)), true);
        }
    }
    start.shown.interval = interval;
    return true;
}

std::string intervalLinkValue(const Shown& shown) {
    return isDemoInterval(shown.interval) ? "" : percentEncode(intervalText(shown.interval));
}

// A built-in target or a preset by its slug into shown; false for another text.
bool takeSlug(const std::string& slug, Shown& shown) {
    // Only targets below kOwnTarget can be had by name alone. Clearing ownFormula keeps a formula
    // read earlier from staying behind in the record.
    const std::uint32_t target = targetOfSlug(slug);
    if (target >= kOwnTarget) {
        return false;
    }
    shown.target = target;
    shown.ownFormula.clear();
    return true;
}

// A target's slug, a drawing's code or a formula, which the caller compiles
// where it reads the start (shownOfStart says what is wrong with it).
bool readFunction(const std::string& value, ExplorerStart& start, const Words& words,
                  SettingProblem& problem) {
    Shown& shown = start.shown;
    if (value.empty()) {
        return refuse(problem, say(words, "a function of t, or a target's name"));
    }
    if (value.rfind(kDrawingPrefix, 0) == 0) {
        std::vector<double> drawn;
        if (!valuesOfDrawingCode(value.substr(std::strlen(kDrawingPrefix)), drawn) ||
            drawn.size() < 2) {
            return refuse(problem, say(words, "not a drawing's code"), true);
        }
        shown.drawnValues = drawn;
        shown.target = kSampledTarget;
        return true;
    }
    if (value == targetSlug(kSampledTarget)) {
        return refuse(problem, say(words, "samples come from a file, which this does not carry"),
                      true);
    }
    if (!takeSlug(value, shown)) {
        startWithFormula(start, value);
    }
    return true;
}

bool readTarget(const std::string& value, ExplorerStart& start, const Words& words,
                SettingProblem& problem) {
    return takeSlug(value, start.shown) || refuse(problem, orList(words, targetSlugs()));
}

// Samples with no drawnValues go out as their slug, which readFunction turns down with a reason of
// its own. The formula is free text, so it is percent-encoded.
std::string functionLinkValue(const Shown& shown) {
    if (shown.target == kSampledTarget && !shown.drawnValues.empty()) {
        return kDrawingPrefix + drawingCode(shown.drawnValues);
    }
    return shown.target == kOwnTarget ? percentEncode(shown.ownFormula) : targetSlug(shown.target);
}

// One reader for the series kind, the weights and the form. The parser, the words for a refusal
// and the field are template arguments, so each use is a plain function that fits a row's read.
template <typename T, bool (*of)(const std::string&, T&), std::vector<std::string> (*tokens)(),
          T Shown::*field>
bool readToken(const std::string& value, ExplorerStart& start, const Words& words,
               SettingProblem& problem) {
    return of(value, start.shown.*field) || refuse(problem, orList(words, tokens()));
}

// The record's default of each is its type's first value, T{}.
template <typename T, const char* (*name)(T), T Shown::*field>
std::string tokenLinkValue(const Shown& shown) {
    return shown.*field == T{} ? "" : name(shown.*field);
}

bool readPanelWidth(const std::string& value, ExplorerStart& start, const Words& words,
                    SettingProblem& problem) {
    // Both the match and the list in the refusal use the interval now in the record; an interval
    // read later would not have been the one matched.
    return parsePanelWidthText(value, start.shown.interval, start.shown.halvings) ||
           refuse(problem, sayWith(words, "one of %s", {panelWidthsText(start.shown.interval)}));
}

// Zero halvings are left out. Any other width goes in its printed form, which parsePanelWidthText
// knows by its text, so on the same interval the link gives back the same halvings.
std::string panelWidthLinkValue(const Shown& shown) {
    return shown.halvings == 0 ? "" : printedWidth(panelWidth(shown));
}

bool readShape(const std::string& value, ExplorerStart& start, const Words& words,
               SettingProblem& problem) {
    if (value.rfind(kDrawingPrefix, 0) == 0) {
        const std::string code = value.substr(std::strlen(kDrawingPrefix));
        std::vector<ClosedCurve> drawnShape;
        // Decoded here only to judge the code: the curves are dropped and the record keeps the
        // code. A cut code has its own message because copying the link again can mend it.
        const ShapeCodeRead read = readShapeCode(code, drawnShape);
        if (read == ShapeCodeRead::cut) {
            return refuse(problem,
                          say(words, "the drawn shape's code is cut short: copy the whole link"),
                          true);
        }
        if (read != ShapeCodeRead::read) {
            return refuse(problem, say(words, "not a drawn shape's code"), true);
        }
        start.shown.drawnShapeCode = code;
        start.shown.ownShapeShown = true;
        return true;
    }
    if (const ShapeRow* row = shapeOfToken(value.c_str())) {
        start.shown.shape = row->shape;
        start.shown.ownShapeShown = false;
        return true;
    }
    std::vector<std::string> shapes(shapeRows().size());
    std::transform(shapeRows().begin(), shapeRows().end(), shapes.begin(),
                   [](const ShapeRow& each) { return each.token; });
    shapes.push_back(say(words, "a drawing"));
    return refuse(problem, orList(words, shapes));
}

std::string shapeLinkValue(const Shown& shown) {
    // Always, where the view shows a shape: its link names the shape it shows.
    return shown.ownShapeShown ? kDrawingPrefix + shown.drawnShapeCode
                               : shapeRow(shown.shape).token;
}

// Each row has exactly one of whole, flag and read, and readSetting goes by which one is set. A
// row with a link but neither whole nor flag needs linkValue too, as settingLinkValue calls it. A
// name left out closes that way in: --target and --sound have no link. No two rows may share a
// link, lesson or option name, since a search stops at the first match. Initializers must follow
// the order in which SettingRow declares its fields.
std::vector<SettingRow> makeSettingRows() {
    using V = SettingViews;
    return {
        {.link = "f",
         .lesson = "function",
         .option = "--function",
         .views = V::series,
         .read = readFunction,
         .linkValue = functionLinkValue},
        {.option = "--target", .views = V::series, .read = readTarget},
        {.link = "n",
         .lesson = "terms",
         .option = "--terms",
         .views = V::series,
         .whole = &Shown::terms,
         .least = 1,
         .most = kMaxHarmonics,
         .always = true},
        {.link = "h",
         .lesson = "panel-width",
         .option = "--panel-width",
         .views = V::series,
         .read = readPanelWidth,
         .linkValue = panelWidthLinkValue},
        {.link = "i",
         .lesson = "interval",
         .option = "--interval",
         .views = V::series,
         .read = readInterval,
         .linkValue = intervalLinkValue,
         .early = true},
        {.link = "s",
         .lesson = "series",
         .option = "--series",
         .views = V::series,
         .read = readToken<SeriesKind, kindOfName, kindTokens, &Shown::kind>,
         .linkValue = tokenLinkValue<SeriesKind, kindName, &Shown::kind>},
        {.link = "w",
         .lesson = "weights",
         .option = "--weights",
         .views = V::series,
         .read = readToken<Weights, weightsOfName, weightsTokens, &Shown::weights>,
         .linkValue = tokenLinkValue<Weights, weightsName, &Shown::weights>},
        {.link = "e",
         .lesson = "periodic",
         .option = "--periodic",
         .views = V::series,
         .flag = &Shown::periodic},
        {.link = "r",
         .lesson = "exact",
         .option = "--exact",
         .views = V::series,
         .flag = &Shown::exact},
        {.link = "t",
         .lesson = "sum",
         .option = "--written-sum",
         .views = V::series,
         .flag = &Shown::sumWritten},
        {.link = "y",
         .lesson = "form",
         .option = "--form",
         .views = V::series,
         .read = readToken<SeriesForm, formOfName, formTokens, &Shown::form>,
         .linkValue = tokenLinkValue<SeriesForm, formName, &Shown::form>},
        {.link = "p", .lesson = "light", .option = "--light", .flag = &Shown::light, .look = true},
        {.link = "l",
         .lesson = "language",
         .option = "--language",
         .read = readLanguage,
         .linkValue = languageLinkValue,
         .look = true},
        {.link = "m",
         .lesson = "measures",
         .option = "--measures",
         .views = V::series,
         .flag = &Shown::measuresShown},
        {.link = "z",
         .lesson = "text-scale",
         .option = "--text-scale",
         .whole = &Shown::chosenTextScale,
         .least = 1,
         .most = kLargestChosenTextScale,
         .look = true},
        {.link = "d",
         .lesson = "line-width",
         .option = "--line-width",
         .whole = &Shown::dotSize,
         .least = 1,
         .most = kThickestDots,
         .fallback = 1,
         .look = true},
        // A page starts no sound before a person asks for it, so no link carries it.
        {.lesson = "sound", .option = "--sound", .views = V::series, .flag = &Shown::soundOn},
        {.link = "o",
         .lesson = "shape",
         .option = "--shape",
         .views = V::shapes,
         .read = readShape,
         .linkValue = shapeLinkValue},
        {.link = "c",
         .lesson = "circles",
         .option = "--circles",
         .views = V::shapes,
         .whole = &Shown::circles,
         .least = 1,
         .most = kMostCircles,
         .always = true},
        {.link = "b",
         .lesson = "order",
         .option = "--order",
         .views = V::shapes,
         .flag = &Shown::byFrequency,
         .offWord = "radius",
         .onWord = "frequency"},
        {.link = "x",
         .lesson = "zoom",
         .option = "--zoom",
         .views = V::epicycles,
         .whole = &Shown::tipZoom,
         .least = 0,
         .most = kMostTipZoom},
        {.link = "v",
         .lesson = "view",
         .option = "--view",
         .read = readView,
         .linkValue = viewLinkValue,
         .early = true},
    };
}

template <typename Match>
const SettingRow* rowWhere(Match match) {
    const std::vector<SettingRow>& rows = settingRows();
    const auto found = std::find_if(rows.begin(), rows.end(), match);
    return found == rows.end() ? nullptr : &*found;
}

// A row may lack a link or a lesson word, and its null name must not reach the comparison, which
// would read it as a string. Such a row matches no text.
bool same(const char* name, std::string_view text) {
    return name != nullptr && text == name;
}

}  // namespace

const std::vector<SettingRow>& settingRows() {
    // Built at the first call and not changed after, which keeps the pointers that rowWhere hands
    // out valid.
    static const std::vector<SettingRow> rows = makeSettingRows();
    return rows;
}

const SettingRow* settingOfLink(std::string_view key) {
    return rowWhere([key](const SettingRow& row) { return same(row.link, key); });
}

const SettingRow* settingOfLesson(std::string_view word) {
    return rowWhere([word](const SettingRow& row) { return same(row.lesson, word); });
}

// Gives nullptr for an unknown option. The frame's captions dereference the result directly for
// --panel-width, --weights, --measures, --sound and --written-sum, so those names must stay in the
// table or change in both places.
const SettingRow* settingOfOption(std::string_view option) {
    return rowWhere([option](const SettingRow& row) { return same(row.option, option); });
}

// needsEpicycles parts the views in two: series settings go with the views where it is false,
// shape settings with those where it is true. The epicycles group is narrower, a single view, so
// --zoom does not apply to another view even if that one shows a shape.
bool appliesTo(const SettingRow& row, ExplorerView view) {
    const ViewRow& shown = viewRow(view);
    switch (row.views) {
        case SettingViews::every:
            return true;
        case SettingViews::series:
            return !shown.needsEpicycles;
        case SettingViews::shapes:
            return shown.needsEpicycles;
        case SettingViews::epicycles:
            return view == ExplorerView::epicycles;
    }
    return true;
}

// Asks appliesTo about each view, so the views a message names are the ones that check accepts.
std::string viewsText(const SettingRow& row, const Words& words) {
    std::vector<std::string> views;
    for (const ViewRow& each : viewRows()) {
        if (appliesTo(row, each.view)) {
            views.emplace_back(each.token);
        }
    }
    return orList(words, views);
}

// A whole number is held to the row's range, a flag to two exact words, and anything else goes to
// the row's own reader, so a row with neither whole nor flag must have read.
bool readSetting(const SettingRow& row, const std::string& value, bool fromLink,
                 ExplorerStart& start, const Words& words, SettingProblem& problem) {
    if (row.whole != nullptr) {
        return parseWholeNumber(value, row.least, row.most, start.shown.*row.whole) ||
               refuse(problem, wholeNumberText(words, row.least, row.most));
    }
    if (row.flag == nullptr) {
        return row.read(value, start, words, problem);
    }
    // A link gives a flag as 0 or 1 whatever the row's words are; elsewhere those words replace
    // off and on. So the option --order takes "radius" or "frequency" and the link b takes 0 or 1,
    // and "frequency" and 1 both set byFrequency.
    const char* off = fromLink ? "0" : row.offWord != nullptr ? row.offWord : "off";
    const char* on = fromLink ? "1" : row.onWord != nullptr ? row.onWord : "on";
    if (value != off && value != on) {
        // "on or off", as it is said; a flag's own words and a link's 0 and 1 in their order.
        return refuse(problem, orList(words, row.onWord == nullptr && !fromLink
                                                 ? std::vector<std::string>{on, off}
                                                 : std::vector<std::string>{off, on}));
    }
    start.shown.*row.flag = value == on;
    return true;
}

std::string settingLinkValue(const SettingRow& row, const Shown& shown) {
    // Settled first, because a row without a link, such as --target, has no linkValue to call.
    if (row.link == nullptr) {
        return "";
    }
    if (row.flag != nullptr) {
        return shown.*row.flag ? "1" : "";
    }
    if (row.whole != nullptr) {
        const int value = shown.*row.whole;
        // A value equal to the row's fallback is left out unless the row says always: with its
        // fallback of 1, a dotSize of 1 gives "" and 3 gives "3", while terms are written whatever
        // their number.
        return value == row.fallback && !row.always ? "" : std::to_string(value);
    }
    return row.linkValue(shown);
}

// A reason follows the name as it is; otherwise text is what would have been accepted and gets a
// "not". With "a whole number from 1 to 3" as text, a link's z gives "z is not a whole number from
// 1 to 3", and an option gives "--text-scale: not a whole number from 1 to 3".
std::string settingError(const std::string& name, const SettingProblem& problem, bool link,
                         const Words& words) {
    if (problem.reason) {
        return sayWith(words, "%s: %s", {name, problem.text});
    }
    return sayWith(words, link ? toSay("%s is not %s") : toSay("%s: not %s"), {name, problem.text});
}

std::string notForViewError(const std::string& name, const SettingRow& row, ExplorerView view,
                            const Words& words) {
    return sayWith(words, "%s is for the %s view, not for the %s",
                   {name, viewsText(row, words), viewName(view)});
}
