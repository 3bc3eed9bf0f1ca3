// This folder's words that a person reads: marked for xgettext
// (po/make-template) as saidAbove("..."), and said in the reader's language
// by the layers above, which have the catalogs (i18n/words.h); analysis/
// itself stays free of them and gives its own text in English.
//
// A message with parts (an error's, "the number %s is too large") is a Said:
// its format, of %s and %% only, and the parts, which are no words to
// translate (a number, a name, the user's own text). A message that is
// several, "line 3: column 5: ')' without its '('", is a Saying of each in turn.
#pragma once

#include <string>
#include <vector>

constexpr const char* saidAbove(const char* message) {
    return message;
}

struct Said {
    const char* format = "";
    std::vector<std::string> parts = {};
};
using Saying = std::vector<Said>;

// The English: each format's %s filled in from its parts in turn, %% as %.
std::string saidText(const Said& said);
// A Saying's pieces in order; one whose format has a %s more than its parts
// holds what follows it there ("line %s: %s"), as its language orders them.
std::string saidText(const Saying& saying);

// The %s places of a format, "%%" not among them.
std::size_t placesOf(const char* format);

// A Saying put together with tell, which words one piece: from the end, a
// piece with a %s more than its parts filled with what follows it, the
// others followed by it. saidText's English and told's language share it.
template <typename Tell>
std::string joinedSaying(const Saying& saying, Tell tell) {
    std::string text;
    for (auto said = saying.rbegin(); said != saying.rend(); ++said) {
        if (placesOf(said->format) == said->parts.size() + 1) {
            Said whole = *said;
            whole.parts.push_back(text);
            text = tell(whole);
        } else {
            text = tell(*said) + text;
        }
    }
    return text;
}
