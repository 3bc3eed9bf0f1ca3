#include <deque>
#include <utility>

#include "window/headless.h"
#include "window/window.h"

namespace {

struct Headless {
    bool recording = true;
    std::vector<GfxCall> calls;
    FrameSink sink;
    std::deque<int> keys;
};

Headless& headless() {
    static Headless state;
    return state;
}

void showFrame(GfxOp shownBy) {
    if (headless().sink) {
        headless().sink(windowState().surface, shownBy);
    }
}

}  // namespace

void noteCall(GfxOp op, int a0, int a1, int a2, int a3, const char* text) {
    Headless& state = headless();
    if (state.recording) {
        state.calls.push_back({op, {a0, a1, a2, a3}, text != nullptr ? text : ""});
    }
}

void resetHeadless() {
    headless().calls.clear();
    headless().keys.clear();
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
    headless().keys.assign(keys.begin(), keys.end());
}

int openWindow(int width, int height, const char* title, int left, int top, bool, bool) {
    noteCall(GfxOp::openWindow, width, height, left, top, title);
    startWindowState(width, height);
    return 1;
}

void delayMs(int ms) {
    noteCall(GfxOp::delayMs, ms, 0, 0, 0, nullptr);
    showFrame(GfxOp::delayMs);
}

int waitKey() {
    noteCall(GfxOp::waitKey, 0, 0, 0, 0, nullptr);
    showFrame(GfxOp::waitKey);
    std::deque<int>& keys = headless().keys;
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
        return kKeyEscape;
    }
    const int key = keys.front();
    keys.pop_front();
    return key;
}

void closeWindow(int which) {
    noteCall(GfxOp::closeWindow, which, 0, 0, 0, nullptr);
}
