// Whether an SVG element is shown, as a browser reads its display and
// visibility: from a style attribute, else from the document's style sheets'
// rules, else from the attribute of that name. Rules are read as drawing
// programs write them: selectors of a name, a .class, a name.class or an
// #id, in lists; at-rules and other selectors are passed over. Of the rules
// that match, the most specific wins, and of those the last.
#pragma once

#include <string>
#include <utility>
#include <vector>

using SvgAttributes = std::vector<std::pair<std::string, std::string>>;

// The value of the attribute of that name, or nullptr.
const std::string* attributeOf(const SvgAttributes& attributes, const char* name);

// The parts of text between separators, empty ones too.
std::vector<std::string> splitAt(const std::string& text, char separator);

struct StyleRule {
    std::string type;  // the element's name, "" for any
    std::string of;    // its class or id, "" for any
    bool byId = false;
    int specificity = 0;
    std::string property;
    std::string value;
};

// The rules of a style sheet's text, appended in order.
void readStyleSheet(const std::string& text, std::vector<StyleRule>& rules);

// The element's value of the property, "" where nothing sets it.
std::string styleOf(const std::string& name, const SvgAttributes& attributes,
                    const std::vector<StyleRule>& rules, const std::string& property);
