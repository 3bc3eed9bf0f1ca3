// Thousands of seeded random calls of the window layer's drawing operations:
// coordinates across the whole int range, radii up to INT_MAX, long texts of
// bytes of every value that begins no UTF-8 character, colours far outside
// 0 ... 15. Each call must stay inside
// the picture (the sanitizer build watches every write), draw exactly what an
// independent long-double oracle says, and finish in bounded time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "raster/font8x8.h"
#include "window/headless.h"
#include "window/window.h"

namespace {

using Clock = std::chrono::steady_clock;
using Real = long double;

constexpr std::uint64_t kSeed = 20261220;
constexpr int kWidth = 97;  // odd and non-square: off-by-ones and swapped axes show
constexpr int kHeight = 61;
constexpr int kCalls = 6000;
constexpr auto kCallBudget = std::chrono::milliseconds(100);  // generous for sanitizer builds

class RandomCalls : public ::testing::Test {
  protected:
    std::mt19937_64 random{kSeed};

    int any(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // Near the picture, anywhere in the int range, or at its very ends.
    int coordinate(int size) {
        switch (any(0, 5)) {
            case 0:
            case 1:
                return any(-40, size + 40);
            case 2:
                return any(INT_MIN, INT_MAX);
            case 3:
                return any(-1000000, 1000000);
            default: {
                const int ends[] = {INT_MIN,  INT_MIN + 1, -1,          0,      1,
                                    size - 1, size,        INT_MAX - 1, INT_MAX};
                return ends[any(0, 8)];
            }
        }
    }

    int radius() {
        switch (any(0, 3)) {
            case 0:
            case 1:
                return any(0, 60);
            case 2:
                return any(INT_MIN, INT_MAX);
            default:
                return any(0, 1) == 0 ? INT_MAX : INT_MIN;
        }
    }

    int colour() { return any(0, 2) == 0 ? any(0, 15) : any(INT_MIN, INT_MAX); }

    // Bytes that begin no UTF-8 character, each drawn as its own 8 x 8
    // glyph, a cell a byte (UTF-8 text has its own tests, in surface_test).
    std::string text() {
        std::string s(static_cast<std::size_t>(any(0, 2) == 0 ? any(0, 2000) : any(0, 12)), 'x');
        std::generate(s.begin(), s.end(), [this] {
            const int byte = any(1, 0xBF + (0xFF - 0xF8 + 1));
            return static_cast<char>(byte <= 0xBF ? byte : byte - 0xC0 + 0xF8);
        });
        return s;
    }

    void SetUp() override {
        resetHeadless();
        setRecording(false);
        openWindow(kWidth, kHeight, "random", 0, 0, false, true);
    }
    void TearDown() override { setRecording(true); }
};

std::uint8_t expectedIndex(int colour) {
    return static_cast<std::uint8_t>(colour & 15);
}

// The line's ideal minor coordinate at a major coordinate, and whether the
// pixel at (x, y) may be part of it.
bool onLine(int x1, int y1, int x2, int y2, int x, int y) {
    const Real dx = Real(x2) - x1, dy = Real(y2) - y1;
    const bool xMajor = std::fabs(dx) >= std::fabs(dy);
    const Real major = xMajor ? Real(x) - x1 : Real(y) - y1;
    const Real span = xMajor ? dx : dy;
    if (span == 0) {
        return x == x1 && y == y1;
    }
    const Real t = major / span;
    if (t < 0 || t > 1) {
        return false;
    }
    const Real ideal = xMajor ? y1 + t * dy : x1 + t * dx;
    return std::fabs((xMajor ? Real(y) : Real(x)) - ideal) <= 0.5L + 1e-9L;
}

// -1 outside, 1 inside, 0 too close to the edge for long doubles to tell.
int ellipseSide(int cx, int cy, int rx, int ry, int x, int y) {
    const Real ax = std::fabs(Real(rx)), ay = std::fabs(Real(ry));
    const Real dx = Real(x) - cx, dy = Real(y) - cy;
    if (std::fabs(dx) > ax || std::fabs(dy) > ay) {
        return -1;
    }
    const Real lhs = dx * dx * ay * ay + dy * dy * ax * ax;
    const Real rhs = ax * ax * ay * ay;
    if (std::fabs(lhs - rhs) <= 1e-12L * rhs) {
        return 0;
    }
    return lhs < rhs ? 1 : -1;
}

TEST_F(RandomCalls, EveryCallDrawsExactlyItsShapeInsideThePicture) {
    auto maxCall = Clock::duration::zero();
    for (int call = 0; call < kCalls; ++call) {
        clearScreen();
        const int c = colour();
        const int kind = any(0, 3);
        const int x1 = coordinate(kWidth), y1 = coordinate(kHeight);
        const int x2 = coordinate(kWidth), y2 = coordinate(kHeight);
        const int rx = radius(), ry = radius();
        const std::string s = text();
        setDrawColor(c);

        const Clock::time_point start = Clock::now();
        switch (kind) {
            case 0:
                drawLine(x1, y1, x2, y2);
                break;
            case 1:
                drawFilledEllipse(x1, y1, rx, ry);
                break;
            case 2:
                drawText(x1, y1, s.c_str());
                break;
            default:
                setPixel(x1, y1, c);
                break;
        }
        maxCall = std::max(maxCall, Clock::now() - start);

        const Surface& picture = headlessSurface();
        ASSERT_EQ(picture.pixels.size(), std::size_t{kWidth} * kHeight);
        const std::uint8_t index = expectedIndex(c);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool painted = pixelAt(picture, x, y) != 0;
                if (painted) {
                    ASSERT_EQ(pixelAt(picture, x, y), index) << "call " << call;
                }
                switch (kind) {
                    case 0:
                        if (painted) {
                            ASSERT_TRUE(onLine(x1, y1, x2, y2, x, y))
                                << "call " << call << ": (" << x << ", " << y << ") off the line";
                        }
                        break;
                    case 1: {
                        const int side = ellipseSide(x1, y1, rx, ry, x, y);
                        if (side != 0 && index != 0) {
                            ASSERT_EQ(painted, side > 0) << "call " << call << ": (" << x << ", "
                                                         << y << ") against the ellipse";
                        }
                        break;
                    }
                    case 2:
                        if (painted) {
                            const long long cell =
                                (Real(x) - x1) >= 0 ? (x - Real(x1)) / kGlyphSize : -1;
                            ASSERT_TRUE(cell >= 0 && cell < static_cast<long long>(s.size()) &&
                                        y >= y1 && Real(y) < Real(y1) + kGlyphSize)
                                << "call " << call << ": (" << x << ", " << y
                                << ") outside the text";
                            const int row = y - y1;
                            const int column =
                                static_cast<int>(Real(x) - x1 - Real(cell) * kGlyphSize);
                            const std::uint8_t* glyph =
                                glyphRows(static_cast<unsigned char>(s[cell]));
                            ASSERT_NE(glyph[row] & (0x80 >> column), 0) << "call " << call;
                        }
                        break;
                    default:
                        ASSERT_EQ(painted, index != 0 && x == x1 && y == y1) << "call " << call;
                        break;
                }
            }
        }
        // A line whose end lies on the picture draws that end.
        if (kind == 0 && index != 0 && x1 >= 0 && x1 < kWidth && y1 >= 0 && y1 < kHeight) {
            ASSERT_NE(pixelAt(picture, x1, y1), 0) << "call " << call;
        }
    }
    EXPECT_LT(maxCall, kCallBudget);
}

// On the full 1024 x 768 picture the worst cases cover it whole; none may
// take longer because its numbers are huge.
TEST_F(RandomCalls, ExtremeCallsOnTheFullPictureAreBounded) {
    openWindow(1024, 768, "random", 0, 0, false, true);
    std::string everyByte;
    for (int b = 1; b < 256; ++b) {
        everyByte += static_cast<char>(b);
    }
    auto maxCall = Clock::duration::zero();
    for (int call = 0; call < 400; ++call) {
        setDrawColor(colour());
        const Clock::time_point start = Clock::now();
        switch (call % 3) {
            case 0:
                drawLine(any(INT_MIN, INT_MAX), any(INT_MIN, INT_MAX), any(INT_MIN, INT_MAX),
                         any(INT_MIN, INT_MAX));
                break;
            case 1:
                drawFilledEllipse(coordinate(1024), coordinate(768), radius(), radius());
                break;
            default:
                drawText(coordinate(1024), coordinate(768), everyByte.c_str());
                break;
        }
        maxCall = std::max(maxCall, Clock::now() - start);
    }
    EXPECT_LT(maxCall, kCallBudget);
    for (const std::uint8_t pixel : headlessSurface().pixels) {
        ASSERT_LT(pixel, 16);
    }
}

}  // namespace
