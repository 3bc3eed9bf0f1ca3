// What comes into the explorer besides its keys, and the files it writes:
// a formula and an interval typed, a drawing made the function, the page's
// files of samples and lessons, a start and the page's link; the frame, the
// coefficients and the samples saved. Each tells the page's field what it
// made of it, and gives what the caller must do next.
#pragma once

#include <string>

#include "explorer/explorer_session.h"
#include "explorer/explorer_state.h"
#include "show/start.h"

// Write the frame shown, its coefficients or its samples into the current
// directory, never over a file; the path goes to stdout and, for a while, a
// caption line; a failure to stderr and the caption line.
void save(Explorer& explorer);
void saveTable(Explorer& explorer);
void saveSamples(Explorer& explorer);

// Compiles formula as the user's function; on success it is the target shown.
// The field's line says why not, after before (a link's other problems).
ExplorerEffect applyOwnFormula(Explorer& explorer, const std::string& formula,
                               const std::string& before = "");

// Reads text as the interval; on success, and where the function shown is a
// target on it, it is the interval shown.
ExplorerEffect applyIntervalText(Explorer& explorer, const std::string& text);

// Makes the drawing the function shown, or says in it why not.
ExplorerEffect useDrawing(Explorer& explorer);

// Makes the drawn shape the one the epicycles show, as its link carries it,
// or says in the drawing why not.
ExplorerEffect useShapeDrawing(Explorer& explorer);

// The page's SVG file, "NAME\nBYTES\nRECORDS" (keys.h's kKeySvgFile), as the
// shape shown, in the epicycles; or why not, beside the formula field, the
// picture as it was. A link cannot carry it, and the field's line says so.
ExplorerEffect loadSvgRecords(Explorer& explorer, const std::string& file);

// The page's file of samples, "NAME\nCONTENT", as the function shown; or why
// not, beside the formula field. A link cannot carry them, so the page's
// address keeps the function before them, and the field's line says so.
ExplorerEffect loadSamples(Explorer& explorer, const std::string& file);

// The start, or where the page was opened with a link, the link's state or
// lesson instead.
void startAt(Explorer& explorer, const ExplorerStart& start);

// The page's address changed to fragment: it takes effect as if the page
// were opened with it.
ExplorerEffect openLink(Explorer& explorer, const std::string& fragment);

// The page's lesson file, "NAME\nCONTENT", to play; or why not, beside the
// formula field.
ExplorerEffect openLessonFile(Explorer& explorer, const std::string& file);
