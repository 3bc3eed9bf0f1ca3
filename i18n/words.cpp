#include "i18n/words.h"

#include <cstddef>

#include "i18n/catalog.h"

std::string say(const Words& words, const char* message) {
    return std::string(words.catalog.empty() ? std::string_view(message)
                                             : translated(words.catalog, message));
}

std::string filledIn(std::string_view format, std::initializer_list<std::string_view> parts) {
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
        if (format[end] >= '1' && format[end] <= '9') {
            std::size_t number = 0;
            while (end < format.size() && format[end] >= '0' && format[end] <= '9') {
                number = number * 10 + static_cast<std::size_t>(format[end] - '0');
                ++end;
            }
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
            ++next;
        }
        if (part < parts.size()) {
            text += *(parts.begin() + part);
        } else {
            text.append(format.substr(i, end + 1 - i));
        }
        i = end;
    }
    return text;
}

std::string sayWith(const Words& words, const char* message,
                    std::initializer_list<std::string_view> parts) {
    return filledIn(say(words, message), parts);
}

std::string sayCount(const Words& words, const char* one, const char* many, long n,
                     std::initializer_list<std::string_view> parts) {
    if (words.catalog.empty()) {
        return filledIn(n == 1 ? one : many, parts);
    }
    return filledIn(translatedPlural(words.catalog, one, many, words.plural(n)), parts);
}
