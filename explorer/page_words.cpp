/*
 * Builds the lists of words and languages that the page is given. pageWords walks one constant
 * table and says each text in the language of the words passed in; pageLanguageChoice does the
 * same walk over the language rows, taking names as they stand. Both keep their table's order.
 */
#include "explorer/page_words.h"

#include <algorithm>
#include <iterator>

#include "i18n/languages.h"

namespace {

struct PageWordRow {
    const char* place;
    const char* text;
};

// The table is built at compile time, before a language is chosen, so toSay leaves the texts
// untranslated; say looks them up on each call of pageWords. The place strings are passed on as
// they are and must not be translated.
constexpr PageWordRow kPageWords[] = {
    {"title", toSay("Fourier series explorer")},
    {"heading", toSay("Fourier series explorer")},
    // TRANSLATORS: the arrows are the keys: Left and Right, Up and Down.
    {"keys-hint", toSay("\u2190/\u2192 terms, \u2191/\u2193 function, H help")},
    {"taps-hint", toSay("tap \u2212 and + for terms, Next for the function, Help")},
    {"help-box", toSay("Help")},
    {"copy-latex", toSay("Copy LaTeX")},
    // TRANSLATORS: the name of the box that holds the partial sum written out.
    {"sum-box", toSay("The sum written out")},
    {"function-group", toSay("Function")},
    {"load-samples", toSay("Load samples")},
    {"load-svg", toSay("Load SVG")},
    {"apply", toSay("Apply")},
    {"terms-group", toSay("Terms")},
    {"terms-slider", toSay("Terms")},
    {"lesson", toSay("Lesson")},
    {"open-lesson", toSay("Open lesson")},
    {"interval-group", toSay("Interval and panel width")},
    {"interval-start", toSay("The interval's start, A")},
    {"interval-end", toSay("The interval's end, B")},
    {"view-group", toSay("View")},
    {"copy-link", toSay("Copy link")},
    {"copied", toSay("Copied")},
    {"language", toSay("Language")},
    {"ended", toSay("The explorer has closed.")},
    {"replay", toSay("Open it again")},
};

}  // namespace

std::vector<PageWord> pageWords(const Words& words) {
    // transform writes over existing elements, so the vector has its full size first.
    std::vector<PageWord> said(std::size(kPageWords));
    std::transform(std::begin(kPageWords), std::end(kPageWords), said.begin(),
                   [&words](const PageWordRow& row) {
                       return PageWord{row.place, say(words, row.text)};
                   });
    return said;
}

std::vector<PageLanguage> pageLanguageChoice() {
    const std::vector<LanguageRow>& rows = languageRows();
    std::vector<PageLanguage> choice(rows.size());
    std::transform(rows.begin(), rows.end(), choice.begin(), [](const LanguageRow& row) {
        return PageLanguage{row.token, row.ownName};
    });
    return choice;
}
