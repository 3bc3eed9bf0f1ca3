// Playing keeps its time against a virtual clock: the steps fall due on one
// grid from the first, whatever each frame took to draw; a frame slower than
// a step leaves steps out and the next still falls on the grid.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "explorer/play_pacing.h"

namespace {

struct VirtualClock {
    using duration = std::chrono::milliseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<VirtualClock>;
};

struct Played {
    int steps = 0;                   // the phase the picture has reached
    std::vector<long long> shownAt;  // ms, when each picture was done
};

// The explorer's loop: wait for the step due, take the steps due, draw the
// frame for drawMs(frame), over ms of virtual time.
template <typename DrawMs>
Played play(std::chrono::milliseconds step, long long ms, DrawMs drawMs) {
    using std::chrono::milliseconds;
    VirtualClock::time_point now{};
    VirtualClock::time_point due = now + step;
    Played played;
    for (int frame = 0; now.time_since_epoch().count() < ms; ++frame) {
        now = std::max(now, due);
        played.steps += stepsDue<VirtualClock>(due, now, step);
        now += milliseconds(drawMs(frame));
        played.shownAt.push_back(now.time_since_epoch().count());
    }
    return played;
}

TEST(PlayPacingTest, AFrameOfAnyCostKeepsTheTurnsTime) {
    const std::chrono::milliseconds step(40);  // the phasors: 100 steps, a turn in 4 s
    const struct {
        const char* what;
        int drawMs;
    } kCases[] = {{"a quick frame", 6},
                  {"a frame of most of a step", 39},
                  {"a frame of a step and a half", 60},
                  {"a frame of three steps", 120}};
    for (const auto& c : kCases) {
        const Played played = play(step, 4000, [&c](int) { return c.drawMs; });
        // By 4 s the turn is done, within the step the last frame is late by.
        EXPECT_GE(played.steps, 100 - (c.drawMs + 39) / 40) << c.what;
        EXPECT_LE(played.steps, 101) << c.what;
    }
}

TEST(PlayPacingTest, ASlowFrameLeavesStepsOutAndTheNextFallOnTheirTimes) {
    const std::chrono::milliseconds step(40);
    // The fifth frame takes 100 ms: the two steps it covers are left out.
    const Played played = play(step, 400, [](int frame) { return frame == 4 ? 100 : 5; });
    ASSERT_GE(played.shownAt.size(), 7u);
    EXPECT_EQ(played.shownAt[3], 165);  // step 4 due at 160, drawn in 5 ms
    EXPECT_EQ(played.shownAt[4], 300);  // step 5 due at 200, drawn in 100 ms
    EXPECT_EQ(played.shownAt[5], 305);  // steps 6 and 7, due by 300, at once
    EXPECT_EQ(played.shownAt[6], 325);  // step 8 at its 320
    EXPECT_EQ(played.steps, 10);        // at 400 ms, as if every frame were quick
}

// A wait that ran out early, as a headless run's does, or long after its
// time, as a hidden page's does, still takes its one step, and the next
// falls a step after it.
TEST(PlayPacingTest, AWaitThatRanOutTakesItsStep) {
    using std::chrono::milliseconds;
    VirtualClock::time_point due{milliseconds(500)};
    EXPECT_EQ(
        stepsDue<VirtualClock>(due, VirtualClock::time_point{milliseconds(12)}, milliseconds(500)),
        1);
    EXPECT_EQ(due.time_since_epoch().count(), 512);
    EXPECT_EQ(
        stepsDue<VirtualClock>(due, VirtualClock::time_point{milliseconds(512)}, milliseconds(500)),
        1);
    EXPECT_EQ(due.time_since_epoch().count(), 1012);
    // Stopped for a while, as a hidden page is: it goes on, one step at a time.
    EXPECT_EQ(stepsDue<VirtualClock>(due, VirtualClock::time_point{milliseconds(5012)},
                                     milliseconds(500)),
              1);
    EXPECT_EQ(due.time_since_epoch().count(), 5512);
}

}  // namespace
