/*
 * Plays the window and the page for a run without either, from one shared state that the setters
 * fill and the getters read. Drawing goes to the WindowState shared with the drawing code, which
 * reports its operations through noteCall. A wait notes itself, hands the picture to the sink,
 * then takes its answer from the script of keys without pausing. Page functions just store what
 * they are given or return what was set. Scripts, lines and sizes must therefore be set before the
 * wait or call that uses them.
 */
#include <deque>
#include <utility>

#include "window/headless.h"
#include "window/page.h"
#include "window/window.h"

namespace {

struct Headless {
    bool recording = true;
    std::vector<GfxCall> calls;
    FrameSink sink;
    std::deque<int> keys;
    std::deque<std::string>
        lines;  // what the script's kKeyTextLine, kKeySamplesFile, kKeyLink carry
    HeadlessPage page;
    int windowWidth = 0;  // setHeadlessWindowSize's
    int windowHeight = 0;
    double pixelRatio = 1.0;
};

// Built on first use, so callers need not care about the order in which static objects are
// initialised.
Headless& headless() {
    static Headless state;
    return state;
}

void showFrame(GfxOp shownBy) {
    if (headless().sink) {
        // The sink gets the live surface, not a snapshot; one that keeps frames has to copy them,
        // as later drawing changes the same picture.
        headless().sink(windowState().surface, shownBy);
    }
}

}  // namespace

void noteCall(GfxOp op, int a0, int a1, int a2, int a3, const char* text) {
    Headless& state = headless();
    if (state.recording) {
        // A null text becomes an empty string, since a std::string must not be built from a null
        // pointer. The text is copied, so it need not outlive the call.
        state.calls.push_back({op, {a0, a1, a2, a3}, text != nullptr ? text : ""});
    }
}

// The recording switch and the frame sink survive a reset: after setRecording(false), recording
// stays off until it is turned on again.
void resetHeadless() {
    headless().calls.clear();
    headless().keys.clear();
    headless().lines.clear();
    headless().page = HeadlessPage{};
    headless().windowWidth = 0;
    headless().windowHeight = 0;
    headless().pixelRatio = 1.0;
    windowState() = WindowState{};
    resetHeadlessSound();
}

void clearRecordedCalls() {
    headless().calls.clear();
}

void setRecording(bool on) {
    headless().recording = on;
}

const std::vector<GfxCall>& recordedCalls() {
    return headless().calls;
}

const Surface& headlessSurface() {
    return windowState().surface;
}

void setFrameSink(FrameSink sink) {
    headless().sink = std::move(sink);
}

void setHeadlessKeys(std::vector<int> keys) {
    // Replaces whatever was left of an earlier script rather than adding to it.
    headless().keys.assign(keys.begin(), keys.end());
}

void setHeadlessWindowSize(int width, int height) {
    headless().windowWidth = width;
    headless().windowHeight = height;
}

// Neither recorded nor passed to the sink, which gets its frames from the waits alone.
void showPicture() {}

void followWindowSize() {
    WindowState& state = windowState();
    // Set even when no window size is known yet, so that a kWindowResized later in the script
    // still changes the picture.
    state.followsWindow = true;
    const Headless& window = headless();
    // Resizing clears the picture, so one that already has the window's size is left alone with
    // its drawing.
    if (window.windowWidth > 0 && window.windowHeight > 0 &&
        (window.windowWidth != state.surface.width ||
         window.windowHeight != state.surface.height)) {
        resizeWindowPicture(window.windowWidth, window.windowHeight);
    }
}

void setHeadlessPixelRatio(double ratio) {
    headless().pixelRatio = ratio;
}

double pixelRatio() {
    return headless().pixelRatio;
}

void setHeadlessLines(std::vector<std::string> lines) {
    headless().lines.assign(lines.begin(), lines.end());
}

void setHeadlessPageLanguages(std::string languages) {
    headless().page.languages = std::move(languages);
}

void setHeadlessLinkedState(std::string state) {
    headless().page.linked = std::move(state);
}

void setHeadlessHasPage(bool present) {
    headless().page.present = present;
}

bool hasPage() {
    return headless().page.present;
}

void showButtons(const std::vector<PageButton>& buttons) {
    headless().page.buttons = buttons;
}

void showPageWords(const std::vector<PageWord>& words, const std::string& language) {
    headless().page.words = words;
    headless().page.wordsLanguage = language;
}

void showLanguages(const std::vector<PageLanguage>& languages, const std::string& chosen) {
    headless().page.languageChoice = languages;
    headless().page.languageChosen = chosen;
}

void showControls(const PageControls& controls) {
    headless().page.controls = controls;
    ++headless().page.controlShows;
}

void toggleFullScreen() {
    headless().page.fullScreen = !headless().page.fullScreen;
}

const HeadlessPage& headlessPage() {
    return headless().page;
}

std::string linkedState() {
    return headless().page.linked;
}

void showLinkedState(const std::string& state) {
    headless().page.shownState = state;
}

std::string pageLanguages() {
    return headless().page.languages;
}

void showFormula(const std::string& formula, const std::string& error) {
    HeadlessPage& page = headless().page;
    page.shownFormula = formula;
    page.shownError = error;
    ++page.formulaShows;
}

void focusFormulaField() {
    ++headless().page.fieldFocuses;
}

void showInterval(const std::string& interval, const std::string& error) {
    HeadlessPage& page = headless().page;
    page.shownInterval = interval;
    // Shares shownError with showFormula: whichever of the two was called last decides it.
    page.shownError = error;
}

int openWindow(int width, int height, const char* title, int left, int top, bool, bool) {
    noteCall(GfxOp::openWindow, width, height, left, top, title);
    startWindowState(width, height);
    return 1;
}

void delayMs(int ms) {
    // Noted before the frame is shown, so a sink that looks at recordedCalls finds this wait as
    // the last entry while recording is on.
    noteCall(GfxOp::delayMs, ms, 0, 0, 0, nullptr);
    showFrame(GfxOp::delayMs);
}

int waitKey() {
    noteCall(GfxOp::waitKey, 0, 0, 0, 0, nullptr);
    showFrame(GfxOp::waitKey);
    std::deque<int>& keys = headless().keys;
    // Entries of kNoKey are used up on the way: the script kNoKey, 'a' gives 'a' at once and
    // leaves nothing for the next wait.
    while (!keys.empty()) {
        const int key = keys.front();
        keys.pop_front();
        if (key != kNoKey) {  // waitKey has no time to run out
            return key;
        }
    }
    return kHeadlessKey;
}

int waitKeyFor(int ms) {
    noteCall(GfxOp::waitKeyFor, ms, 0, 0, 0, nullptr);
    showFrame(GfxOp::waitKeyFor);
    std::deque<int>& keys = headless().keys;
    if (keys.empty()) {
        return kInputEnded;
    }
    const int key = keys.front();
    keys.pop_front();
    return key;
}

namespace {

// The character of code point c in UTF-8.
std::string utf8(int c) {
    std::string text;
    // Expects 0 to 0x10FFFF. The lead byte tells the length and each later byte carries six bits:
    // 0xE9 gives 0xC3 0xA9, and 0x20AC gives 0xE2 0x82 0xAC.
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

}  // namespace

namespace {

// The next scripted entry as waitTextFor and waitInputFor give it.
int nextInput(std::string& text, int& x, int& y) {
    // Emptied first, so an entry without text cannot hand back the text of an earlier one. x and y
    // are written only for pointer entries.
    text.clear();
    std::deque<int>& keys = headless().keys;
    if (keys.empty()) {
        if (headless().page.present) {
            throw HeadlessKeysEnded{};
        }
        return kInputEnded;
    }
    const int key = keys.front();
    keys.pop_front();
    if (key == kPointerPress || key == kPointerMove || key == kPointerRelease) {
        // The coordinates leave the script with their key; left there, an x of 120 would next be
        // read as a typed "x". A script that ends early gives 0 for what is lacking.
        for (int* coordinate : {&x, &y}) {
            *coordinate = keys.empty() ? 0 : keys.front();
            if (!keys.empty()) {
                keys.pop_front();
            }
        }
        return key;
    }
    if (key == kWindowResized) {
        int size[2] = {0, 0};
        for (int& extent : size) {
            extent = keys.empty() ? 0 : keys.front();
            if (!keys.empty()) {
                keys.pop_front();
            }
        }
        // Stored even if the picture does not follow the window, so a later followWindowSize picks
        // this size up.
        setHeadlessWindowSize(size[0], size[1]);
        if (!windowState().followsWindow) {
            return nextInput(text, x, y);
        }
        // Done before the key is returned, so the caller finds the cleared picture at its new size
        // and can redraw it.
        resizeWindowPicture(size[0], size[1]);
        return key;
    }
    // Codes with kKeyPositionFlag lie above 0x10FFFF, and kNoKey, Return and Escape lie below ' ',
    // so these pass on as keys. Delete, 127, is inside the range and has to be excluded by name.
    if (key >= ' ' && key != kKeyDelete && key <= 0x10FFFF) {
        text = utf8(key);
        return kKeyText;
    }
    std::deque<std::string>& lines = headless().lines;
    // Lines are a queue of their own, moved on only by keys that carry text. Once it is empty,
    // such a key still comes back, with empty text.
    if (carriesText(key) && !lines.empty()) {
        text = std::move(lines.front());
        lines.pop_front();
    }
    return key;
}

}  // namespace

int waitTextFor(int ms, std::string& text) {
    noteCall(GfxOp::waitTextFor, ms, 0, 0, 0, nullptr);
    showFrame(GfxOp::waitTextFor);
    int x = 0;
    int y = 0;
    int key = nextInput(text, x, y);
    // Pointer entries are dropped together with their coordinates, yet the wait is noted and shown
    // only once however many are passed over.
    while (key == kPointerPress || key == kPointerMove || key == kPointerRelease) {
        key = nextInput(text, x, y);  // not for this wait
    }
    return key;
}

int waitInputFor(int ms, std::string& text, int& x, int& y) {
    noteCall(GfxOp::waitInputFor, ms, 0, 0, 0, nullptr);
    showFrame(GfxOp::waitInputFor);
    return nextInput(text, x, y);
}

void closeWindow(int which) {
    // Only noted: the picture and the recorded calls can still be read after closing.
    noteCall(GfxOp::closeWindow, which, 0, 0, 0, nullptr);
}
