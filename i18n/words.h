// The words of one language: its compiled catalog (catalog.h), empty for
// English, the program's own. Every word a person reads goes through say,
// written at the place it is used, as say(words, "Number of Fourier Terms =
// "), so that xgettext finds it (po/fourier-demo.pot); a token that a link,
// a lesson or a command line reads does not. A table's words are written as
// toSay("...") where the table is, and said where they are used.
//
// A message with parts is a C format of %s only, "h = %s is too coarse", so
// that msgfmt --check holds each translation to its parts; a translation
// may take them in its own order as %2$s, %1$s. Numbers are written into
// the parts by the caller, with the decimal point that the formula
// language reads, in every language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct Words {
    std::string_view catalog;         // "" for English
    int (*plural)(long n) = nullptr;  // the form of n (languages.h); nullptr for English's
    char decimalPoint = '.';          // the language's, in a number a person reads
};

// A number as a person reads it in the words' language: printf's format of
// value, its decimal point the language's ("9,04" in German). Files, links
// and formulas keep the point and do not use this.
std::string numberSaid(const Words& words, const char* format, double value);

// The message in the words' language: its translation, or itself.
std::string say(const Words& words, const char* message);

// A message of a table (say's), for xgettext to find where the table is.
constexpr const char* toSay(const char* message) {
    return message;
}

// The message with its %s (or %N$s) parts filled in, in the words' language.
std::string sayWith(const Words& words, const char* message,
                    std::initializer_list<std::string_view> parts);

// The message of a count n: one for n == 1 in English, else many, or the
// translation's form for n; its parts filled in as sayWith's.
std::string sayCount(const Words& words, const char* one, const char* many, long n,
                     std::initializer_list<std::string_view> parts);

// A format's %s and %N$s filled in from parts, %% as %; a part it names
// that there is not is left as it stands.
std::string filledIn(std::string_view format, std::initializer_list<std::string_view> parts);
std::string filledIn(std::string_view format, const std::vector<std::string>& parts);

// Tokens that a message lists, as the words' language writes the list:
// "full, sine or cosine", "en, de and zh" in English.
std::string orList(const Words& words, const std::vector<std::string>& tokens);
std::string andList(const Words& words, const std::vector<std::string>& tokens);

// The words of the language of a token of languages.h, as the programs have
// them built in (built_in_catalogs.h); English's for a token with no catalog.
Words wordsOf(std::string_view token);
