// The views, one row each: what the picture can show of a series. A row
// gives the view's token (links, lessons and --view read it), its key, its
// words in the help and on the page's button, what it needs worked out
// (work.h), how far right the captions over it may run, its caption lines
// and its drawing. Adding a view is a row here, with its measures in
// analysis/ and its chart in plot/.
#pragma once

#include <string>
#include <vector>

#include "plot/plot_frame.h"
#include "show/shown.h"

struct ShownWork;

// What a view draws from.
struct ViewFrame {
    const PlotFrame& window;  // the whole picture
    const Shown& shown;
    const ShownWork& work;
    double fraction;       // where the phasors are in their period, 0 <= fraction < 1
    int dotSize;           // the curves' dots, in pixels
    int captionLines = 0;  // the caption lines drawn over it, the demo's three too
};

// What a view's count is: the series' terms, the shape's circles, or none.
enum class ViewCount { terms, circles, none };
// What playing does in a view: adds terms, turns the phasors or the circles
// once round in kPhasorSteps steps, or nothing.
enum class ViewPlay { addTerms, turn, nothing };

struct ViewRow {
    ExplorerView view;
    const char* token;
    int key;                // keys.h's code that switches to it and back; 0 for none
    const char* helpKeys;   // as the help names the key
    const char* helpWords;  // what the key does, in the help
    const char* button;     // the page's button that does the same
    bool needsConvergence;  // the measures of S_1 ... S_99 (work.h)
    bool needsCurveTable;   // the sum's harmonics at the curves' samples (work.h)
    bool needsEpicycles;    // the shape's chain of circles (work.h)
    ViewCount count;        // what its count keys, slider, buttons, lessons and links set
    ViewPlay play;
    int turnStepMs;  // a turning view's step, in ms; 0 for the others
    // The right end of the caption lines over the view's picture.
    int (*captionsRight)(const ViewFrame& frame);
    // The view's own caption lines, under the demo's three, "" for none.
    std::vector<std::string> (*captions)(const ViewFrame& frame);
    // The picture, with the function's name and the terms in its captions.
    void (*draw)(const ViewFrame& frame, int captionsRight);
    // Its first three caption lines, whole: what it is of and how many terms.
    std::vector<std::string> (*names)(const ViewFrame& frame) = nullptr;
};

// Every view, the curves first: the view the others switch back to.
const std::vector<ViewRow>& viewRows();

// The row of a view; of the token or the key, or nullptr for none.
const ViewRow& viewRow(ExplorerView view);
const ViewRow* viewOfToken(const std::string& token);
const ViewRow* viewOfKey(int key);

// The views' tokens as a message lists them: "curves, coefficients,
// convergence, phasors, epicycles or circle-errors".
std::string viewTokensText();
std::vector<std::string> viewTokens();

// The token of a view, and back: false for a token that is none.
const char* viewName(ExplorerView view);
bool viewOfName(const std::string& name, ExplorerView& view);
