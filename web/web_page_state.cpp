// page.h in the browser: the URL fragment and the formula field of the page
// (web_page.html.in), through web_window.js.
#include <string>
#include <vector>

#include "web/dom_keys.h"
#include "window/page.h"

extern "C" {
int pageLinkedState(char* buffer, int capacity);
void pageBrowserLanguages(char* buffer, int capacity);
void pageShowLinkedState(const char* state);
void pageShowFormula(const char* formula, const char* error);
void pageFocusFormula();
void pageShowInterval(const char* interval, const char* error);
void pageShowButtons(const char* buttons);
void pageShowWords(const char* words, const char* language);
void pageShowLanguages(const char* languages, const char* chosen);
void pageShowControls(const char* playText, const char* terms, int mostCount,
                      const char* fewestText, const char* mostText, const char* panelWidth,
                      const char* idleKeys, const char* pressedKeys, const char* series,
                      const char* weights, const char* measures, const char* form, const char* sum,
                      const char* sumLatex, const char* help, const char* words, int playing);
}

std::string linkedState() {
    // A fragment longer than this is no state the explorer wrote, and is cut:
    // its formula then reads as too long, or as a different one.
    constexpr int kLongestFragment = 65536;  // bytes: 64 KB, as a hash change reads
    std::vector<char> buffer(kLongestFragment + 1);
    pageLinkedState(buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

void showLinkedState(const std::string& state) {
    pageShowLinkedState(state.c_str());
}

std::string pageLanguages() {
    constexpr int kLongestList = 1024;  // bytes: a browser's languages, and more
    std::vector<char> buffer(kLongestList + 1);
    pageBrowserLanguages(buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

void showFormula(const std::string& formula, const std::string& error) {
    pageShowFormula(formula.c_str(), error.c_str());
}

void focusFormulaField() {
    pageFocusFormula();
}

void showInterval(const std::string& interval, const std::string& error) {
    pageShowInterval(interval.c_str(), error.c_str());
}

bool hasPage() {
    return true;
}

void showButtons(const std::vector<PageButton>& buttons) {
    std::string lines;
    for (const PageButton& button : buttons) {
        lines += button.place + "\t" + domKeyOfCode(button.key) + "\t" + button.text + "\t" +
                 button.name + "\t" + (button.toggles ? "1" : "0") + "\n";
    }
    pageShowButtons(lines.c_str());
}

// Both a line each, their fields tab-separated: no word holds a tab or a newline.
void showPageWords(const std::vector<PageWord>& words, const std::string& language) {
    std::string lines;
    for (const PageWord& word : words) {
        lines += word.place + "\t" + word.text + "\n";
    }
    pageShowWords(lines.c_str(), language.c_str());
}

void showLanguages(const std::vector<PageLanguage>& languages, const std::string& chosen) {
    std::string lines;
    for (const PageLanguage& language : languages) {
        lines += language.token + "\t" + language.ownName + "\n";
    }
    pageShowLanguages(lines.c_str(), chosen.c_str());
}

void showControls(const PageControls& controls) {
    // The buttons carry the browser's key names (data-key); one a line.
    const auto keyLines = [](const std::vector<int>& keys) {
        std::string lines;
        for (const int key : keys) {
            lines += domKeyOfCode(key) + "\n";
        }
        return lines;
    };
    const std::string idle = keyLines(controls.idleKeys);
    const std::string pressed = keyLines(controls.pressedKeys);
    pageShowControls(controls.playText.c_str(), controls.terms.c_str(), controls.mostCount,
                     controls.fewestText.c_str(), controls.mostText.c_str(),
                     controls.panelWidth.c_str(), idle.c_str(), pressed.c_str(),
                     controls.series.c_str(), controls.weights.c_str(), controls.measures.c_str(),
                     controls.form.c_str(), controls.sum.c_str(), controls.sumLatex.c_str(),
                     controls.help.c_str(), controls.words.c_str(), controls.playing ? 1 : 0);
}
