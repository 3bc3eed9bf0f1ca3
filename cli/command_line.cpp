/*
 * Reads a program's arguments in two stages. openingOf first decides whether the line just asks
 * for help or the version; for such a line only --language is read. Any other line goes through
 * readOptions, which sorts it into values and operands by the program's table, and then through
 * readLanguageOption. The language passed in is the one messages use until --language replaces it,
 * so it must be set before readCommandLine is called. The rest builds the usage texts and prints
 * the opening.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/terminal_text.h"
#include "cli/version.h"
#include "i18n/languages.h"
#include "raster/text_layout.h"

// The pointer leads into the map, so it holds as long as that entry does; a flag gives a pointer
// to an empty string, not nullptr.
const std::string* GivenOptions::value(const char* name) const {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

int GivenOptions::count(const std::vector<const char*>& names) const {
    return static_cast<int>(
        std::count_if(names.begin(), names.end(), [this](const char* name) { return has(name); }));
}

// Sets aside the first --language with its value and remembers one other argument; a second one
// means a run. "--help --language de" is help, "--language de" alone is a run, and in "--language
// --help" the latter is the language's value.
Opening openingOf(int argc, const char* const* argv) {
    // One --language L may come with the opening, before or after it.
    bool withLanguage = false;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc && !withLanguage) {
            withLanguage = true;
            ++i;
        } else if (only.empty()) {
            only = argv[i];
        } else {
            return Opening::run;
        }
    }
    return only == "--help" || only == "-h" ? Opening::help
           : only == "--version"            ? Opening::version
                                            : Opening::run;
}

bool readOpeningLanguage(int argc, const char* const* argv, std::string& language,
                         std::string& error) {
    GivenOptions given;
    // Stops one short of the end so that argv[i + 1] is an argument. The value goes through a
    // GivenOptions so that readLanguageOption does the checking for both kinds of line.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--language") == 0) {
            given.values["--language"] = argv[i + 1];
        }
    }
    return readLanguageOption(given, language, error);
}

bool readOptions(int argc, const char* const* argv, const std::vector<OptionRow>& table,
                 bool takesOperands, GivenOptions& given, std::string& error, const Words& words) {
    given = GivenOptions{};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The whole argument must equal a name in the table, so "--terms=5" is not taken as
        // --terms.
        const auto row = std::find_if(table.begin(), table.end(),
                                      [&arg](const OptionRow& each) { return arg == each.name; });
        if (row == table.end()) {
            // A lone "-" is one character long and so counts as an operand.
            if (arg.size() > 1 && arg[0] == '-') {
                error = sayWith(words, "unknown option %s", {arg});
                return false;
            }
            if (!takesOperands) {
                error = sayWith(words, "unexpected argument %s", {arg});
                return false;
            }
            given.operands.push_back(arg);
            continue;
        }
        if (given.has(row->name)) {
            error = sayWith(words, "%s is given twice", {arg});
            return false;
        }
        // Checked before ++i below, which would otherwise step past the last argument.
        if (row->takesValue && i + 1 == argc) {
            error = sayWith(words, "%s needs a value", {arg});
            return false;
        }
        // The next argument is taken as it is, even with a leading '-': "--interval -1,1" gives
        // the value "-1,1". ++i keeps it from being read again as an option.
        given.values[arg] = row->takesValue ? argv[++i] : "";
    }
    return true;
}

std::string usageText(const Words& words, const char* lines) {
    // TRANSLATORS: before the first command line of a program's synopsis;
    // the others are set as far in as it is wide.
    const std::string lead = say(words, "usage: ");
    const std::string indent(static_cast<std::size_t>(cellsOfText(lead.c_str())), ' ');
    std::string text;
    for (const char* line = lines; *line != '\0';) {
        const char* end = std::strchr(line, '\n');
        // The newline counts as part of its line, so line += length lands on the start of the
        // next. A last line without one is taken up to the closing zero.
        const std::size_t length = end == nullptr ? std::strlen(line) : end - line + 1;
        text += (text.empty() ? lead : indent) + std::string(line, length);
        line += length;
    }
    return text;
}

std::string usageAfterError(const Words& words, const char* program, const char* lines, int argc) {
    if (argc <= 1) {
        return wrappedToColumns(usageText(words, lines));
    }
    return sayWith(words, "Try '%s --help' for more.", {program}) + "\n";
}

void printOpening(Opening opening, const ProgramWords& program) {
    if (opening == Opening::help) {
        std::fputs(wrappedToColumns(program.synopsis + program.details).c_str(), stdout);
    } else if (opening == Opening::version) {
        std::printf("%s %s\n", program.name.c_str(), kVersion);
    }
}

bool readLanguageOption(const GivenOptions& given, std::string& language, std::string& error) {
    const std::string* token = given.value("--language");
    if (token == nullptr) {
        return true;
    }
    // The row's own token is stored, not the text as typed, so language stays a token that wordsOf
    // can be asked for.
    const LanguageRow* row = languageOfLocale(*token);
    if (row == nullptr) {
        // Said in the language in force before it, the environment's.
        error = sayWith(wordsOf(language), "%s: not one of %s",
                        {"--language " + *token, andList(wordsOf(language), languageTokens())});
        return false;
    }
    language = row->token;
    return true;
}

std::string environmentLanguage() {
    return languageOfEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                 std::getenv("LC_MESSAGES"), std::getenv("LANG"))
        .token;
}

bool readCommandLine(int argc, const char* const* argv, const std::vector<OptionRow>& table,
                     bool takesOperands, Opening& opening, std::string& language,
                     GivenOptions& given, std::string& error) {
    opening = openingOf(argc, argv);
    if (opening != Opening::run) {
        return readOpeningLanguage(argc, argv, language, error);
    }
    // The order matters: the options' errors are said in the language in force before --language,
    // and && keeps a later error from replacing the first.
    return readOptions(argc, argv, table, takesOperands, given, error, wordsOf(language)) &&
           readLanguageOption(given, language, error);
}
