// libFuzzer target for the drawing operations of window.h, through the
// headless layer: the bytes are read as a sequence of calls with arguments
// of any int value. Besides no crash and no report from the sanitizers: every
// pixel stays a palette index, 0 ... 15, and no call takes time that grows
// with its coordinates (libFuzzer's -timeout catches one that does). The
// count of calls made is printed at the end of a run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "window/headless.h"
#include "window/window.h"

namespace {

constexpr int kWidth = 61;  // pixels: odd sizes, so that halves and edges differ
constexpr int kHeight = 47;
constexpr int kPaletteColours = 16;
constexpr std::size_t kLongestText = 24;  // bytes of a drawText's text

unsigned long long calls = 0;

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool more() const { return at < size; }

    int next() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = value << 8 | (at < size ? data[at++] : 0);
        }
        return static_cast<int>(value);
    }
};

void tellCalls() {
    std::printf("drawing_fuzz: %llu calls\n", calls);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRecording(false);
    openWindow(kWidth, kHeight, "fuzz", 0, 0, false, false);
    std::atexit(tellCalls);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    clearScreen();
    Reader in{data, size};
    while (in.more()) {
        const int op = data[in.at++] % 6;
        ++calls;
        switch (op) {
            case 0:
                setDrawColor(in.next());
                break;
            case 1: {
                const int x1 = in.next(), y1 = in.next(), x2 = in.next(), y2 = in.next();
                drawLine(x1, y1, x2, y2);
                break;
            }
            case 2: {
                const int cx = in.next(), cy = in.next(), rx = in.next(), ry = in.next();
                drawFilledEllipse(cx, cy, rx, ry);
                break;
            }
            case 3: {
                const int x = in.next(), y = in.next();
                char text[kLongestText + 1] = {};
                for (std::size_t i = 0; i < kLongestText && in.more(); ++i) {
                    text[i] = static_cast<char>(data[in.at++]);
                    if (text[i] == '\0') {
                        break;
                    }
                }
                drawText(x, y, text);
                break;
            }
            case 4: {
                const int x = in.next(), y = in.next(), colour = in.next();
                setPixel(x, y, colour);
                break;
            }
            default:
                clearScreen();
                break;
        }
    }
    for (const std::uint8_t pixel : headlessSurface().pixels) {
        if (pixel >= kPaletteColours) {
            std::abort();
        }
    }
    return 0;
}
