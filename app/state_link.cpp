/*
 * Writes the explorer's state as a link of name=value fields and reads such a link back into a
 * start. stateLink writes f, n and, where halvings is not 0, h; parseStateLink cuts the text at
 * each '&', decodes the values and hands n and h to their own parsers. percentEncode escapes '&',
 * '=' and '%', so a formula cannot break the fields apart. A wrong field does not stop the
 * reading: its problem is noted and the other fields still take effect.
 */
#include "app/state_link.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "analysis/fourier_series.h"
#include "app/explorer_texts.h"

namespace {

constexpr const char* kDrawingPrefix = "drawing:";

// strchr also finds the string's closing zero, so a c of 0 would count as readable; percentEncode
// rules it out before it calls this.
bool staysReadable(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::strchr("-_.~!*'()", c) != nullptr;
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
        // Made unsigned so that both halves of the byte index kHex from 0 to 15: 0xC3 gives 12 and
        // 3, "%C3". A negative char would index before the table.
        const auto c = static_cast<unsigned char>(byte);
        if (c != 0 && staysReadable(c)) {
            encoded += byte;
        } else {
            encoded += {'%', kHex[c >> 4], kHex[c & 0xF]};
        }
    }
    return encoded;
}

// A '%' needs two hex digits after it, of either case: "%2B" is 2 * 16 + 11 = 43, a '+'. A cut or
// bad escape returns false and leaves in decoded what came before it. A bare '+' stays a '+', not
// a space.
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

bool parseTermsText(const std::string& text, int& terms) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol would skip leading spaces and take a sign, so the first character must be a digit: "
    // 5", "+5" and "5x" are refused, "07" gives 7. A number too large for a long comes back as
    // LONG_MAX and fails the upper bound.
    if (text.empty() || text[0] < '0' || text[0] > '9' || *end != '\0' || value < 1 ||
        value > kMaxHarmonics) {
        return false;
    }
    terms = static_cast<int>(value);
    return true;
}

// The panel widths are 0.05 times a power of two, and a decimal that names
// one reads as exactly that double.
bool parsePanelWidthText(const std::string& text, int& halvings) {
    char* end = nullptr;
    const double h = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') {
        return false;
    }
    for (int m = kFewestHalvings; m <= kMostHalvings; ++m) {
        // Each step of m halves the width: m = 2 gives 0.05 / 4 = 0.0125, and a negative m doubles
        // it, so 0.2 is m = -2.
        if (h == std::ldexp(kSimpsonPanelWidth, -m)) {
            halvings = m;
            return true;
        }
    }
    return false;
}

std::string stateLink(const ExplorerState& state) {
    std::string link = "f=";
    // A sampled target without drawn values falls through to its slug, which parseStateLink
    // refuses because the link carries no samples.
    if (state.target == kSampledTarget && !state.drawnValues.empty()) {
        link += kDrawingPrefix + drawingCode(state.drawnValues);
    } else {
        link +=
            state.target == kOwnTarget ? percentEncode(state.ownFormula) : targetSlug(state.target);
    }
    link += "&n=" + std::to_string(state.terms);
    if (state.halvings != 0) {
        char h[32];
        // %g keeps six significant digits, enough to write 0.003125 in full, so
        // parsePanelWidthText finds the same width again.
        std::snprintf(h, sizeof h, "%g", panelWidth(state));
        link += std::string("&h=") + h;
    }
    return link;
}

bool parseStateLink(const std::string& fragment, ExplorerStart& start, std::string& error) {
    start = ExplorerStart{};
    error.clear();
    if (fragment.empty()) {
        return true;
    }
    // Each value that is wrong is told and left at the start's; the others hold.
    std::string problems;
    const auto refuse = [&problems](const std::string& problem) {
        problems += (problems.empty() ? "" : "; ") + problem;
    };
    bool seen[3] = {false, false, false};
    std::size_t from = 0;
    // With <=, a link that ends in '&' gives one last empty field, which is refused. Where no '&'
    // is left, from becomes size + 1 and the loop ends.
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
            refuse("'" + field + "' is not name=value");
            continue;
        }
        const int which = key == "f" ? 0 : key == "n" ? 1 : key == "h" ? 2 : -1;
        if (which < 0) {
            refuse("unknown name '" + key + "'; the names are f, n and h");
            continue;
        }
        if (seen[which]) {
            refuse(key + " is given twice");
            continue;
        }
        // Set before the value is checked: "n=0&n=5" is told both as a wrong n and as an n given
        // twice, and the terms stay at the start's.
        seen[which] = true;
        // Tested ahead of the slugs, since a drawing's code would otherwise end up as a formula in
        // the last branch for f.
        if (which == 0 && value.rfind(kDrawingPrefix, 0) == 0) {
            std::vector<double> values;
            if (!valuesOfDrawingCode(value.substr(std::strlen(kDrawingPrefix)), values) ||
                values.size() < 2) {
                refuse("f=drawing: is not a drawing's code");
                continue;
            }
            start.drawnValues = values;
            start.target = kSampledTarget;
        } else if (which == 0 && value == targetSlug(kSampledTarget)) {
            refuse("f=" + value + " names samples, which a link does not carry");
        } else if (which == 0) {
            start.target = targetOfSlug(value);
            // kAllTargets stands for no such slug here; the value is then kept as the text of a
            // formula, without compiling it.
            if (start.target == kAllTargets) {
                start.target = kOwnTarget;
                start.formula = value;
            }
        } else if (which == 1 && !parseTermsText(value, start.terms)) {
            refuse("n=" + value + " is not a whole number from 1 to 99");
        } else if (which == 2 && !parsePanelWidthText(value, start.halvings)) {
            refuse("h=" + value +
                   " is not one of 0.2, 0.1, 0.05, 0.025, 0.0125, 0.00625, 0.003125");
        }
    }
    if (problems.empty()) {
        return true;
    }
    // Although the result is false, start keeps the fields that were accepted.
    error = "link: " + problems;
    return false;
}
