// The explorer's state: what it shows and how, as a plain record. Its keys
// change it (explorer_state.h), its texts and frames are worked out from it
// (explorer_texts.h, explorer_frame.h); nothing here draws or waits.
//
// The panel width is kept as a count of halvings of the demo's panels
// (series_choice.h), so that every h offered is the demo's scaled by a power
// of two, exactly: on [-1, 1] 0.2, 0.1, 0.05, 0.025, 0.0125, 0.00625, 0.003125.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/convergence.h"
#include "analysis/expression.h"
#include "analysis/formula_target.h"
#include "analysis/series_choice.h"
#include "analysis/series_forms.h"
#include "analysis/targets.h"
#include "app/drawing.h"

// The targets, in the order that Up goes round them: the four built-ins (as
// targetIndex), the presets, then the user's own function and the function of
// samples, each once there is one.
inline constexpr std::uint32_t kFirstPreset = kTargetCount;
inline constexpr std::uint32_t kOwnTarget = kFirstPreset + kPresets.size();
inline constexpr std::uint32_t kSampledTarget = kOwnTarget + 1;
inline constexpr std::uint32_t kAllTargets = kSampledTarget + 1;

// The line where the user types a formula (F), or the interval (I): its
// text, the cursor as a byte offset into it, and the error of the last
// Enter, if it failed.
struct FormulaEntry {
    bool open = false;
    std::string text;
    std::size_t cursor = 0;
    ExpressionError error;
    bool interval = false;  // the line is the interval's, "A,B"
};

// What the picture shows of the series: its curves, its coefficients (C),
// its errors against n (V), or its phasors turning (P).
enum class ExplorerView { curves, coefficients, convergence, phasors };

// Playing the phasors turns them once round a period in kPhasorSteps steps.
inline constexpr int kPhasorSteps = 100;
inline constexpr int kPhasorStepMs = 40;  // 4 s a period

struct ExplorerState {
    std::uint32_t target = 0;  // 0 ... 3 as targetIndex, then the presets, then kOwnTarget
    int terms = 1;             // harmonics shown, 1 ... kMaxHarmonics
    int halvings = 0;          // the panels' halvings, kFewestHalvings ... kMostHalvings
    bool playing = false;
    bool helpShown = false;
    bool soundOn = false;  // the partial sum shown, also as a tone
    ExplorerView view = ExplorerView::curves;
    SeriesForm form = SeriesForm::trigonometric;  // of the chart and the written sum (Y)
    bool sumWritten = false;                      // caption lines with the sum written out (T)
    int phasorStep = 0;                           // where the phasors are: 0 ... kPhasorSteps - 1
    Weights weights = Weights::none;              // of the partial sum: curve, sound and measures
    bool measuresShown = false;                   // a caption line with the measures (M)
    bool periodic = false;                        // the target drawn as its periodic extension
    bool light = false;       // shown in the light palette, for a bright room (L)
    std::string ownFormula;   // the user's function as typed; "" while there is none
    std::string sampledName;  // the samples' caption name, as "samples of a.csv"; "" for none
    std::vector<double> drawnValues;  // a drawing's value a column, for its link
    FormulaEntry entry;
    Drawing drawing;            // open while a function is drawn (D)
    std::string notice;         // a caption line shown for a while, as "saved ..."
    bool onPage = false;        // in a page, which has buttons and nothing to quit to
    bool quitAsked = false;     // Escape or Q pressed once: a second press quits
    std::string samplesDigest;  // of the samples' values, drawn or read, for file names
    Interval interval;          // the series' [A, B], as typed
    SeriesKind kind = SeriesKind::full;
    int dotSize = 1;        // the curves' dots, squares of so many pixels (the export's, for print)
    std::string lessonSay;  // a lesson's caption line, "" for none
    std::string lessonLine;  // where a lesson is: "lesson 12/48"; "" outside one
};

inline constexpr int kPlayStepMs = 500;  // playing shows one more term this often
inline constexpr int kPlayTermsPerTarget = 15;
inline constexpr int kQuitConfirmMs = 3000;  // a second Escape or Q within this quits
// The entry line shows its length from here on, against kLongestExpression.
inline constexpr std::size_t kEntryCountFrom = 180;  // characters

// The samples' caption name of a drawing.
inline constexpr const char* kDrawingName = "your drawing";

// Whether Up and Down reach the target: the user's function and the samples
// once there are such.
bool offersTarget(const ExplorerState& state, std::uint32_t target);

// The panel width of the state's series (panelWidthOf, series_choice.h).
double panelWidth(const ExplorerState& state);
