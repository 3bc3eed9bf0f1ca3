#include "starts/state_link.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "i18n/languages.h"
#include "show/views.h"

std::string stateLink(const Shown& shown) {
    std::string link;
    for (const SettingRow& row : settingRows()) {
        // A shape's settings where its view shows it; the series' always, a
        // key away in every view.
        if (row.views != SettingViews::series && !appliesTo(row, shown.view)) {
            continue;
        }
        const std::string value = settingLinkValue(row, shown);
        if (!value.empty()) {
            if (!link.empty()) {
                link += '&';
            }
            link.append(row.link).append("=").append(value);
        }
    }
    return link;
}

namespace {

// The link's keys, as a message lists them.
std::vector<std::string> linkKeys() {
    std::vector<std::string> keys;
    for (const SettingRow& row : settingRows()) {
        if (row.link != nullptr) {
            keys.emplace_back(row.link);
        }
    }
    return keys;
}

// The values of a fragment, each with its row.
using LinkValues = std::vector<std::pair<const SettingRow*, std::string>>;

LinkValues::const_iterator valueOf(const LinkValues& values, const SettingRow* row) {
    return std::find_if(values.begin(), values.end(),
                        [row](const auto& value) { return value.first == row; });
}

// A bad link's message names its first few problems, each quoting at most
// so much of what it was given: a long link's stays a few lines.
constexpr std::size_t kProblemsTold = 5;
constexpr std::size_t kLongestQuote = 40;  // bytes

// Text as a message quotes it: cut, at a character's start, past kLongestQuote.
std::string quoted(const std::string& text) {
    if (text.size() <= kLongestQuote) {
        return text;
    }
    std::size_t cut = kLongestQuote;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;  // within a UTF-8 character
    }
    return text.substr(0, cut) + "...";
}

// Each field of the fragment as its row's value; what is not one into
// problems. The names a link takes are listed once, at the first unknown.
LinkValues fieldsOf(const std::string& fragment, const Words& words,
                    std::vector<std::string>& problems) {
    LinkValues values;
    bool namesTold = false;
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
            problems.push_back(sayWith(words, "'%s' is not name=value", {quoted(field)}));
        } else if (const SettingRow* row = settingOfLink(key); row == nullptr) {
            problems.push_back(namesTold ? sayWith(words, "unknown name '%s'", {quoted(key)})
                                         : sayWith(words, "unknown name '%s'; the names are %s",
                                                   {quoted(key), andList(words, linkKeys())}));
            namesTold = true;
        } else if (valueOf(values, row) != values.end()) {
            problems.push_back(sayWith(words, "%s is given twice", {key}));
        } else {
            values.emplace_back(row, value);
        }
    }
    return values;
}

// Links before the language was one of theirs gave the palette as l=0 or
// l=1: with p as well, the two say one thing twice.
void takeOlderPalette(LinkValues& values, const Words& words, std::vector<std::string>& problems) {
    const auto language = valueOf(values, settingOfLink("l"));
    if (language != values.end() && (language->second == "0" || language->second == "1") &&
        valueOf(values, settingOfLink("p")) != values.end()) {
        problems.push_back(sayWith(words, "p and l=%s both give the palette", {language->second}));
        values.erase(language);
    }
}

// The language a link's own l= names, where it names one: its problems are
// told in it, as the page that it opens will speak.
std::string linksLanguage(const std::string& fragment, const std::string& inForce) {
    for (std::size_t from = 0; from <= fragment.size();) {
        const std::size_t to = std::min(fragment.find('&', from), fragment.size());
        const std::string field = fragment.substr(from, to - from);
        std::string value;
        if (field.rfind("l=", 0) == 0 && percentDecode(field.substr(2), value)) {
            if (const LanguageRow* row = languageOfLocale(value)) {
                return row->token;
            }
        }
        from = to + 1;
    }
    return inForce;
}

}  // namespace

bool parseStateLink(const std::string& fragment, ExplorerStart& start, std::string& error) {
    // The language in force holds where the link gives none: a page opens in
    // its browser's, unless the link says.
    const std::string inForce = start.shown.language;
    start = ExplorerStart{};
    start.shown.language = inForce;
    const Words words = wordsOf(linksLanguage(fragment, inForce));
    error.clear();
    if (fragment.empty()) {
        return true;
    }
    // Each value that is wrong is told and left at the start's; the others hold.
    std::vector<std::string> problems;
    LinkValues values = fieldsOf(fragment, words, problems);
    takeOlderPalette(values, words, problems);
    for (const bool early : {true, false}) {
        for (const SettingRow& row : settingRows()) {
            const auto given = valueOf(values, &row);
            SettingProblem problem;
            if (row.early == early && given != values.end() &&
                !readSetting(row, given->second, true, start, words, problem)) {
                problems.push_back(settingError(std::string(row.link) + "=" + quoted(given->second),
                                                problem, true, words));
            }
        }
    }
    if (problems.empty()) {
        return true;
    }
    std::string joined;
    for (std::size_t i = 0; i < problems.size() && i < kProblemsTold; ++i) {
        joined += (joined.empty() ? "" : "; ") + problems[i];
    }
    if (problems.size() > kProblemsTold) {
        joined +=
            "; " + sayWith(words, "and %s more", {std::to_string(problems.size() - kProblemsTold)});
    }
    error = sayWith(words, "link: %s", {joined});
    return false;
}
