// The real window: SDL2 video with a plain software present. The palette
// picture is blitted into the window's own framebuffer; no renderer and no
// OpenGL context is created, which keeps the run near 0.1 s of CPU and ~14 MB.
#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#ifdef FOURIER_HAS_XLIB
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

#include "raster/palette.h"
#include "window/backend.h"
#include "window/keys.h"
#include "window/window.h"

// waitKey hands on SDL's key codes unchanged, so keys.h must name the same.
static_assert(kKeyReturn == SDLK_RETURN && kKeyEscape == SDLK_ESCAPE && kKeyTab == SDLK_TAB &&
              kKeyBackspace == SDLK_BACKSPACE && kKeyDelete == SDLK_DELETE);
static_assert(kKeyF1 == SDLK_F1 && kKeyF1 + 11 == SDLK_F12 && kKeyInsert == SDLK_INSERT &&
              kKeyHome == SDLK_HOME && kKeyPageUp == SDLK_PAGEUP && kKeyEnd == SDLK_END &&
              kKeyPageDown == SDLK_PAGEDOWN);
static_assert(kKeyRight == SDLK_RIGHT && kKeyLeft == SDLK_LEFT && kKeyDown == SDLK_DOWN &&
              kKeyUp == SDLK_UP);

namespace {

// Longest single wait for events. SIGINT and SIGTERM interrupt a wait at once;
// only one that lands in the instant before SDL starts waiting is left for the
// next wake-up, so this bounds how long it can go unnoticed. Each wake-up costs
// about 0.1 ms of CPU.
constexpr Uint32 kWaitSliceMs = 100;

// Where windows live on an X11 or Wayland display, the environment names it.
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
constexpr bool kDisplayNamedByEnvironment = true;
#else
constexpr bool kDisplayNamedByEnvironment = false;
#endif

// Real displays. Without a display SDL quietly falls back to an off-screen
// driver, and the demo would run invisibly, waiting forever for a key.
constexpr const char* kDisplayDrivers[] = {"x11", "wayland", "windows", "cocoa"};

struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Surface* picture = nullptr;  // wraps the palette picture's bytes, no copy
    bool pointerHeld = false;        // the main button went down on the picture, and is down
};

// picture wrapping the palette picture's bytes as they are now; false where
// SDL cannot, SDL_GetError saying why.
bool wrapPicture(SdlWindow& window) {
    if (window.picture != nullptr) {
        SDL_FreeSurface(window.picture);
    }
    Surface& surface = windowState().surface;
    window.picture =
        SDL_CreateRGBSurfaceWithFormatFrom(surface.pixels.data(), surface.width, surface.height, 8,
                                           surface.width, SDL_PIXELFORMAT_INDEX8);
    return window.picture != nullptr;
}

SdlWindow& sdl() {
    static SdlWindow state;
    return state;
}

// A window's words with its one %s filled.
std::string worded(const std::string& format, const std::string& value) {
    const std::size_t at = format.find("%s");
    return at == std::string::npos ? format : format.substr(0, at) + value + format.substr(at + 2);
}

[[noreturn]] void failToOpen(const std::string& why) {
    // The name the program was started by: the demo and the explorer share this.
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name,
                 worded(windowState().words.cannotOpen, why).c_str());
    SDL_Quit();
    std::exit(1);
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

bool isDisplayDriver(const char* driver) {
    return std::any_of(std::begin(kDisplayDrivers), std::end(kDisplayDrivers),
                       [driver](const char* name) { return std::strcmp(name, driver) == 0; });
}

// Why no display could be had; driver is the one SDL settled on, if any.
std::string noDisplayReason(const char* driver) {
    const WindowWords& words = windowState().words;
    std::string causes;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (isSet(variable)) {
            causes +=
                (causes.empty() ? "" : ", ") +
                worded(words.cannotReach, std::string(variable) + " " + std::getenv(variable));
        }
    }
    if (causes.empty()) {
        causes = worded(words.onlyDriver, driver != nullptr ? driver : "none");
    }
    return worded(words.noDisplay, causes);
}

#ifdef FOURIER_HAS_XLIB
// NOTE: SDL 2.26 wakes its own wait for events by sending a message to the
// window over a second X connection. When a key ends the run, that message can
// reach the X server after the window is destroyed; the server answers
// BadWindow, and when SDL_Quit closes that connection Xlib's default handler
// ends the process with exit code 1 (seen under load, about once in a hundred
// runs). That error is harmless and is ignored; every other X error goes to the
// handler that was there before. It must be installed before SDL starts: SDL
// puts back the handler that it found before it closes its connections.
XErrorHandler previousXErrorHandler = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    return previousXErrorHandler != nullptr ? previousXErrorHandler(display, error) : 0;
}

void ignoreStaleWakeUps() {
    static const bool installed = [] {
        previousXErrorHandler = XSetErrorHandler(onXError);
        return true;
    }();
    (void)installed;
}
#else
void ignoreStaleWakeUps() {}
#endif

// The largest rectangle of the picture's aspect ratio that fits the window, centred.
SDL_Rect fitRect(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
    SDL_Rect fit{0, 0, windowWidth, windowHeight};
    if (Sint64{windowWidth} * pictureHeight <= Sint64{windowHeight} * pictureWidth) {
        fit.h = static_cast<int>(Sint64{windowWidth} * pictureHeight / pictureWidth);
    } else {
        fit.w = static_cast<int>(Sint64{windowHeight} * pictureWidth / pictureHeight);
    }
    fit.x = (windowWidth - fit.w) / 2;
    fit.y = (windowHeight - fit.h) / 2;
    return fit;
}

void present() {
    SdlWindow& state = sdl();
    if (state.window == nullptr || state.picture == nullptr) {
        return;
    }
    // Asked afresh each time: a resize replaces the window's framebuffer.
    SDL_Surface* target = SDL_GetWindowSurface(state.window);
    if (target == nullptr || state.picture->w == 0 || state.picture->h == 0) {
        return;
    }
    // The colours as they are now: setShownPalette may have changed them.
    const Palette& palette = windowState().palette;
    SDL_Color colours[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i) {
        colours[i] = {palette[i].r, palette[i].g, palette[i].b, 255};
    }
    SDL_SetPaletteColors(state.picture->format->palette, colours, 0, kPaletteSize);
    const SDL_Rect fit = fitRect(target->w, target->h, state.picture->w, state.picture->h);
    SDL_Rect area = fit;
    if (fit.w == state.picture->w && fit.h == state.picture->h) {
        SDL_BlitSurface(state.picture, nullptr, target, &area);
    } else {
        // SDL cannot scale straight from a palette picture ("Blit combination
        // not supported"), so it is converted to the window's format first and
        // then stretched, nearest-neighbour, between like formats.
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        SDL_Surface* converted = SDL_ConvertSurface(state.picture, target->format, 0);
        if (converted != nullptr) {
            SDL_BlitScaled(converted, nullptr, target, &area);
            SDL_FreeSurface(converted);
        }
    }
    SDL_UpdateWindowSurface(state.window);
    windowState().changed = false;
}

// At a wait: the picture, unless showPicture has shown it as it is.
void presentChanged() {
    if (windowState().changed) {
        present();
    }
}

[[noreturn]] void endRun() {
    closeWindow(0);
    std::exit(0);
}

bool isModifier(SDL_Scancode key) {
    return (key >= SDL_SCANCODE_LCTRL && key <= SDL_SCANCODE_RGUI) || key == SDL_SCANCODE_MODE ||
           key == SDL_SCANCODE_CAPSLOCK || key == SDL_SCANCODE_NUMLOCKCLEAR;
}

enum class Repeats { ignored, counted };

// A key press that SDL follows with a text event of what it typed, while text
// input is on: a printable character without Ctrl, the left Alt or the
// system key (AltGr still types).
bool typesText(const SDL_Keysym& key) {
    return SDL_IsTextInputActive() == SDL_TRUE && key.sym >= ' ' && key.sym < kKeyDelete &&
           (key.mod & (KMOD_CTRL | KMOD_LALT | KMOD_GUI)) == 0;
}

// Serves one event; true when it is a key press that counts for a key wait.
bool serve(const SDL_Event& event, Repeats repeats) {
    switch (event.type) {
        case SDL_QUIT:
            endRun();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                endRun();
            }
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                present();
            }
            return false;
        case SDL_KEYDOWN:
            return (event.key.repeat == 0 || repeats == Repeats::counted) &&
                   !isModifier(event.key.keysym.scancode);
        default:
            return false;
    }
}

// Waits for one event, at most ms and at most one slice, and serves it. Gives
// the key code of a key press that counts for a key wait.
std::optional<int> waitAndServe(Uint32 ms, Repeats repeats = Repeats::ignored) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min(ms, kWaitSliceMs))) == 0 ||
        !serve(event, repeats)) {
        return std::nullopt;
    }
    return event.key.keysym.sym;
}

}  // namespace

void noteCall(GfxOp, int, int, int, int, const char*) {}

int openWindow(int width, int height, const char* title, int left, int top, bool, bool) {
    // Without this SDL probes OpenGL with a hidden test window to choose how to
    // present, which alone costs most of a second of CPU and ~90 MB.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Where the environment names the display, SDL is asked for the drivers of
    // the displays that are named and no others: left to itself it would probe
    // them all, let their libraries print errors of their own, and end up on
    // an invisible off-screen driver.
    if (kDisplayNamedByEnvironment && !isSet("SDL_VIDEODRIVER")) {
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
            failToOpen(worded(windowState().words.noDisplay, windowState().words.displayNotSet));
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !isSet("DISPLAY")          ? "wayland"
                                          : isSet("WAYLAND_DISPLAY") ? "x11,wayland"
                                                                     : "x11");
    }
    ignoreStaleWakeUps();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failToOpen(isSet("SDL_VIDEODRIVER") ? std::string(SDL_GetError())
                                            : noDisplayReason(nullptr));
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!isSet("SDL_VIDEODRIVER") && (driver == nullptr || !isDisplayDriver(driver))) {
        failToOpen(noDisplayReason(driver));
    }

    startWindowState(width, height);

    SdlWindow& window = sdl();
    window.window = SDL_CreateWindow(title, left, top, width, height, SDL_WINDOW_RESIZABLE);
    if (window.window == nullptr) {
        failToOpen(SDL_GetError());
    }
    if (!wrapPicture(window)) {
        failToOpen(SDL_GetError());
    }
    present();
    return 1;
}

namespace {

// Where the picture follows the window: gives it the window's size in pixels
// if that has changed; true when it did.
bool takeWindowSize() {
    SdlWindow& window = sdl();
    if (!windowState().followsWindow || window.window == nullptr) {
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window.window, &width, &height);
    const Surface& surface = windowState().surface;
    if (width <= 0 || height <= 0 || (width == surface.width && height == surface.height)) {
        return false;
    }
    resizeWindowPicture(width, height);
    if (!wrapPicture(window)) {
        std::fprintf(stderr, "%s: cannot follow the window's size: %s\n",
                     program_invocation_short_name, SDL_GetError());
        std::exit(1);
    }
    return true;
}

// The key code of Ctrl with = or + (the text larger) and Ctrl with - (smaller).
std::optional<int> textSizeKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || (event.key.keysym.mod & KMOD_CTRL) == 0) {
        return std::nullopt;
    }
    switch (event.key.keysym.sym) {
        case SDLK_EQUALS:
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
            return kKeyTextLarger;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return kKeyTextSmaller;
        default:
            return std::nullopt;
    }
}

bool isResize(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

}  // namespace

void showPicture() {
    present();
}

void followWindowSize() {
    windowState().followsWindow = true;
    takeWindowSize();
}

double pixelRatio() {
    return 1.0;
}

using Clock = std::chrono::steady_clock;

void delayMs(int ms) {
    // The deadline is taken before the present, so showing the picture is part
    // of the pause rather than added to it.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    presentChanged();
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
        // SDL waits in whole milliseconds and may wake a little late, so it
        // stops a millisecond short and the rest is slept off precisely: the
        // pause ends neither early nor late.
        const auto remaining = std::chrono::floor<std::chrono::milliseconds>(deadline - now);
        if (remaining.count() > 1) {
            waitAndServe(static_cast<Uint32>(remaining.count() - 1));
        } else {
            std::this_thread::sleep_until(deadline);
        }
    }
}

int waitKey() {
    presentChanged();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_KEYUP);
    SDL_FlushEvent(SDL_TEXTINPUT);
    for (;;) {
        if (const std::optional<int> key = waitAndServe(kWaitSliceMs)) {
            return *key;
        }
    }
}

namespace {

// How long the next wait for events may last: a slice, or what is left
// until deadline when ms >= 0 (a wait with a limit of ms).
Uint32 nextSlice(Clock::time_point deadline, int ms) {
    if (ms < 0) {
        return kWaitSliceMs;
    }
    const auto remaining =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<Uint32>(std::clamp<long long>(remaining, 0, kWaitSliceMs));
}

}  // namespace

int waitKeyFor(int ms) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    presentChanged();
    for (;;) {
        const Uint32 slice = nextSlice(deadline, ms);
        // A zero slice still serves an event that is already queued.
        if (const std::optional<int> key = waitAndServe(slice, Repeats::counted)) {
            return *key;
        }
        if (ms >= 0 && Clock::now() >= deadline) {
            return kNoKey;
        }
    }
}

namespace {

// A window position as the picture's pixel, through the fit that present
// draws with; outside the picture where the position is on the border.
void toPicture(int windowX, int windowY, int& x, int& y) {
    const SdlWindow& state = sdl();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(state.window, &width, &height);
    const SDL_Rect fit = fitRect(width, height, state.picture->w, state.picture->h);
    const auto scaled = [](int at, int from, int span, int size) {
        return static_cast<int>(std::floor(static_cast<double>(at - from) * size / span));
    };
    x = scaled(windowX, fit.x, std::max(fit.w, 1), state.picture->w);
    y = scaled(windowY, fit.y, std::max(fit.h, 1), state.picture->h);
}

// The pointer event that event is, if any: the main button's press on the
// picture, and its moves and release while it is held; and the wheel's turn.
std::optional<int> pointerEvent(const SDL_Event& event, int& x, int& y) {
    bool& held = sdl().pointerHeld;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            toPicture(event.button.x, event.button.y, x, y);
            held = x >= 0 && y >= 0 && x < sdl().picture->w && y < sdl().picture->h;
            return held ? std::optional<int>(kPointerPress) : std::nullopt;
        case SDL_MOUSEMOTION:
            if (!held) {
                return std::nullopt;
            }
            toPicture(event.motion.x, event.motion.y, x, y);
            return kPointerMove;
        case SDL_MOUSEWHEEL: {
            // A step a notch, the way the wheel turns whatever the system's scrolling.
            const int turned =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (turned == 0) {
                return std::nullopt;
            }
            SDL_GetMouseState(&x, &y);
            toPicture(x, y, x, y);
            return turned > 0 ? kKeyWheelUp : kKeyWheelDown;
        }
        case SDL_MOUSEBUTTONUP:
            if (!held || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            held = false;
            toPicture(event.button.x, event.button.y, x, y);
            return kPointerRelease;
        default:
            return std::nullopt;
    }
}

// waitTextFor, and with pointer waitInputFor.
int waitInput(int ms, std::string& text, int& x, int& y, bool pointer) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    text.clear();
    presentChanged();
    SDL_StartTextInput();
    for (;;) {
        const Uint32 slice = nextSlice(deadline, ms);
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(slice)) != 0) {
            if (isResize(event) && takeWindowSize()) {
                return kWindowResized;
            }
            if (const std::optional<int> code = textSizeKey(event)) {
                return *code;
            }
            if (event.type == SDL_TEXTINPUT) {
                text = event.text.text;
                return kKeyText;
            }
            if (pointer) {
                if (const std::optional<int> code = pointerEvent(event, x, y)) {
                    return *code;
                }
            }
            if (serve(event, Repeats::counted) && !typesText(event.key.keysym)) {
                return event.key.keysym.sym;
            }
        }
        if (ms >= 0 && Clock::now() >= deadline) {
            return kNoKey;
        }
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
    SdlWindow& state = sdl();
    if (state.window == nullptr) {
        return;
    }
    // The desktop's own resolution, not a mode change: the picture is scaled
    // to fit it as in any resized window (present).
    const bool full = (SDL_GetWindowFlags(state.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                      SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(state.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        std::fprintf(stderr, "%s: cannot switch to full screen: %s\n",
                     program_invocation_short_name, SDL_GetError());
    }
    present();
}

void closeWindow(int) {
    SdlWindow& state = sdl();
    if (state.picture != nullptr) {
        SDL_FreeSurface(state.picture);
    }
    if (state.window != nullptr) {
        SDL_DestroyWindow(state.window);
    }
    state = SdlWindow{};
    SDL_Quit();
}
