// What a page around the picture keeps beside it, where there is one. In the
// browser (web/web_page_state.cpp) that is the page's URL fragment, so that a
// link carries the state, and its formula field. The desktop has no page:
// there (no_page.cpp) linkedState gives "" and the others do nothing; the
// headless backend keeps what it is shown, for tests (headless.h).
//
// Like window.h, each build links one implementation.
#pragma once

#include <string>

// The state the page was opened with: its URL fragment without the '#', or "".
std::string linkedState();

// Makes state the page's fragment, replacing the current history entry rather
// than adding one.
void showLinkedState(const std::string& state);

// Shows formula in the page's field, and error beside it ("" for none), as text.
void showFormula(const std::string& formula, const std::string& error);
