// What a key or a step of playing does to the explorer's state
// (explorer_view.h). Pure: nothing here draws or waits.
#pragma once

#include <cstdint>
#include <string>

#include "explorer/explorer_view.h"

// What the caller must do after a change of state.
enum class ExplorerEffect {
    nothing,        // the frame stays as it is
    redraw,         // draw the frame again
    recompute,      // compute the coefficients again (target or h changed), then draw
    save,           // write the frame shown to a file
    saveTable,      // write the coefficients shown to a CSV file
    saveSamples,    // write the samples of the function shown, drawn or read, as CSV
    apply,          // compile the entry's text as the user's function (applyFormula)
    applyInterval,  // read the entry's text, or the page's, as the interval (applyInterval)
    startDrawing,   // open the drawing (beginDrawing), then draw
    pointer,        // a pointer event for the drawing (drawPointer)
    finishDrawing,  // make the drawing the function or the shape, or say why not
    loadSamples,    // read the page's file of samples as the function
    loadSvg,        // the page's SVG file, as its parser read it, as the shape
    fullScreen,     // switch the window to the whole screen or back (toggleFullScreen)
    confirmQuit,    // the first Escape or Q: its notice shown for kQuitConfirmMs, then drawn
    openLink,       // the page's link changed: open it as if afresh
    openLesson,     // the page's lesson file: play it (lesson.h)
    focusField,     // F on a page: the keys go to its formula field (focusFormulaField)
    quit,           // close the window and end the run; never on a page
    refit,          // the text's size was chosen: fit the picture to it (fitWindow), then draw
};

// The next target offered from the record's, going round by step (1 or -1).
std::uint32_t nextTarget(const Shown& shown, int step);

// The key codes of keys.h, as the commands' table (explorer_commands.h)
// answers them. While the help is shown, any key but F11 only hides it. At
// the top level the first Escape or Q only asks (confirmQuit, with the notice
// "press Escape again to quit"), and a second one quits; any other key
// forgets the first.
ExplorerEffect applyKey(ExplorerState& state, int key);

// While the entry is open, keys edit it instead (applyEntryKey); while the
// drawing is open, Enter finishes it, Escape closes it and the pointer draws.
// kKeyText stands for the typed text given.
ExplorerEffect applyTypedKey(ExplorerState& state, int key, const std::string& text);

// The entry's keys: kKeyText inserts text at the cursor, as much of it as keeps
// the line within kLongestExpression bytes, by whole characters; Backspace, Delete,
// Left, Right, Home and End edit and move by whole UTF-8 characters; Enter
// asks to apply; Escape closes the entry, changing nothing else.
ExplorerEffect applyEntryKey(ExplorerState& state, int key, const std::string& text);

// After applyInterval: an interval that was read, and on which the function
// shown is a target, becomes the state's, and the entry closes; otherwise the
// entry stays open with the error. Gives recompute or redraw.
ExplorerEffect applyInterval(ExplorerState& state, const Interval& interval,
                             const ExpressionError& error);

// After apply: a formula that compiled becomes the user's function and the
// target shown, and the entry closes; otherwise the entry stays open with the
// error. Gives recompute or redraw.
ExplorerEffect applyFormula(ExplorerState& state, const std::string& formula,
                            const ExpressionError& error);

// One step of playing: one term more up to 15, else the next target's first
// term, the cube wrapping round to the step, and a preset or the user's
// function going on round all of them. In the phasor view, the phasors turn
// one step on instead, round and round.
ExplorerEffect stepPlay(ExplorerState& state);

// How long a step of playing lasts: kPlayStepMs, or a turning view's step (views.h).
int playStepMs(const ExplorerState& state);
