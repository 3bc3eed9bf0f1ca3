/*
 * Reads style sheets into a flat list of rules, one for each selector and property, and looks up
 * an element's value of a property in it. readStyleSheet strips comments, cuts the text at its
 * braces and hands selectors to readSelector and bodies to declarations, which styleOf also uses
 * for the style attribute. The rules stay in the order of the text, and styleOf relies on that to
 * settle ties. Sheets must therefore be read in document order into the same vector.
 */
#include "analysis/svg_style.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kById = 100;  // CSS's specificity: an id outweighs any classes
constexpr int kByClass = 10;
constexpr int kByType = 1;

std::string trimmed(const std::string& text) {
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && std::isspace(static_cast<unsigned char>(text[from])) != 0) {
        ++from;
    }
    while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1])) != 0) {
        --to;
    }
    return text.substr(from, to - from);
}

// Nothing takes a comment's place, so the text on its two sides is joined. A comment that is not
// closed drops the rest.
std::string withoutComments(const std::string& text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find("/*", at);
        kept += text.substr(at, open == std::string::npos ? open : open - at);
        if (open == std::string::npos) {
            break;
        }
        const std::size_t close = text.find("*/", open + 2);
        at = close == std::string::npos ? text.size() : close + 2;
    }
    return kept;
}

// "a: b; c: d" as (a, b), (c, d), names in lower case, !important dropped.
std::vector<std::pair<std::string, std::string>> declarations(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& one : splitAt(text, ';')) {
        // The first colon divides, so a value may hold colons itself. Pieces without one are
        // skipped, such as the empty piece after a final semicolon.
        const std::size_t colon = one.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        std::string name = trimmed(one.substr(0, colon));
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        std::string value = trimmed(one.substr(colon + 1));
        if (const std::size_t important = value.find("!important");
            important != std::string::npos) {
            value = trimmed(value.substr(0, important));
        }
        found.emplace_back(name, value);
    }
    return found;
}

// Empty text passes, and readSelector needs that: in ".a" the type is empty, in "path" the class
// is.
bool simpleName(const std::string& text) {
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-' && c != '_') {
            return false;
        }
    }
    return true;
}

// One selector as a rule's type, class or id, and specificity; false for
// what is not name, .class, name.class or #id.
bool readSelector(const std::string& text, StyleRule& rule) {
    const std::size_t mark = text.find_first_of(".#");
    rule.type = text.substr(0, mark);
    rule.of = mark == std::string::npos ? "" : text.substr(mark + 1);
    rule.byId = mark != std::string::npos && text[mark] == '#';
    // A bare "." or "#" must fail, because an empty rule.of stands for any element. "a b",
    // "a:hover" and "a.b.c" fail on the characters left in their names.
    if (text.empty() || !simpleName(rule.type) || !simpleName(rule.of) ||
        (mark != std::string::npos && rule.of.empty())) {
        return false;
    }
    // "path" gets 1, ".a" 10, "path.a" 11 and "#a" 100; "path#a" passes too, with 101.
    rule.specificity = (rule.type.empty() ? 0 : kByType) + (mark == std::string::npos ? 0
                                                            : rule.byId               ? kById
                                                                                      : kByClass);
    return true;
}

bool hasClass(const SvgAttributes& attributes, const std::string& wanted) {
    for (const auto& [name, value] : attributes) {
        if (name == "class") {
            std::string spaced = value;
            for (char& c : spaced) {
                // splitAt knows a single separator, so tabs and line breaks become blanks first.
                // Runs of them leave empty words, which match nothing, as styleOf asks for
                // non-empty classes.
                c = std::isspace(static_cast<unsigned char>(c)) != 0 ? ' ' : c;
            }
            const std::vector<std::string> words = splitAt(spaced, ' ');
            if (std::find(words.begin(), words.end(), wanted) != words.end()) {
                return true;
            }
        }
    }
    return false;
}

// An attribute's value, "" where it is not given.
std::string attribute(const SvgAttributes& attributes, const char* wanted) {
    const std::string* value = attributeOf(attributes, wanted);
    return value == nullptr ? "" : *value;
}

}  // namespace

const std::string* attributeOf(const SvgAttributes& attributes, const char* name) {
    // The first pair of that name counts. The pointer reaches into the caller's list and holds
    // until that list changes or goes.
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [name](const auto& pair) { return pair.first == name; });
    return found == attributes.end() ? nullptr : &found->second;
}

// No stream: it would bring the whole of iostreams into the page.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    // There is one part more than there are separators: "a;;b" gives "a", "" and "b", and empty
    // text gives one empty part.
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t to = text.find(separator); to != std::string::npos;
         to = text.find(separator, from)) {
        parts.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

void readStyleSheet(const std::string& text, std::vector<StyleRule>& rules) {
    const std::string sheet = withoutComments(text);
    std::size_t at = 0;
    while (at < sheet.size()) {
        const std::size_t open = sheet.find('{', at);
        if (open == std::string::npos) {
            return;
        }
        // The block's end, past any blocks within it (an at-rule's).
        std::size_t close = open + 1;
        // The loop steps once more after the brace that brings depth to 0, so close is one past
        // it; hence the 2 taken off in body. In "p{a}" open is 1, close 4, and the body 1
        // character long.
        for (int depth = 1; close < sheet.size() && depth > 0; ++close) {
            depth += sheet[close] == '{' ? 1 : sheet[close] == '}' ? -1 : 0;
        }
        const std::string selectors = trimmed(sheet.substr(at, open - at));
        const std::string body = sheet.substr(open + 1, close - open - 2);
        at = close;
        if (!selectors.empty() && selectors[0] == '@') {
            continue;
        }
        for (const std::string& one : splitAt(selectors, ',')) {
            StyleRule rule;
            // A selector that cannot be read drops out alone: "path, g > a" still gives the rules
            // for path.
            if (!readSelector(trimmed(one), rule)) {
                continue;
            }
            for (const auto& [property, value] : declarations(body)) {
                rule.property = property;
                rule.value = value;
                // The rule is copied, so the next declaration can reuse its selector fields.
                rules.push_back(rule);
            }
        }
    }
}

std::string styleOf(const std::string& name, const SvgAttributes& attributes,
                    const std::vector<StyleRule>& rules, const std::string& property) {
    std::string value;
    // The last declaration of the property wins. Names come back in lower case, so property must
    // be given in lower case to be found here or in the rules.
    for (const auto& [key, given] : declarations(attribute(attributes, "style"))) {
        if (key == property) {
            value = given;
        }
    }
    // An empty value counts as not given, and the rules are asked next.
    if (!value.empty()) {
        return value;
    }
    int best = -1;
    const std::string id = attribute(attributes, "id");
    for (const StyleRule& rule : rules) {
        const bool matches =
            rule.property == property && (rule.type.empty() || rule.type == name) &&
            (rule.of.empty() || (rule.byId ? rule.of == id : hasClass(attributes, rule.of)));
        // With >= a later rule of equal weight replaces an earlier one: of ".a" and ".b", both 10,
        // the later wins.
        if (matches && rule.specificity >= best) {
            best = rule.specificity;
            value = rule.value;
        }
    }
    // best is still -1 if no rule matched, and then the plain attribute decides. A rule that
    // matched with an empty value keeps the attribute out.
    return best >= 0 ? value : trimmed(attribute(attributes, property.c_str()));
}
