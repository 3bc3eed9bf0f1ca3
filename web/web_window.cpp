// The browser's window: the palette picture on the page's <canvas id="canvas">,
// through Emscripten's HTML5 API and a few lines of JavaScript (web_window.js).
//
// The two waits sleep with Asyncify: the program's one straight pass runs as
// written, and while it sleeps the browser goes on painting and delivering
// events. The page (web_page.html.in) supplies the canvas, the line and button
// shown once the window is closed, and the replay, which runs main again.
//
// The canvas's accessible name is the frame's words (frame_words.h), set at
// every present together with the picture.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "raster/palette.h"
#include "web/dom_keys.h"
#include "web/frame_words.h"
#include "window/backend.h"
#include "window/keys.h"
#include "window/window.h"

namespace {

constexpr const char* kProgramName = "fourier-demo";
// The box that holds the picture, the canvas.
constexpr const char* kPictureSelector = "#picture";

// Key presses not yet taken by a wait. Only a key held down for a long time
// while nothing waits could reach this many; later ones are then dropped.
constexpr std::size_t kKeyQueueCapacity = 64;

// A character in UTF-8, NUL-terminated: the browser names a key that types by it.
constexpr std::size_t kCharacterBytes = 5;

struct KeyPress {
    int code;
    bool repeat;                               // the browser's auto-repeat of a held key
    std::array<char, kCharacterBytes> text{};  // what the key typed ("(", "A"), or ""
    int x = 0;                                 // a pointer event's picture pixel
    int y = 0;
};

struct WebWindow {
    std::string title;
    std::vector<std::uint32_t> rgba;  // the picture as the canvas takes it, RGBA bytes
    FrameWords words;
    // Queues of a few presses at most: vectors, taken from the front.
    std::vector<KeyPress> keys;
    std::vector<std::string> lines;  // what kKeyTextLine, kKeySamplesFile, kKeyLink carry
    bool dragged = false;            // the pointer moved while down: its click is no key
    // The picture's last new size in device pixels, not yet taken by a wait:
    // only the last of a run of resizes counts.
    std::optional<std::pair<int, int>> resized;
};

WebWindow& web() {
    static WebWindow state;
    return state;
}

}  // namespace

// The page's side, in web_window.js.
extern "C" {
int pageOpenWindow(int width, int height, const char* title, const char* pointerCodes);
void pageShowPicture(const std::uint32_t* rgba, int width, int height, const char* description,
                     const char* lines);
int pageFollowSize();
double pagePixelRatio();
void pageCloseWindow();
void pageAwaitWake(int ms);
void pageWake();
void pageToggleFullScreen();
}

namespace {

// The palette as the canvas's RGBA bytes read as one little-endian word, as
// WebAssembly's memory is: one store per pixel.
std::array<std::uint32_t, kPaletteSize> rgbaWords(const Palette& palette) {
    std::array<std::uint32_t, kPaletteSize> words{};
    for (int i = 0; i < kPaletteSize; ++i) {
        words[i] = palette[i].r | (palette[i].g << 8) | (palette[i].b << 16) | 0xFF000000u;
    }
    return words;
}

// Unless forced, a picture the page already shows is not handed to it again.
void present(bool force = false) {
    if (!windowState().changed && !force) {
        return;
    }
    windowState().changed = false;
    const Palette& palette = windowState().palette;
    const std::array<std::uint32_t, kPaletteSize> words = rgbaWords(palette);
    WebWindow& state = web();
    const Surface& surface = windowState().surface;
    if (surface.width == 0 || surface.height == 0) {
        return;
    }
    state.rgba.resize(surface.pixels.size());
    std::transform(surface.pixels.begin(), surface.pixels.end(), state.rgba.begin(),
                   [&words](std::uint8_t index) { return words[index]; });
    pageShowPicture(state.rgba.data(), surface.width, surface.height,
                    describeFrame(state.words, state.title).c_str(),
                    describeFrame(state.words, state.title, "\n").c_str());
}

void takeKey(KeyPress press) {
    WebWindow& state = web();
    if (state.keys.size() < kKeyQueueCapacity) {
        state.keys.push_back(press);
    }
    pageWake();  // wakes a wait that sleeps, if one does
}

// The next press, and with a line's press its line, so that the two queues keep in step.
KeyPress takePress(WebWindow& state, std::string& line) {
    const KeyPress press = state.keys.front();
    state.keys.erase(state.keys.begin());
    if (carriesText(press.code)) {
        line = std::move(state.lines.front());
        state.lines.erase(state.lines.begin());
    }
    return press;
}

// Ctrl with = or + (the text larger) or with - (smaller), as on the desktop.
std::optional<int> textSizeKey(const EmscriptenKeyboardEvent& event) {
    if (event.ctrlKey == 0) {
        return std::nullopt;
    }
    const std::string_view key = event.key;
    if (key == "=" || key == "+") {
        return kKeyTextLarger;
    }
    if (key == "-") {
        return kKeyTextSmaller;
    }
    return std::nullopt;
}

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void*) {
    if (const std::optional<int> code = textSizeKey(*event)) {
        takeKey({*code, event->repeat != 0, {}});
        return EM_FALSE;
    }
    if (const std::optional<int> code = keyCodeOfDomKey(event->key)) {
        // A key named by one character types it, unless Ctrl or the system
        // key makes it a shortcut.
        const bool types = *code >= ' ' && *code < kKeyPositionFlag && *code != kKeyDelete &&
                           event->ctrlKey == 0 && event->metaKey == 0;
        KeyPress press{*code, event->repeat != 0, {}};
        if (types) {
            // keyCodeOfDomKey took the name as one character, of at most 4 bytes.
            std::copy_n(event->key, kCharacterBytes - 1, press.text.begin());
        }
        takeKey(press);
    }
    return EM_FALSE;  // the browser's own shortcuts keep working
}

EM_BOOL onClick(int, const EmscriptenMouseEvent*, void*) {
    if (!std::exchange(web().dragged, false)) {
        takeKey({kKeyReturn, false, {}});
    }
    return EM_FALSE;
}

}  // namespace

void noteCall(GfxOp op, int, int, int, int, const char* text) {
    noteFrameWords(web().words, op, text);
}

int openWindow(int width, int height, const char* title, int, int, bool, bool) {
    const std::string pointerCodes =
        std::to_string(kPointerPress) + "," + std::to_string(kPointerMove) + "," +
        std::to_string(kPointerRelease) + "," + std::to_string(kKeyWheelUp) + "," +
        std::to_string(kKeyWheelDown);
    if (pageOpenWindow(width, height, title, pointerCodes.c_str()) == 0) {
        std::fprintf(stderr, "%s: cannot open a window: the page has no canvas with id 'canvas'\n",
                     kProgramName);
        std::exit(1);
    }
    startWindowState(width, height);
    WebWindow& state = web();
    state.title = title;
    state.words = FrameWords{};
    state.keys.clear();
    state.lines.clear();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKeyDown);
    emscripten_set_click_callback(kPictureSelector, nullptr, EM_FALSE, onClick);
    present();
    return 1;
}

void showPicture() {
    present();
}

void followWindowSize() {
    windowState().followsWindow = true;
    const int size = pageFollowSize();
    resizeWindowPicture(size >> 16, size & 0xFFFF);
}

double pixelRatio() {
    return pagePixelRatio();
}

// The page's layout gives the picture's new size in device pixels through
// this, where it follows the size (web_window.js); only the explorer's page
// exports it.
extern "C" void pageResized(int width, int height) {
    web().resized = std::make_pair(width, height);
    pageWake();
}

namespace {

// Gives the picture the size the page last asked for, if any: true when it
// has one, for the wait to give kWindowResized.
bool takeResize() {
    std::optional<std::pair<int, int>>& resized = web().resized;
    if (!resized || !windowState().followsWindow) {
        return false;
    }
    const Surface& surface = windowState().surface;
    const bool changed = resized->first != surface.width || resized->second != surface.height;
    if (changed) {
        resizeWindowPicture(resized->first, resized->second);
    }
    resized.reset();
    return changed;
}

}  // namespace

void delayMs(int ms) {
    // The deadline is taken before the present, as on the desktop, so showing
    // the picture is part of the pause. Each pause ends on its own deadline:
    // where a hidden tab's timers run late, later frames are shown late, never
    // skipped.
    const double deadline = emscripten_get_now() + std::max(ms, 0);
    present();
    for (double now = emscripten_get_now(); now < deadline; now = emscripten_get_now()) {
        emscripten_sleep(static_cast<unsigned>(std::ceil(deadline - now)));
    }
}

int waitKey() {
    present();
    WebWindow& state = web();
    state.keys.clear();  // presses made during the animation do not count
    state.lines.clear();
    for (;;) {
        while (!state.keys.empty()) {
            std::string line;
            const KeyPress press = takePress(state, line);
            if (!press.repeat) {
                return press.code;
            }
        }
        pageAwaitWake(-1);
    }
}

int waitKeyFor(int ms) {
    const double deadline = emscripten_get_now() + std::max(ms, 0);
    present();
    WebWindow& state = web();
    for (;;) {
        if (!state.keys.empty()) {
            std::string line;
            return takePress(state, line).code;
        }
        const double now = emscripten_get_now();
        if (ms >= 0 && now >= deadline) {
            return kNoKey;
        }
        pageAwaitWake(ms < 0 ? -1 : static_cast<int>(std::ceil(deadline - now)));
    }
}

namespace {

// A press of the page's that carries a line (keys.h's carriesText), queued with it.
void takeLine(int code, std::string line) {
    web().keys.push_back({code, false, {}});
    web().lines.push_back(std::move(line));
    pageWake();
}

}  // namespace

// The page's formula field applies its line through this (web_page.html.in);
// only the explorer's page exports it (cmake/web_page.cmake).
extern "C" void pageEnterLine(const char* line) {
    takeLine(kKeyTextLine, line);
}

// The page's "Load samples" hands a file's name and what it holds through
// this (web_window.js); only the explorer's page exports it.
extern "C" void pageEnterSamples(const char* name, const char* text) {
    takeLine(kKeySamplesFile, std::string(name) + "\n" + text);
}

// The page's "Open lesson" hands a file's name and what it holds through
// this (web_window.js); only the explorer's page exports it.
extern "C" void pageEnterLesson(const char* name, const char* text) {
    takeLine(kKeyLessonFile, std::string(name) + "\n" + text);
}

// The page's "Load SVG" hands a file's name, its size in bytes and its
// parser's walk through this (web_window.js); only the explorer's page exports it.
extern "C" void pageEnterSvg(const char* name, const char* bytes, const char* records) {
    takeLine(kKeySvgFile, std::string(name) + "\n" + bytes + "\n" + records);
}

// The page's Language control chose a language, by its token (web_window.js);
// only the explorer's page exports it.
extern "C" void pageEnterLanguage(const char* token) {
    takeLine(kKeyLanguageLine, token);
}

// The page's interval fields applied their "A,B" (web_page.html.in); only
// the explorer's page exports it.
extern "C" void pageEnterInterval(const char* interval) {
    takeLine(kKeyIntervalLine, interval);
}

// The page's terms slider gave a number of terms (web_window.js); only the
// explorer's page exports it.
extern "C" void pageEnterTerms(int terms) {
    takeLine(kKeyTermsLine, std::to_string(terms));
}

// The page's address changed to another link (web_window.js); only the
// explorer's page exports it.
extern "C" void pageEnterLink(const char* fragment) {
    takeLine(kKeyLink, fragment);
}

// The page's pointer events on the canvas (web_window.js), in picture pixels;
// only the explorer's page exports it (cmake/web_page.cmake).
extern "C" void pageTakePointer(int code, int x, int y) {
    WebWindow& state = web();
    if (code == kPointerMove) {
        state.dragged = true;
    } else if (code == kPointerPress) {
        state.dragged = false;
    }
    KeyPress press{code, false, {}};
    press.x = x;
    press.y = y;
    takeKey(press);
}

namespace {

// waitTextFor, and with pointer waitInputFor; pointer events that come while
// only text is waited for are dropped.
int waitInput(int ms, std::string& text, int& x, int& y, bool pointer) {
    const double deadline = emscripten_get_now() + std::max(ms, 0);
    text.clear();
    present();
    WebWindow& state = web();
    for (;;) {
        if (takeResize()) {
            return kWindowResized;
        }
        while (!state.keys.empty()) {
            const KeyPress press = takePress(state, text);
            if (press.code == kPointerPress || press.code == kPointerMove ||
                press.code == kPointerRelease) {
                if (!pointer) {
                    continue;
                }
                x = press.x;
                y = press.y;
                return press.code;
            }
            if (carriesText(press.code)) {
                if (!pointer && press.code != kKeyTextLine) {
                    continue;
                }
                return press.code;
            }
            if (press.text[0] != '\0') {
                text = press.text.data();
                return kKeyText;
            }
            return press.code;
        }
        const double now = emscripten_get_now();
        if (ms >= 0 && now >= deadline) {
            return kNoKey;
        }
        pageAwaitWake(ms < 0 ? -1 : static_cast<int>(std::ceil(deadline - now)));
    }
}

}  // namespace

int waitTextFor(int ms, std::string& text) {
    int x = 0;
    int y = 0;
    return waitInput(ms, text, x, y, false);
}

int waitInputFor(int ms, std::string& text, int& x, int& y) {
    return waitInput(ms, text, x, y, true);
}

void toggleFullScreen() {
    pageToggleFullScreen();
}

void closeWindow(int) {
    web().keys.clear();
    web().lines.clear();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_click_callback(kPictureSelector, nullptr, EM_FALSE, nullptr);
    pageCloseWindow();
}
