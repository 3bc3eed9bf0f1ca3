// The explorer's state, and what a key or a step of playing does to it. Pure:
// nothing here draws or waits.
//
// The panel width is kept as a count of halvings of the demo's 0.05, so that
// every h offered is 0.05 scaled by a power of two, exactly: 0.2, 0.1, 0.05,
// 0.025, 0.0125, 0.00625, 0.003125.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/reference.h"

struct ExplorerState {
    std::uint32_t target = 0;  // as targetIndex: 0 step, 1 semicircle, 2 quintic, 3 cube
    int terms = 1;             // harmonics shown, 1 ... kMaxHarmonics
    int halvings = 0;          // h = 0.05 / 2^halvings, kFewestHalvings ... kMostHalvings
    bool playing = false;
    bool helpShown = false;
    bool soundOn = false;          // the partial sum shown, also as a tone
    bool coefficientView = false;  // the coefficients instead of the curves
};

inline constexpr int kFewestHalvings = -2;  // h = 0.2
inline constexpr int kMostHalvings = 4;     // h = 0.05 / 16
inline constexpr int kPlayStepMs = 500;     // playing shows one more term this often
inline constexpr int kPlayTermsPerTarget = 15;

// What the caller must do after a change of state.
enum class ExplorerEffect {
    nothing,    // the frame stays as it is
    redraw,     // draw the frame again
    recompute,  // compute the coefficients again (target or h changed), then draw
    save,       // write the frame shown to a file
    saveTable,  // write the coefficients shown to a CSV file
    quit,
};

// The key codes of keys.h. While the help is shown, any key only hides it.
ExplorerEffect applyKey(ExplorerState& state, int key);

// One step of playing: one term more up to 15, else the next target's first
// term, the cube wrapping round to the step.
ExplorerEffect stepPlay(ExplorerState& state);

double panelWidth(const ExplorerState& state);

// "fourier-<target>-<nn>.png", nn the terms in two digits or more.
std::string snapshotName(const ExplorerState& state);

// The same name for the coefficients' table, "fourier-<target>-<nn>.csv".
std::string tableName(const ExplorerState& state);

// The caption line that gives h, or "" at the demo's own panel width.
std::string panelWidthCaption(const ExplorerState& state);

// The coefficient view's caption line: the largest error over k <= n.
std::string errorCaption(const CoefficientError& error, int n);

// The curves view's warning, where the quadrature is too coarse for the terms
// shown to be right (an error over 5 % of the largest coefficient), and what
// to do; "" where it is not.
std::string coarseWarning(const ExplorerState& state, const CoefficientError& error);

// The caption line of the sound: "" while it is off, else its pitch, or that
// there is no sound device to play it on.
std::string soundCaption(const ExplorerState& state, bool noDevice);

// The help overlay's lines: the keys and what they do.
const std::vector<std::string>& helpLines();
