// The catalogs built into the programs and the pages: made from po/ at build
// time by cmake/embed_catalogs.py, so that nothing is opened at run time.
//
// They are built in as their strings alone, each NUL-ended as a compiled
// catalog has it: every original once, and each language's translations in
// the originals' order, "" (a plural's forms each "") where it has none. A
// compiled catalog's two tables, 16 bytes of offsets a message, would be a
// quarter of the catalogs' compressed size in the pages, and the same
// originals seven times over most of the rest; wordsOf (words.h) rebuilds
// each language's catalog from these strings the first time it is asked.
#pragma once

#include <span>
#include <string_view>

struct BuiltInLanguage {
    const char* token;              // of languages.h
    std::string_view translations;  // a plural's as its forms, each NUL-ended
    int forms;                      // of each plural's translation
};

struct BuiltInCatalogs {
    std::string_view originals;    // sorted by their bytes; a plural's as singular, NUL, plural
    std::span<const int> plurals;  // the plurals' places among the originals, ascending
    std::span<const BuiltInLanguage> languages;
};

const BuiltInCatalogs& builtInCatalogs();
