/*
 * Answers each query with a constant and discards whatever it is shown, keeping no state, so calls
 * may come in any order.
 */
#include "window/page.h"

std::string linkedState() {
    return "";
}

std::string pageLanguages() {
    return "";
}

void showLinkedState(const std::string&) {}

void showFormula(const std::string&, const std::string&) {}
void focusFormulaField() {}

void showInterval(const std::string&, const std::string&) {}

// The answer holds for the whole run, so asking once is enough.
bool hasPage() {
    return false;
}

void showButtons(const std::vector<PageButton>&) {}

void showPageWords(const std::vector<PageWord>&, const std::string&) {}

void showLanguages(const std::vector<PageLanguage>&, const std::string&) {}

void showControls(const PageControls&) {}
