// What the picture shows, as one plain record: the function and the series
// it is given, the terms, the view and its forms, the colours, the caption
// lines it carries. Nothing of how a person got there (the entry line, a
// drawing under way, the help, a notice): the explorer's state holds this
// and that beside it. Starts, export requests, lesson frames and links hold
// this record; the frame (frame.h) is drawn from it and from what is worked
// out of it (work.h).
//
// The panel width is kept as a count of halvings of the demo's panels
// (series_choice.h), so that every h offered is the demo's scaled by a power
// of two, exactly: on [-1, 1] 0.2, 0.1, 0.05, 0.025, 0.0125, 0.00625, 0.003125.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/convergence.h"
#include "analysis/formula_target.h"
#include "analysis/interval.h"
#include "analysis/series_choice.h"
#include "analysis/series_forms.h"
#include "analysis/shapes.h"
#include "analysis/targets.h"
#include "i18n/words.h"

// The targets, in the order that Up goes round them: the four built-ins (as
// targetIndex), the presets, then the user's own function and the function of
// samples, each once there is one.
inline constexpr std::uint32_t kFirstPreset = kTargetCount;
inline constexpr std::uint32_t kOwnTarget = kFirstPreset + kPresets.size();
inline constexpr std::uint32_t kSampledTarget = kOwnTarget + 1;
inline constexpr std::uint32_t kAllTargets = kSampledTarget + 1;

// What the picture shows of the series: its curves, its coefficients, its
// errors against n, or its phasors turning. The views' table (views.h) gives
// each its token, key, words and drawing.
enum class ExplorerView { curves, coefficients, convergence, phasors, epicycles, circleErrors };

// Playing the phasors turns them once round a period in kPhasorSteps steps.
inline constexpr int kPhasorSteps = 100;

// The epicycles zoom on the tip in steps of twice as close, up to 65536
// times: a thousandth circle of a shape is then some pixels across.
inline constexpr int kMostTipZoom = 16;

// The curves' dots are at most so many pixels square (for print).
inline constexpr int kThickestDots = 3;

struct Shown {
    // The function: a target, and for the user's own its formula as typed,
    // for samples their caption name and digest (their values are the
    // library's, function_library.h), and for a drawing its value a column, for links.
    std::uint32_t target = 0;         // 0 ... 3 as targetIndex, then the presets, then kOwnTarget
    std::string ownFormula;           // "" while there is none
    std::string sampledName;          // as "samples of a.csv"; "" for none
    std::string samplesDigest;        // of the samples' values, for file names and the cache
    std::vector<double> drawnValues;  // a drawing's, on the 1024-pixel picture's columns
    // The series.
    Interval interval;  // [A, B], as typed
    SeriesKind kind = SeriesKind::full;
    int halvings = 0;                 // kFewestHalvings ... kMostHalvings
    int terms = 1;                    // harmonics shown, 1 ... kMaxHarmonics
    Weights weights = Weights::none;  // of the partial sum: curve, sound and measures
    bool exact = false;               // the reference values in place of Simpson's, whatever h
    // How it is shown.
    ExplorerView view = ExplorerView::curves;
    SeriesForm form = SeriesForm::trigonometric;  // of the chart and the written sum
    bool periodic = false;                        // the target drawn as its periodic extension
    bool sumWritten = false;                      // caption lines with the sum written out
    bool measuresShown = false;                   // a caption line with the measures
    bool light = false;                           // the light palette, for a bright room
    int dotSize = 1;          // the curves' dots, squares of so many pixels (for print)
    int textScale = 1;        // the text's, a whole number: an 8 x 8 glyph at 1
    int chosenTextScale = 0;  // 1 ... 6 as a person chose it (Ctrl+=), or 0: as the size fits
    int phasorStep = 0;       // where the phasors are: 0 ... kPhasorSteps - 1
    bool soundOn = false;     // the partial sum shown, also heard as a tone
    std::string lessonSay;    // a lesson's caption line, "" for none
    // The epicycles' shape, and how many of its circles turn: a built-in one,
    // or, once there is one, the user's (an SVG file's or a drawing), whose
    // curves are the library's; Up and Down go round them all.
    Shape shape = Shape::heart;
    bool ownShapeShown = false;  // the user's shape, not the built-in
    std::string ownShapeName;    // as its caption names it, "star.svg"; "" while there is none
    std::string shapeDigest;     // of the user's shape's points, for the cache
    std::string drawnShapeCode;  // a drawing's, for links (drawn_shape.h); "" for a file's
    int circles = 20;            // 1 ... kMostCircles
    bool byFrequency = false;    // the circles in the order 1, -1, 2, -2, ..., not largest first
    int tipZoom = 0;             // the epicycles seen 2^tipZoom times as close, about the tip
    // The language of its words: a token of languages.h, English's the program's own.
    std::string language = "en";
    bool operator==(const Shown&) const = default;
};

// The words of the record's language.
Words wordsOf(const Shown& shown);

// What the count's keys, slider, buttons and playing count in the record's
// view, as its row says (views.h): the series' terms, 1 ... kMaxHarmonics,
// the shape's circles, 1 ... kMostCircles, or nothing (0, and setting it
// changes nothing).
int shownCount(const Shown& shown);
int mostShownCount(const Shown& shown);
void setShownCount(Shown& shown, int count);

// Whether the record can show the target: the user's function and the
// samples once there are such.
bool offersTarget(const Shown& shown, std::uint32_t target);

// The record's chosen text scale after Ctrl+= (larger) or Ctrl+-, from its
// scale shown (text_scale.h).
void chooseTextScale(Shown& shown, bool larger);

// The panel width of the record's series (panelWidthOf, series_choice.h).
double panelWidth(const Shown& shown);
