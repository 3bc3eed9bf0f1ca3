// Words with parts and counts, and what the layers below say, in the
// built-in catalogs' languages: the parts in a translation's own order, the
// plural forms, the formula language's and the link's messages translated,
// and English as the program has always written it.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "analysis/samples.h"
#include "i18n/words.h"
#include "show/start.h"
#include "show/told.h"
#include "starts/state_link.h"

namespace {

TEST(WordsTest, PartsAreFilledInTheFormatsOrder) {
    for (const auto& [format, filled] :
         {std::tuple{"%s of %s", "3 of 9"}, std::tuple{"%2$s, then %1$s", "9, then 3"},
          std::tuple{"100%% at %s", "100% at 3"}, std::tuple{"%s, %s and %s", "3, 9 and %s"},
          std::tuple{"%d stays", "%d stays"}, std::tuple{"ends in %", "ends in %"}}) {
        EXPECT_EQ(filledIn(format, {"3", "9"}), filled) << format;
    }
}

TEST(WordsTest, CountsTakeTheirLanguagesForms) {
    for (const auto& [token, n, said] :
         {std::tuple{"en", 1L, "1 term"}, std::tuple{"en", 2L, "2 terms"},
          std::tuple{"ru", 1L, "1 член"}, std::tuple{"ru", 3L, "3 члена"},
          std::tuple{"ru", 11L, "11 членов"}, std::tuple{"ru", 21L, "21 член"},
          std::tuple{"fr", 0L, "0 terme"}, std::tuple{"zh", 5L, "5 项"}}) {
        EXPECT_EQ(sayCount(wordsOf(token), "%s term", "%s terms", n, {std::to_string(n)}), said)
            << token << " " << n;
    }
    EXPECT_EQ(orList(Words{}, {"full", "sine", "cosine"}), "full, sine or cosine");
    EXPECT_EQ(andList(wordsOf("de"), {"a", "b", "c"}), "a, b und c");
    EXPECT_EQ(orList(wordsOf("de"), {"a"}), "a");
}

// The formula language's messages, in English its own and in another
// language their translation, the user's text and columns kept.
TEST(WordsTest, TheFormulaLanguagesMessagesAreTold) {
    Expression expression;
    ExpressionError error;
    ASSERT_FALSE(compileTargetOn("sin(|t|", Interval{}, expression, error));
    EXPECT_EQ(describeTargetError(error), "column 5: unexpected '|': write abs(t) for |t|");
    EXPECT_EQ(told(wordsOf("de"), describedTargetError(error)),
              "Spalte 5: unerwartetes „|“: schreiben Sie abs(t) für |t|");
    ASSERT_FALSE(compileTargetOn("1/t", Interval{}, expression, error));
    EXPECT_EQ(told(wordsOf("fr"), describedTargetError(error)), "f(t) n'est pas finie en t = 0");
    SamplesError samples;
    Samples read;
    ASSERT_FALSE(parseSamples("t,f\n0,1\n0,2\n", -1.0, 1.0, read, samples));
    EXPECT_EQ(told(wordsOf("es"), describedSamplesError(samples)),
              "línea 3: t = 0 no supera el t anterior, 0");
}

TEST(WordsTest, ALinksProblemsAreToldInTheLanguageInForce) {
    ExplorerStart start;
    start.shown.language = "fr";
    std::string error;
    EXPECT_FALSE(parseStateLink("n=0&s=half", start, error));
    EXPECT_EQ(error,
              "lien : n=0 n'est pas un nombre entier de 1 à 99; s=half n'est pas full, sine ou "
              "cosine");
    EXPECT_EQ(start.shown.language, "fr");
    EXPECT_FALSE(parseStateLink("l=de&q=1", start, error));
    EXPECT_EQ(start.shown.language, "de") << "the link's own language holds";
}

}  // namespace
