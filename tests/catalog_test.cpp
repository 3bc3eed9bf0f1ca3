// The catalogs' reader against a catalog that msgfmt compiled
// (tests/fixtures/catalog-de.po): plain messages, a context, plural forms,
// UTF-8, what is not translated, and bytes that are no catalog; and the
// languages' table: each plural rule as its header writes it, and the
// language chosen as gettext reads the environment.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "i18n/catalog.h"
#include "i18n/languages.h"
#include "i18n/words.h"
#include "show/captions.h"

namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string fixture(const char* name) {
    return fileBytes(std::string(FIXTURE_DIR) + "/" + name);
}

TEST(CatalogTest, MessagesAsMsgfmtCompiledThem) {
    const std::string catalog = fixture("catalog-de.mo");
    ASSERT_TRUE(catalogValid(catalog));
    EXPECT_EQ(translated(catalog, "Fourier series"), "Fourier-Reihe");
    EXPECT_EQ(translated(catalog, "Gibbs phenomenon"), "Gibbs-Phänomen");
    EXPECT_EQ(translated(catalog, "Play"), "Spielen");
    EXPECT_EQ(translated(catalog, "button\x04Play"), "Abspielen");
    EXPECT_EQ(translated(catalog, "not translated yet"), "not translated yet");
    EXPECT_EQ(translated(catalog, "no such message"), "no such message");
    EXPECT_EQ(translatedPlural(catalog, "%d term", "%d terms", 0), "%d Term");
    EXPECT_EQ(translatedPlural(catalog, "%d term", "%d terms", 1), "%d Terme");
    EXPECT_EQ(translatedPlural(catalog, "%d circle", "%d circles", 1), "%d circles");
    EXPECT_NE(catalogHeader(catalog).find("Language: de\n"), std::string_view::npos);
    // Bytes that are not a catalog, or one cut short, are refused whole.
    for (const std::string& bad : {std::string(), std::string("not a catalog at all, not at all"),
                                   catalog.substr(0, 40), catalog.substr(0, catalog.size() - 1)}) {
        EXPECT_FALSE(catalogValid(bad)) << bad.size() << " bytes";
    }
}

TEST(CatalogTest, EachPluralRuleIsTheOneItsHeaderWrites) {
    // n, and the form each rule gives it, row by row.
    const struct {
        const char* token;
        int forms[8];
    } cases[] = {
        {"en", {1, 0, 1, 1, 1, 1, 1, 1}},
        {"fr", {0, 0, 1, 1, 1, 1, 1, 1}},
        {"ru", {2, 0, 1, 1, 2, 2, 0, 1}},
        {"zh", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    const long ns[8] = {0, 1, 2, 4, 5, 11, 21, 22};
    for (const auto& c : cases) {
        const LanguageRow* row = languageOfToken(c.token);
        ASSERT_NE(row, nullptr) << c.token;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(row->plural(ns[i]), c.forms[i]) << c.token << " n = " << ns[i];
        }
    }
    EXPECT_EQ(languageOfToken("xx"), nullptr);
    EXPECT_EQ(andList(wordsOf("en"), languageTokens()), "en, de, es, fr, pt_BR, el, ru and zh");
    // A browser's list, best first: the first that a row serves.
    EXPECT_STREQ(languageOfPreferences("sv_SE:fr_CA:de").token, "fr");
    EXPECT_STREQ(languageOfPreferences("").token, "en");
    EXPECT_STREQ(languageOfPreferences("ja:ko").token, "en");
    EXPECT_STREQ(languageRows().front().token, "en") << "English first: the program's own words";
}

// A locale's name as gettext and browsers write it, resolved as gettext
// resolves it: --language, LANGUAGE and a link's l= all take these.
TEST(CatalogTest, LocaleNamesAreTheirLanguages) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "de"},          {"de_DE.UTF-8", "de"}, {"de-AT", "de"},         {"DE", "de"},
        {"pt_BR", "pt_BR"},    {"pt-BR", "pt_BR"},    {"pt-br", "pt_BR"},      {"pt_PT", "pt_BR"},
        {"zh_CN", "zh"},       {"zh-Hans", "zh"},     {"ZH_cn.gb18030", "zh"}, {"fr_CA@euro", "fr"},
        {"el_GR.UTF-8", "el"}, {"ru-RU", "ru"},       {"xx", nullptr},         {"", nullptr},
        {"C", nullptr},        {"_DE", nullptr},
    };
    for (const auto& [name, token] : cases) {
        const LanguageRow* row = languageOfLocale(name);
        if (token == nullptr) {
            EXPECT_EQ(row, nullptr) << name;
        } else {
            ASSERT_NE(row, nullptr) << name;
            EXPECT_STREQ(row->token, token) << name;
        }
    }
    EXPECT_STREQ(languageOfPreferences("pt-BR:en").token, "pt_BR") << "a browser's list";
}

// A catalog compiled here reads back as msgfmt's: a plural's forms, a
// context, UTF-8, and what it leaves out.
TEST(CatalogTest, ACatalogCompiledHere) {
    using namespace std::string_view_literals;
    const CatalogMessage messages[] = {
        {"", "Language: ru\n"},
        {"%s circle\0%s circles"sv, "%s круг\0%s круга\0%s кругов"sv},
        {"Play", "Спуск"},
        {"button\x04Play", "Играть"},
    };
    const std::string catalog = compiledCatalog(messages);
    ASSERT_TRUE(catalogValid(catalog));
    EXPECT_EQ(catalogHeader(catalog), "Language: ru\n");
    EXPECT_EQ(translatedPlural(catalog, "%s circle", "%s circles", 2), "%s кругов");
    EXPECT_EQ(translated(catalog, "button\x04Play"), "Играть");
    EXPECT_EQ(translated(catalog, "Pause"), "Pause");
    EXPECT_TRUE(catalogValid(compiledCatalog({})));
}

// Each language but English has its catalog built in, whole, of its own
// language and with its row's plural rule, the very bytes that msgfmt
// compiled; English has none and says the program's own words.
TEST(CatalogTest, EveryLanguageHasItsCatalogBuiltIn) {
    for (const LanguageRow& row : languageRows()) {
        const Words words = wordsOf(row.token);
        if (row.token == std::string("en")) {
            EXPECT_TRUE(words.catalog.empty());
            continue;
        }
        ASSERT_TRUE(catalogValid(words.catalog)) << row.token;
        EXPECT_TRUE(words.catalog == fileBytes(std::string(CATALOG_DIR) + "/" + row.token + ".mo"))
            << row.token << ": not as msgfmt compiled it";
        const std::string_view header = catalogHeader(words.catalog);
        EXPECT_NE(header.find(std::string("Language: ") + row.token + "\n"), std::string::npos)
            << row.token;
        EXPECT_NE(header.find(std::string("Plural-Forms: ") + row.pluralForms + "\n"),
                  std::string::npos)
            << row.token;
        EXPECT_NE(say(words, "Number of Fourier Terms = "), "Number of Fourier Terms = ")
            << row.token;
    }
    EXPECT_EQ(say(wordsOf("en"), "Step Function"), "Step Function");
    EXPECT_EQ(say(wordsOf("de"), "Step Function"), "Sprungfunktion");
    EXPECT_EQ(say(wordsOf("zh"), "no such words"), "no such words");
}

TEST(CatalogTest, TheLanguageTheEnvironmentAsksFor) {
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* chosen;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {"de", nullptr, nullptr, "C", "en"},  // gettext reads no LANGUAGE in the C locale
        {"de", nullptr, nullptr, nullptr, "en"},
        {"fr:de", nullptr, nullptr, "en_US.UTF-8", "fr"},
        {"sv:pt_BR", nullptr, nullptr, "en_GB", "pt_BR"},
        {"", "ru_RU.UTF-8", "de_DE", "es_ES", "ru"},
        {nullptr, "", "el_GR.UTF-8", "es_ES", "el"},
        {nullptr, nullptr, nullptr, "pt_PT.UTF-8", "pt_BR"},
        {nullptr, nullptr, nullptr, "zh_CN.UTF-8", "zh"},
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", "zh"},  // as zh_TW, then as zh
        {nullptr, nullptr, nullptr, "de_AT.UTF-8@euro", "de"},
        {"xx::", nullptr, nullptr, "ja_JP.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "POSIX", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(languageOfEnvironment(c.language, c.lcAll, c.lcMessages, c.lang).token,
                     c.chosen)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace

// Numbers a person reads in each language's way: its decimal point and its
// space before %, in the measures line; files and links keep the point.
TEST(CatalogTest, NumbersAreWrittenAsEachLanguageWritesThem) {
    Measures measures;
    measures.jump = true;
    measures.overshootPercent = 8.949;
    measures.overshootAt = 0.94;
    measures.l2Error = 0.354;
    measures.energyPercent = 97.5;
    const std::pair<const char*, const char*> cases[] = {
        {"en", "overshoot 8.95% at t = 0.94   L2 error 0.354   energy 97.5%"},
        {"de", "Überschwingen 8,95 % bei t = 0,94   L2-Fehler 0,354   Energie 97,5 %"},
        {"fr", "dépassement 8,95 % en t = 0,94   erreur L2 0,354   énergie 97,5 %"},
        {"pt_BR", "sobressinal 8,95% em t = 0,94   erro L2 0,354   energia 97,5%"},
        {"zh", "过冲 8.95% 于 t = 0.94   L2 误差 0.354   能量 97.5%"},
    };
    for (const auto& [language, line] : cases) {
        EXPECT_EQ(measuresLine(wordsOf(language), measures), line) << language;
    }
    for (const LanguageRow& row : languageRows()) {
        const std::string said = numberSaid(wordsOf(row.token), "%.3g", -0.125);
        EXPECT_EQ(said, std::string("-0") + row.decimalPoint + "125") << row.token;
    }
}
