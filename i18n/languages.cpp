/*
 * Maps a language token, a locale name, a preference list or the environment's settings to one row
 * of a fixed table. Locale names are first normalised to the table's spelling, then matched as
 * full name and as bare language. The environment lookup joins its variables into one
 * colon-separated list and hands that to the preference lookup. Rows live in one static vector, so
 * the returned pointers and references last as long as the program's statics.
 */
#include "i18n/languages.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

int oneOrMore(long n) {
    return n != 1 ? 1 : 0;
}

// Unlike oneOrMore, 0 takes the first form here, as 1 does.
int aboveOne(long n) {
    return n > 1 ? 1 : 0;
}

// The last two digits rule out the teens: 21 gives 0 and 22 gives 1, but 11 and 12 both give 2, as
// do 5 and 20.
int slavic(long n) {
    return n % 10 == 1 && n % 100 != 11                                    ? 0
           : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1
                                                                           : 2;
}

int onlyOne(long) {
    return 0;
}

constexpr const char* kTwoForms = "nplurals=2; plural=(n != 1);";

// The locale's language and country as gettext names them, "de_AT" of
// "de_AT.UTF-8@euro", of "de-at" as a browser writes it, or of "DE_at".
std::string languageAndCountry(const std::string& locale) {
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    // Must precede the search for '_', or "pt-BR" would have no country part and be lowercased
    // whole.
    std::replace(name.begin(), name.end(), '-', '_');
    const std::size_t country = name.find('_');
    for (std::size_t i = 0; i < name.size(); ++i) {
        // tolower and toupper are undefined for a negative char, hence the cast. With no '_',
        // country is npos and the whole name is lowercased, so "C" becomes "c".
        const auto c = static_cast<unsigned char>(name[i]);
        name[i] = static_cast<char>(i < country ? std::tolower(c) : std::toupper(c));
    }
    return name;
}

// The row that serves the locale entry, tried as ll_CC and then as ll.
const LanguageRow* rowServing(const std::string& entry) {
    const std::string full = languageAndCountry(entry);
    // The full name is tried against the whole table before the bare language: "zh_SG" matches as
    // it is, while "pt_PT" matches nothing and is then served as "pt" by the pt_BR row. An empty
    // entry matches no row.
    for (const std::string& tried : {full, full.substr(0, full.find('_'))}) {
        for (const LanguageRow& row : languageRows()) {
            for (const char* const* locale = row.locales; *locale != nullptr; ++locale) {
                if (tried == *locale) {
                    return &row;
                }
            }
        }
    }
    return nullptr;
}

bool set(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

const std::vector<LanguageRow>& languageRows() {
    // English must stay first, as callers take front() for the fallback. A row has room for three
    // locales and the closing nullptr, and its plural text and function must give the same form
    // for a count.
    static const std::vector<LanguageRow> rows{
        {"en", "English", {"en", nullptr}, kTwoForms, oneOrMore, '.'},
        {"de", "Deutsch", {"de", nullptr}, kTwoForms, oneOrMore, ','},
        {"es", "Español", {"es", nullptr}, kTwoForms, oneOrMore, ','},
        {"fr", "Français", {"fr", nullptr}, "nplurals=2; plural=(n > 1);", aboveOne, ','},
        {"pt_BR",
         "Português (Brasil)",
         {"pt_BR", "pt", nullptr},
         "nplurals=2; plural=(n > 1);",
         aboveOne,
         ','},
        {"el", "Ελληνικά", {"el", nullptr}, kTwoForms, oneOrMore, ','},
        {"ru",
         "Русский",
         {"ru", nullptr},
         "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
         "n%100>=20) ? 1 : 2);",
         slavic,
         ','},
        {"zh",
         "简体中文",
         {"zh_CN", "zh_SG", "zh", nullptr},
         "nplurals=1; plural=0;",
         onlyOne,
         '.'},
    };
    return rows;
}

const LanguageRow* languageOfToken(std::string_view token) {
    const std::vector<LanguageRow>& rows = languageRows();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [token](const LanguageRow& row) { return token == row.token; });
    return found == rows.end() ? nullptr : &*found;
}

// The exact token is tried first; other spellings, such as "PT-br", go through the normalised
// search.
const LanguageRow* languageOfLocale(std::string_view name) {
    if (const LanguageRow* row = languageOfToken(name)) {
        return row;
    }
    return name.empty() ? nullptr : rowServing(std::string(name));
}

std::vector<std::string> languageTokens() {
    const std::vector<LanguageRow>& rows = languageRows();
    std::vector<std::string> tokens(rows.size());
    std::transform(rows.begin(), rows.end(), tokens.begin(),
                   [](const LanguageRow& row) { return row.token; });
    return tokens;
}

const LanguageRow& languageOfEnvironment(const char* language, const char* lcAll,
                                         const char* lcMessages, const char* lang) {
    const LanguageRow& english = languageRows().front();
    // An empty variable counts as unset, so the next one is consulted.
    const char* locale = set(lcAll) ? lcAll : set(lcMessages) ? lcMessages : set(lang) ? lang : "";
    const std::string chosen = languageAndCountry(locale);
    if (chosen.empty() || chosen == "c" ||
        chosen == "posix") {  // as languageAndCountry writes them
        return english;       // as gettext, which then reads no LANGUAGE
    }
    // LANGUAGE "fr:de" with locale "el_GR.UTF-8" gives "fr:de:el_GR.UTF-8", so the locale is tried
    // last.
    return languageOfPreferences((set(language) ? std::string(language) + ":" : "") + locale);
}

const LanguageRow& languageOfPreferences(const std::string& list) {
    std::size_t from = 0;
    // With "de_DE:de", from goes 0, 6, 9 and the loop ends past size 8. An empty list still makes
    // one pass, which finds no row.
    while (from <= list.size()) {
        const std::size_t to = std::min(list.find(':', from), list.size());
        if (const LanguageRow* row = rowServing(list.substr(from, to - from))) {
            return *row;
        }
        from = to + 1;
    }
    return languageRows().front();
}

std::string languageTag(const std::string& token) {
    std::string tag = token;
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}
