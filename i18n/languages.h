// The languages the programs speak, a row each: the token that a command
// line and a link name it by, its own name for the Language control, the
// locales it serves, and its plural rule, as its catalog's Plural-Forms
// header writes it and as a function of n. English, the first row, is the
// program's own words, with no catalog.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct LanguageRow {
    const char* token;        // "de", as --language and a link give it
    const char* ownName;      // "Deutsch"
    const char* locales[4];   // "ll_CC" or "ll" that it serves, in order; nullptr ends them
    const char* pluralForms;  // as its catalog's header has it
    int (*plural)(long n);    // the form of n, 0 for the first
    char decimalPoint;        // as a number a person reads is written: '.' or ','
};

const std::vector<LanguageRow>& languageRows();

// The row whose token is token, or nullptr.
const LanguageRow* languageOfToken(std::string_view token);

// The row that a locale's name asks for, as gettext resolves it: a token
// itself, or "de_DE.UTF-8", "pt-BR", "ZH_cn" as ll_CC and then as ll, in any
// case; nullptr where no row serves it.
const LanguageRow* languageOfLocale(std::string_view name);

// The tokens of every language, for a message that lists them (words.h's
// andList: "en, de, es, fr, pt_BR, el, ru and zh").
std::vector<std::string> languageTokens();

// A token as a page's lang (BCP 47) names the language: "pt_BR" as "pt-BR".
std::string languageTag(const std::string& token);

// The first language of the list ("de_DE:de:en", as a browser's or
// LANGUAGE's) that a row serves, each entry tried as ll_CC and then as ll;
// English where none is.
const LanguageRow& languageOfPreferences(const std::string& list);

// The language the environment asks for, as gettext reads it: the locale
// is LC_ALL, else LC_MESSAGES, else LANG (each only where set and not
// empty); where it is none, C or POSIX, English. Otherwise each entry of
// LANGUAGE's colon-separated list in turn, then the locale itself, is
// offered: "de_AT.UTF-8@euro" as de_AT, then as de; the first that a row
// serves is the language, and English where none is. nullptr stands for
// a variable not set.
const LanguageRow& languageOfEnvironment(const char* language, const char* lcAll,
                                         const char* lcMessages, const char* lang);
