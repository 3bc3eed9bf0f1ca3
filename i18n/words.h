// The words of one language: its compiled catalog (catalog.h), empty for
// English, the program's own. Every word a person reads goes through say,
// written at the place it is used, as say(words, "Number of Fourier Terms =
// "), so that xgettext finds it (po/fourier-demo.pot); a token that a link,
// a lesson or a command line reads does not.
#pragma once

#include <string>
#include <string_view>

struct Words {
    std::string_view catalog;  // "" for English
};

// The message in the words' language: its translation, or itself.
std::string say(const Words& words, const char* message);

// The words of the language of a token of languages.h, as the programs have
// them built in (catalogs.cpp, made at build time); English's for a token
// with no catalog.
Words wordsOf(std::string_view token);
