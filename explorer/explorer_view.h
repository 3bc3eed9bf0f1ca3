// The explorer's state: the record of what it shows (show/shown.h) and, beside
// it, how a person is reaching it: playing, the help, the entry line, a
// drawing under way, a notice, a quit asked for. Its keys change it
// (explorer_state.h); its frame is the record's with these drawn over it
// (explorer_frame.h); nothing here draws or waits.
#pragma once

#include <cstddef>
#include <string>

#include "analysis/expression.h"
#include "explorer/drawing.h"
#include "explorer/shape_drawing.h"
#include "show/function_library.h"
#include "show/shown.h"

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

struct ExplorerState {
    Shown shown;  // what the picture shows
    bool playing = false;
    bool helpShown = false;
    FormulaEntry entry;
    Drawing drawing;            // open while a function is drawn (D)
    ShapeDrawing shapeDrawing;  // open while a shape is drawn (D in the epicycles)
    std::string notice;         // a caption line shown for a while, as "saved ..."
    bool onPage = false;        // in a page, which has buttons and nothing to quit to
    bool quitAsked = false;     // Escape or Q pressed once: a second press quits
    std::string lessonLine;     // where a lesson is: "lesson 12/48"; "" outside one
    bool inLesson = false;      // a lesson plays, and holds the keys but the look's
};

inline constexpr int kPlayStepMs = 500;  // playing shows one more term this often
inline constexpr int kPlayTermsPerTarget = 15;
inline constexpr int kQuitConfirmMs = 3000;  // a second Escape or Q within this quits
// The entry line shows its length from here on, against kLongestExpression.
inline constexpr std::size_t kEntryCountFrom = 180;  // characters

// The samples' caption name of a drawing.
inline constexpr const char* kDrawingName = kDrawnShapeName;
