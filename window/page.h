// What a page around the picture keeps beside it, where there is one. In the
// browser (web/web_page_state.cpp) that is the page's URL fragment, so that a
// link carries the state, and its formula field. The desktop has no page:
// there (no_page.cpp) linkedState gives "" and the others do nothing; the
// headless backend keeps what it is shown, for tests (headless.h).
//
// Like window.h, each build links one implementation.
#pragma once

#include <string>
#include <vector>

// The state the page was opened with: its URL fragment without the '#', or "".
std::string linkedState();

// The languages the page's browser asks for, best first, apart by ':' with
// '_' for '-' ("de_DE:de:en", navigator.languages); "" without a page.
std::string pageLanguages();

// Makes state the page's fragment, replacing the current history entry rather
// than adding one.
void showLinkedState(const std::string& state);

// Shows formula in the page's field, and error beside it ("" for none), as text.
void showFormula(const std::string& formula, const std::string& error);

// Puts the keyboard's focus in the page's formula field, its text selected:
// on a page, F's one place to type a formula.
void focusFormulaField();

// Shows the interval "A,B" in the page's fields, and error beside them ("" for
// none), as text.
void showInterval(const std::string& interval, const std::string& error);

// Whether the picture has a page around it, with a button for each key: in
// the browser. A page has nothing to quit to.
bool hasPage();

// A button of the page's: the place the page keeps for it (its
// data-command), the key it presses (keys.h), its text, its accessible name
// where the text says less ("" for the text), and whether it is a switch,
// shown pressed while its key is in PageControls' pressedKeys.
struct PageButton {
    std::string place;
    int key = 0;
    std::string text;
    std::string name;
    bool toggles = false;
    bool operator==(const PageButton&) const = default;
};

// Puts the buttons in their places, before the controls are first shown,
// and again in a language chosen.
void showButtons(const std::vector<PageButton>& buttons);

// A word of the page's own, around the picture: the place the page keeps
// for it (the data-word of an element whose text it is, or the
// data-name-word of one whose accessible name it is), and its text.
struct PageWord {
    std::string place;
    std::string text;
    bool operator==(const PageWord&) const = default;
};

// Puts the page's own words in their places, and names the page's language
// (its lang, a BCP 47 tag as "pt-BR"), as the buttons are.
void showPageWords(const std::vector<PageWord>& words, const std::string& language);

// A language of the page's Language control: the token a link names it by,
// and its own name ("Deutsch").
struct PageLanguage {
    std::string token;
    std::string ownName;
    bool operator==(const PageLanguage&) const = default;
};

// Fills the Language control, once, and shows the one chosen.
void showLanguages(const std::vector<PageLanguage>& languages, const std::string& chosen);

// What the page's buttons show: the state in force beside them, and which of
// them can do nothing now (disabled).
struct PageControls {
    bool playing = false;
    std::string playText;          // the Play button's, "Play" or "Pause"
    std::string terms;             // the view's count, "7 terms" or "30 circles"; "" for none
    int mostCount = 0;             // the most it may be, for the slider
    std::string fewestText;        // the fewest and the most, for their buttons: "1 term"
    std::string mostText;          // "99 terms", "1000 circles"
    std::string panelWidth;        // "h = 0.05"
    std::vector<int> idleKeys;     // keys.h codes whose buttons would change nothing
    std::vector<int> pressedKeys;  // the keys.h codes of the switches that are on
    std::string form;              // the "Form" button's accessible name: "Form: trig"
    std::string sum;               // the sum written out, as text, while it is (T)
    std::string sumLatex;          // and as LaTeX, for the "Copy LaTeX" button
    std::string weights;           // the "Smoothing" button's: "Smoothing: none"
    std::string measures;          // the measures as words, for the page's live line
    std::string series;            // the "Series" button's: "Series: full"
    // The help's lines, one a line, while it is shown (H): the page shows them
    // as its own text too, readable where the picture's box of them is small.
    std::string help;
    // The picture's captions, whole, a line each: the page's own text of them.
    std::string words;
    bool operator==(const PageControls&) const = default;
};
void showControls(const PageControls& controls);
