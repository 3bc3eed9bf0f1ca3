/*
 * Turns a message into text in the reader's language: look up the translation, then fill in its
 * parts. The order matters, because the catalog is searched by the unfilled message and a
 * translation may reorder its parts. Lists and counted messages are built on the same two steps,
 * while numbers are only formatted and given the language's decimal point. An empty catalog means
 * English and bypasses the lookup.
 */
#include "i18n/words.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "i18n/catalog.h"

std::string say(const Words& words, const char* message) {
    return std::string(words.catalog.empty() ? std::string_view(message)
                                             : translated(words.catalog, message));
}

namespace {

// Borrows the caller's array, which must outlive it; at checks no bounds, so the index is compared
// with size first.
struct Parts {
    const std::string_view* first;
    std::size_t size;
    std::string_view at(std::size_t i) const { return first[i]; }
};

// One pass over the format: inserted parts are not scanned again, so a '%' inside a part stays as
// it is. A '%' that ends the format is copied.
std::string filledIn(std::string_view format, Parts parts) {
    std::string text;
    text.reserve(format.size());
    std::size_t next = 0;  // the part a plain %s takes
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            text += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            text += '%';
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        std::size_t part = next;
        // For "%2$s", number becomes 2, part becomes 1 and end stops on the 's'. The first digit
        // is 1 to 9, so a zero index is not read as a part.
        if (format[end] >= '1' && format[end] <= '9') {
            std::size_t number = 0;
            while (end < format.size() && format[end] >= '0' && format[end] <= '9') {
                number = number * 10 + static_cast<std::size_t>(format[end] - '0');
                ++end;
            }
            // Not a numbered part after all, as in "%10 off": only the '%' is copied here, and the
            // following passes copy the rest.
            if (end + 1 >= format.size() || format[end] != '$' || format[end + 1] != 's') {
                text += format[i];
                continue;
            }
            part = number - 1;
            ++end;
        } else if (format[end] != 's') {
            text += format[i];
            continue;
        } else {
            // Only a plain %s advances next, so in "%2$s %s" the second still takes the first
            // part.
            ++next;
        }
        if (part < parts.size) {
            text += parts.at(part);
        } else {
            text.append(format.substr(i, end + 1 - i));
        }
        i = end;
    }
    return text;
}

}  // namespace

std::string filledIn(std::string_view format, std::initializer_list<std::string_view> parts) {
    return filledIn(format, Parts{parts.begin(), parts.size()});
}

// The views point into parts and are used only during this call.
std::string filledIn(std::string_view format, const std::vector<std::string>& parts) {
    const std::vector<std::string_view> views(parts.begin(), parts.end());
    return filledIn(format, Parts{views.data(), views.size()});
}

namespace {

// For en, de, es and zh, the loop builds "en, de, es" and last joins "zh" to it. With two tokens
// the loop does not run, and a single token is returned without last.
std::string listed(const Words& words, const std::vector<std::string>& tokens, const char* last) {
    if (tokens.empty()) {
        return "";
    }
    // TRANSLATORS: between the items of a list, all but the last two: "en, de, es and zh".
    const std::string between = say(words, ", ");
    std::string head = tokens.front();
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
        head += between + tokens[i];
    }
    return tokens.size() == 1 ? head : sayWith(words, last, {head, tokens.back()});
}

}  // namespace

std::string orList(const Words& words, const std::vector<std::string>& tokens) {
    // TRANSLATORS: the last two of a list of choices, "full, sine or cosine".
    return listed(words, tokens, toSay("%s or %s"));
}

std::string andList(const Words& words, const std::vector<std::string>& tokens) {
    // TRANSLATORS: the last two of a list, "en, de and zh".
    return listed(words, tokens, toSay("%s and %s"));
}

std::string sayWith(const Words& words, const char* message,
                    std::initializer_list<std::string_view> parts) {
    return filledIn(say(words, message), parts);
}

// The plural function is called only when there is a catalog, so it may be nullptr for English but
// must be set otherwise.
std::string sayCount(const Words& words, const char* one, const char* many, long n,
                     std::initializer_list<std::string_view> parts) {
    if (words.catalog.empty()) {
        return filledIn(n == 1 ? one : many, parts);
    }
    return filledIn(translatedPlural(words.catalog, one, many, words.plural(n)), parts);
}

// format must take exactly one double. Text beyond 63 characters is cut off, and each '.' in the
// result is replaced, including one from the format's own words.
std::string numberSaid(const Words& words, const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    std::string said = text;
    std::replace(said.begin(), said.end(), '.', words.decimalPoint);
    return said;
}
