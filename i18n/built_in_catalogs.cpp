#include "i18n/built_in_catalogs.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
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
    // Each language's made at its first call, once whichever thread calls,
    // and never changed: a page that speaks one language makes no other's.
    constexpr std::size_t kMostLanguages = 16;
    static std::once_flag made[kMostLanguages];
    static std::string compiled[kMostLanguages];
    const BuiltInCatalogs& catalogs = builtInCatalogs();
    const std::span<const BuiltInLanguage> languages = catalogs.languages;
    for (std::size_t i = 0; i < languages.size() && i < kMostLanguages; ++i) {
        if (token == languages[i].token) {
            std::call_once(made[i],
                           [&] { compiled[i] = compiledLanguage(catalogs, languages[i]); });
            const LanguageRow* row = languageOfToken(token);
            return {compiled[i], row->plural, row->decimalPoint};
        }
    }
    return {};
}
