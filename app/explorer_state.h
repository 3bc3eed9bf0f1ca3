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

#include "analysis/formula_target.h"
#include "analysis/reference.h"
#include "analysis/samples.h"
#include "analysis/targets.h"
#include "app/drawing.h"
#include "window/page.h"

// The targets, in the order that Up goes round them: the four built-ins (as
// targetIndex), the presets, then the user's own function and the function of
// samples, each once there is one.
inline constexpr std::uint32_t kFirstPreset = kTargetCount;
inline constexpr std::uint32_t kOwnTarget = kFirstPreset + kPresets.size();
inline constexpr std::uint32_t kSampledTarget = kOwnTarget + 1;
inline constexpr std::uint32_t kAllTargets = kSampledTarget + 1;

// The line where the user types a formula (F): its text, the cursor as a byte
// offset into it, and the error of the last Enter, if it failed.
struct FormulaEntry {
    bool open = false;
    std::string text;
    std::size_t cursor = 0;
    ExpressionError error;
};

struct ExplorerState {
    std::uint32_t target = 0;  // 0 ... 3 as targetIndex, then the presets, then kOwnTarget
    int terms = 1;             // harmonics shown, 1 ... kMaxHarmonics
    int halvings = 0;          // h = 0.05 / 2^halvings, kFewestHalvings ... kMostHalvings
    bool playing = false;
    bool helpShown = false;
    bool soundOn = false;          // the partial sum shown, also as a tone
    bool coefficientView = false;  // the coefficients instead of the curves
    bool periodic = false;         // the target drawn as its periodic extension
    std::string ownFormula;        // the user's function as typed; "" while there is none
    std::string sampledName;       // the samples' caption name, as "samples of a.csv"; "" for none
    std::vector<double> drawnValues;  // a drawing's value a column, for its link
    FormulaEntry entry;
    Drawing drawing;            // open while a function is drawn (D)
    std::string notice;         // a caption line shown for a while, as "saved ..."
    bool onPage = false;        // in a page, which has buttons and nothing to quit to
    bool quitAsked = false;     // Escape or Q pressed once: a second press quits
    std::string samplesDigest;  // of the samples' values, drawn or read, for file names
};

inline constexpr int kFewestHalvings = -2;  // h = 0.2
inline constexpr int kMostHalvings = 4;     // h = 0.05 / 16
inline constexpr int kPlayStepMs = 500;     // playing shows one more term this often
inline constexpr int kPlayTermsPerTarget = 15;
inline constexpr int kQuitConfirmMs = 3000;  // a second Escape or Q within this quits
// The entry line shows its length from here on, against kLongestExpression.
inline constexpr std::size_t kEntryCountFrom = 180;  // characters

// What the caller must do after a change of state.
enum class ExplorerEffect {
    nothing,        // the frame stays as it is
    redraw,         // draw the frame again
    recompute,      // compute the coefficients again (target or h changed), then draw
    save,           // write the frame shown to a file
    saveTable,      // write the coefficients shown to a CSV file
    saveSamples,    // write the samples of the function shown, drawn or read, as CSV
    apply,          // compile the entry's text as the user's function (applyFormula)
    startDrawing,   // open the drawing (beginDrawing), then draw
    pointer,        // a pointer event for the drawing (drawPointer)
    finishDrawing,  // make the drawing the function (finishDrawing), or say why not
    loadSamples,    // read the page's file of samples as the function
    fullScreen,     // switch the window to the whole screen or back (toggleFullScreen)
    confirmQuit,    // the first Escape or Q: its notice shown for kQuitConfirmMs, then drawn
    openLink,       // the page's link changed: open it as if afresh
    quit,           // close the window and end the run; never on a page
};

// The key codes of keys.h. While the help is shown, any key but F11 only hides it.
// At the top level the first Escape or Q only asks (confirmQuit, with the
// notice "press Escape again to quit"), and a second one quits; any other key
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

// After apply: a formula that compiled becomes the user's function and the
// target shown, and the entry closes; otherwise the entry stays open with the
// error. Gives recompute or redraw.
ExplorerEffect applyFormula(ExplorerState& state, const std::string& formula,
                            const ExpressionError& error);

// One step of playing: one term more up to 15, else the next target's first
// term, the cube wrapping round to the step, and a preset or the user's
// function going on round all of them.
ExplorerEffect stepPlay(ExplorerState& state);

// Whether Up and Down reach the target: the user's function and the samples
// once there are such.
bool offersTarget(const ExplorerState& state, std::uint32_t target);

// The target's formula as text: a preset's, the user's, or the built-ins'
// written in the language, in their own order of operations.
std::string formulaOf(const ExplorerState& state, std::uint32_t target);

// The samples' caption name of a drawing.
inline constexpr const char* kDrawingName = "your drawing";

// The name in the caption's first line, after "f(t) = ".
std::string captionName(const ExplorerState& state);

// The slug of a target in file names and links: step, ..., triangle, ...,
// own, samples.
const char* targetSlug(std::uint32_t target);

// The target that a slug names, or kAllTargets.
std::uint32_t targetOfSlug(const std::string& slug);

double panelWidth(const ExplorerState& state);

// "fourier-<function>-<nn>.png", nn the terms in two digits or more, and the
// function its slug, or for the user's own the slug and a digest of what it
// is, so that two functions' pictures never share a name:
// "fourier-own-3fa2c1-05.png", "fourier-drawing-0b41d9-05.png".
std::string snapshotName(const ExplorerState& state);

// The file W writes the samples to: "fourier-drawing-<digest>.csv", or for
// samples from a file "fourier-samples-<digest>.csv".
std::string samplesFileName(const ExplorerState& state);

// Six hex digits of the 32-bit FNV-1a hash of bytes: short, and the same on
// every machine and in every run.
std::string shortDigest(const std::string& bytes);

// The digest of the samples' values, bit for bit.
std::string samplesDigest(const Samples& samples);

// The same name for the coefficients' table, "fourier-<target>-<nn>.csv".
std::string tableName(const ExplorerState& state);

// The caption line that gives h, or "" at the demo's own panel width.
std::string panelWidthCaption(const ExplorerState& state);

// The coefficient view's caption line: the largest error over k <= n.
std::string errorCaption(const CoefficientError& error, int n);

// The coefficient view's line where the reference values fell short of
// kReferenceTolerance within their budget, with the bound they reached; ""
// where they did not.
std::string referenceCaption(const ReferenceCoefficients& reference);

// The curves view's warning, where the quadrature is too coarse for the terms
// shown to be right (an error over 5 % of the largest coefficient), and what
// to do; "" where it is not.
std::string coarseWarning(const ExplorerState& state, const CoefficientError& error);

// The notice as it fits in cells characters: a saved file's path loses the
// start of its folders, "saved .../pictures/fourier-step-02.png", so that the
// name stays in view; any other text, or a path with no room, its end.
std::string noticeShown(const std::string& notice, int cells);

// The caption line of the sound: "" while it is off, else its pitch, or that
// there is no sound device to play it on.
std::string soundCaption(const ExplorerState& state, bool noDevice);

// Every panel width offered, coarsest first: what a formula must be finite on.
std::vector<double> panelWidthsOffered();

// The help overlay's lines: the keys and what they do, and on a page the
// buttons that do the same.
std::vector<std::string> helpLines(bool onPage);

// The keys that the page's buttons press, in the buttons' order.
const std::vector<int>& controlKeys();

// What the page's buttons show for the state: see PageControls.
PageControls pageControls(const ExplorerState& state);
