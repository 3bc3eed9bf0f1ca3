// A program's command line read against its table of options, and the
// opening both programs share: "--help" (or "-h") alone prints the synopsis
// and the details, "--version" alone the program's name and version. Each
// option is given at most once, one that takes a value with it; anything not
// starting with '-' is an operand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "i18n/words.h"

struct OptionRow {
    const char* name;  // "--terms"
    bool takesValue;   // else a flag
};

struct GivenOptions {
    std::map<std::string, std::string> values;  // of each option given; "" for a flag
    std::vector<std::string> operands;
    bool has(const char* name) const { return values.count(name) != 0; }
    // Its value, or nullptr where the option is not given.
    const std::string* value(const char* name) const;
    // How many of the names are given.
    int count(const std::vector<const char*>& names) const;
};

enum class Opening { help, version, run };

// help or version where the line is --help (or -h) or --version alone, or
// with one --language L; run for any other line.
Opening openingOf(int argc, const char* const* argv);

// The language of an opening's --language L, where it has one; false, with
// readLanguageOption's error, where L is no language's token.
bool readOpeningLanguage(int argc, const char* const* argv, std::string& language,
                         std::string& error);

// False, with "unknown option --x", "--terms is given twice", "--terms needs
// a value" or, where the program takes no operands, "unexpected argument X".
bool readOptions(int argc, const char* const* argv, const std::vector<OptionRow>& table,
                 bool takesOperands, GivenOptions& given, std::string& error,
                 const Words& words = Words{});

// --language's token into language, where it is given and one of
// languages.h; false with "--language xx: not one of en, de, ... and zh".
// language is left as it is where the option is not given.
bool readLanguageOption(const GivenOptions& given, std::string& language, std::string& error);

// A program's whole line: its opening, and for a run its options read
// against table, their messages in language, the caller's, which becomes
// --language's where that is given. False with the first error.
bool readCommandLine(int argc, const char* const* argv, const std::vector<OptionRow>& table,
                     bool takesOperands, Opening& opening, std::string& language,
                     GivenOptions& given, std::string& error);

// The token of the language the environment asks for (languages.h's
// languageOfEnvironment, of LANGUAGE, LC_ALL, LC_MESSAGES and LANG).
std::string environmentLanguage();

// A program's synopsis, lines (ended by a newline each) of the command lines
// it takes: the first after "usage: " in the words' language, the others set
// as far in as that is wide.
std::string usageText(const Words& words, const char* lines);

// What follows a refused command line on standard error: the whole usage
// where nothing was given, else one line that says where it is, so that the
// error stays in sight.
std::string usageAfterError(const Words& words, const char* program, const char* lines, int argc);

// What a program's help and its version print, on standard output: its
// synopsis (usageText's) and its details.
struct ProgramWords {
    std::string name;
    std::string synopsis;
    std::string details;
};
void printOpening(Opening opening, const ProgramWords& program);
