// fourier-explore: the demo's frames at the user's own pace. It opens the same
// window, starts where start says (the step with 1 term by default, or the
// state of the page's link in the browser), paused, and then serves keys
// (explorer_state.h) until Escape or Q, or until the window is closed; the
// window layer ends the process on SIGINT and SIGTERM. S saves the frame shown
// into the current directory and prints its path on stdout; a failure to save
// is told on stderr and the explorer goes on; either way a caption line says
// so for kNoticeMs. Returns the exit code, 0.
//
// A start formula must be one that compiles as a target (formula_target.h);
// the caller checks it first. With a lesson (lesson.h), the explorer plays it
// first (lesson_play.h), then goes on from where it ended or was left.
#pragma once

#include "starts/lesson.h"
#include "starts/state_link.h"

inline constexpr int kNoticeMs = 2000;

int runExplorer(const ExplorerStart& start = ExplorerStart{}, const Lesson* lesson = nullptr);
