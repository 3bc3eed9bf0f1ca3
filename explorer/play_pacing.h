// When playing's steps are due: one every step from the first, whatever a
// frame took to draw, so that a turn of the phasors takes its 4 s and a
// term of Play its 500 ms at any size or count. A slow frame delays its own
// picture, not the clock; a frame drawn past the next step's time leaves
// that step out, and never slows the ones after it.
#pragma once

#include <chrono>

// Past this, playing was stopped, not slow (a hidden page, a machine
// asleep): it goes on from where it stood, with no steps left out.
inline constexpr std::chrono::milliseconds kLongestCatchUp{1000};

// How many steps to take when the wait for the step due ran out at now: 1,
// and one more for each whole step since it was due; due moves on by as
// many. A wait that ran out before due (a headless run's, which does not
// wait), or more than kLongestCatchUp after it, takes its one step, and the
// next is a step from now.
template <typename Clock>
int stepsDue(typename Clock::time_point& due, typename Clock::time_point now,
             std::chrono::milliseconds step) {
    if (now < due || now - due > kLongestCatchUp) {
        due = now + step;
        return 1;
    }
    const auto late = static_cast<int>((now - due) / step);
    due += (late + 1) * step;
    return late + 1;
}
