#include "i18n/built_in_catalogs.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "i18n/catalog.h"
#include "i18n/languages.h"
#include "i18n/words.h"

namespace {

// The next count NUL-ended strings of text from at, as one string with the
// NULs between them; at moves past the last NUL.
std::string_view nextStrings(std::string_view text, std::size_t& at, int count) {
    const std::size_t start = at;
    for (int i = 0; i < count; ++i) {
        at = text.find('\0', at) + 1;
    }
    return text.substr(start, at - 1 - start);
}

// A language's catalog, as msgfmt compiled it: the messages it translates.
std::string compiledLanguage(const BuiltInCatalogs& catalogs, const BuiltInLanguage& language) {
    std::vector<CatalogMessage> messages;
    std::size_t original = 0;
    std::size_t translation = 0;
    auto plural = catalogs.plurals.begin();
    for (int i = 0; original < catalogs.originals.size(); ++i) {
        const bool isPlural = plural != catalogs.plurals.end() && *plural == i;
        plural += isPlural ? 1 : 0;
        const CatalogMessage message{
            nextStrings(catalogs.originals, original, isPlural ? 2 : 1),
            nextStrings(language.translations, translation, isPlural ? language.forms : 1)};
        if (message.translation.find_first_not_of('\0') != std::string_view::npos) {
            messages.push_back(message);
        }
    }
    return compiledCatalog(messages);
}

}  // namespace

Words wordsOf(std::string_view token) {
    // Made at the first call, by one thread (a static's start), and never changed.
    static const std::vector<std::string> compiled = [] {
        const BuiltInCatalogs& catalogs = builtInCatalogs();
        std::vector<std::string> all(catalogs.languages.size());
        std::transform(catalogs.languages.begin(), catalogs.languages.end(), all.begin(),
                       [&catalogs](const BuiltInLanguage& language) {
                           return compiledLanguage(catalogs, language);
                       });
        return all;
    }();
    const std::span<const BuiltInLanguage> languages = builtInCatalogs().languages;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (token == languages[i].token) {
            const LanguageRow* row = languageOfToken(token);
            return {compiled[i], row->plural, row->decimalPoint};
        }
    }
    return {};
}
