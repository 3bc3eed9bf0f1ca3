// Measures the real program's pacing: the wall time from the first frame to
// the key wait, against 60 pauses of 500 ms plus the frames' own draw time.
// Linked with --wrap for clearScreen, delayMs and waitKey (by their mangled
// names: _Z11clearScreenv, _Z7delayMsi, _Z7waitKeyv), so the driver's calls
// pass through here on their way to the SDL window; the key wait returns at
// once. Exits 1 if the run took longer than allowed.
#include <chrono>
#include <cstdio>

#include "demo/demo.h"

using Clock = std::chrono::steady_clock;

extern "C" {
void __real__Z11clearScreenv();
void __real__Z7delayMsi(int ms);
void __wrap__Z11clearScreenv();
void __wrap__Z7delayMsi(int ms);
int __wrap__Z7waitKeyv();
}

namespace {

constexpr double kPauseSeconds = 0.5;
constexpr int kFrames = 60;
constexpr double kAllowedOverrunSeconds = 0.1;  // for the whole run: under 2 ms a frame

Clock::time_point firstFrame;
Clock::time_point frameStart;
Clock::time_point keyWait;
double drawSeconds = 0.0;
int frames = 0;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

void __wrap__Z11clearScreenv() {
    frameStart = Clock::now();
    if (frames == 0) {
        firstFrame = frameStart;
    }
    __real__Z11clearScreenv();
}

void __wrap__Z7delayMsi(int ms) {
    drawSeconds += seconds(Clock::now() - frameStart);
    ++frames;
    __real__Z7delayMsi(ms);
}

int __wrap__Z7waitKeyv() {
    keyWait = Clock::now();
    return 0;
}

int main() {
    runDemo();
    const double total = seconds(keyWait - firstFrame);
    const double planned = kFrames * kPauseSeconds + drawSeconds;
    std::printf("frames: %d\nfirst frame to key wait: %.4f s\n", frames, total);
    std::printf("pauses %.1f s + draw time %.4f s = %.4f s\noverrun: %+.4f s\n",
                kFrames * kPauseSeconds, drawSeconds, planned, total - planned);
    return frames == kFrames && total >= kFrames * kPauseSeconds &&
                   total - planned <= kAllowedOverrunSeconds
               ? 0
               : 1;
}
