// The settings of what is shown, one row each: the record's field (shown.h)
// as a token, its key in a link, its word in a lesson, its command-line
// option, and the views it applies to. The link's reader and writer, a
// lesson's setting lines, the options both programs share and the page's
// pressed switches are loops over these rows, so that one setting given in
// every way gives one record.
//
// A flag is a bool of the record: "1" or "0" in a link, "on" or "off" in a
// lesson (or its own two words, as "radius" or "frequency"), and an option
// without a value (or with one of those two words).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "i18n/words.h"
#include "show/start.h"

// The views a setting changes the picture of.
enum class SettingViews {
    every,
    series,     // of a series: the curves, the coefficients, the convergence, the phasors
    shapes,     // of a shape's circles: the epicycles and their errors
    epicycles,  // the epicycles alone
};

// Why a value is not one: what the setting takes ("a whole number from 1 to
// 99"), or with reason true why this value cannot be (an interval's error).
struct SettingProblem {
    std::string text;
    bool reason = false;
};

struct SettingRow {
    const char* link = nullptr;    // "n"; nullptr for a setting that a link does not carry
    const char* lesson = nullptr;  // "terms"; nullptr for none
    const char* option = nullptr;  // "--terms"; nullptr for none
    SettingViews views = SettingViews::every;
    // A flag's field, with its two words where they are not off and on.
    bool Shown::*flag = nullptr;
    const char* offWord = nullptr;
    const char* onWord = nullptr;
    // A whole number's field, least ... most; a link leaves out its default,
    // fallback, unless it names it always.
    int Shown::*whole = nullptr;
    int least = 0;
    int most = 0;
    int fallback = 0;
    bool always = false;
    // Any other's value into the start: true, or false with the problem. A
    // value is read on the start's interval and function as they stand.
    bool (*read)(const std::string& value, ExplorerStart& start, const Words& words,
                 SettingProblem& problem) = nullptr;
    // Its value as a link writes it, percent-encoded where it is free text; ""
    // where it is the default, which a link leaves out.
    std::string (*linkValue)(const Shown& shown) = nullptr;
    // Read before the others: what they are read against (the view, the interval).
    bool early = false;
    // Of the look: the language, the palette, the text's size and the dots,
    // which the demo's frames and a lesson take beside their own.
    bool look = false;
};

// Every setting, in the order a link writes them.
const std::vector<SettingRow>& settingRows();

// The rows named by a link key, a lesson word or an option; nullptr for none.
const SettingRow* settingOfLink(std::string_view key);
const SettingRow* settingOfLesson(std::string_view word);
const SettingRow* settingOfOption(std::string_view option);

// Whether the row's setting changes the picture of the view.
bool appliesTo(const SettingRow& row, ExplorerView view);

// The views it applies to, as a message lists them: "epicycles or circle-errors".
std::string viewsText(const SettingRow& row, const Words& words);

// Reads a flag's word or a value into start: value is "1" or "0" for a flag
// in a link, one of its words in a lesson or an option. False with the
// problem where it is no value of the row's.
bool readSetting(const SettingRow& row, const std::string& value, bool fromLink,
                 ExplorerStart& start, const Words& words, SettingProblem& problem);

// The row's value in shown as a link writes it; "" where a link leaves it out.
std::string settingLinkValue(const SettingRow& row, const Shown& shown);

// A message of the problem with name, the setting as given ("n=0", "--terms
// 0", "terms 0"): "n=0 is not a whole number from 1 to 99" in a link, where
// link is true, else "--terms 0: not a whole number from 1 to 99"; a
// reason after a colon in both.
std::string settingError(const std::string& name, const SettingProblem& problem, bool link,
                         const Words& words);

// A setting given for a view it does not apply to: "circles is for the
// epicycles or circle-errors view, not for the curves".
std::string notForViewError(const std::string& name, const SettingRow& row, ExplorerView view,
                            const Words& words);

// A whole number from least to most, in decimal digits alone; false for
// anything else.
bool parseWholeNumber(const std::string& text, int least, int most, int& number);

// "1" ... "99" as a number of terms; false for anything else.
bool parseTermsText(const std::string& text, int& terms);

// One of the panel widths offered on the interval, as a decimal ("0.0125",
// as "%g" prints it, or the double itself), as halvings.
bool parsePanelWidthText(const std::string& text, const Interval& interval, int& halvings);

// Those panel widths, coarsest first, for a message: "0.2, 0.1, ..., 0.003125".
std::string panelWidthsText(const Interval& interval);

// What a whole number from least to most is, for a message.
std::string wholeNumberText(const Words& words, int least, int most);
