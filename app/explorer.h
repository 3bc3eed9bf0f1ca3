// fourier-explore: the demo's frames at the user's own pace. It opens the same
// window, starts on the step with 1 term, paused, and then serves keys
// (explorer_state.h) until Escape or Q, or until the window is closed; the
// window layer ends the process on SIGINT and SIGTERM. S saves the frame shown
// into the current directory and prints its path on stdout; a failure to save
// is told on stderr and the explorer goes on. Returns the exit code, 0.
#pragma once

int runExplorer();
