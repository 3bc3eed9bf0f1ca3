// The whole self-running demonstration: opens the window, shows the 60 frames
// (four targets, 1 ... 15 harmonics each, 500 ms apart), waits for one key,
// closes the window. Returns the exit code, 0.
#pragma once

int runDemo();
