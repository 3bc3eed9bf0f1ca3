// fourier-export's command line, read against its table of options
// (command_line.h, start_options.h) into a request: the demo's frames, the
// explorer's frames of a start or a lesson, or a table or a line printed.
// kExportSynopsis is its usage, which --help prints with kExportDetails.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "analysis/convergence.h"
#include "analysis/interval.h"
#include "analysis/samples.h"
#include "analysis/series_choice.h"
#include "analysis/series_forms.h"
#include "cli/command_line.h"
#include "export/export.h"
#include "show/start.h"
#include "starts/lesson.h"

enum class ExportMode {
    demo,
    explorerFrames,
    phasorFrames,
    lesson,
    coefficients,
    convergence,
    sum,
    shapeCoefficients,  // --svg's tables
    shapeConvergence
};

struct ExportRequest {
    Opening opening = Opening::run;  // --help or --version alone, else run
    ExportMode mode = ExportMode::demo;
    std::string dir;
    // What is shown: --target's, --function's (checked) or --samples' (read)
    // function, --interval's, --series', --panel-width's, --weights', --view's,
    // and --line-width's dots; its terms are the request's, below.
    ExplorerStart start;
    bool light = false;
    bool replace = false;  // --replace: the export's own earlier files in dir may go
    int terms = 15;
    SeriesForm form = SeriesForm::trigonometric;  // --form's, of --sum and --coefficients
    bool latex = false;                           // --sum written as LaTeX
    Lesson lesson;                                // --lesson's, read; with its own dots
    int frame = 0;                                // --frame's terms; 0 for every frame
    PictureSize size;                             // --size's, of the explorer's frames
    std::vector<ClosedCurve> shape;               // --svg's curves, for its tables
    std::string language = "en";                  // of the words: --language's, or the caller's
};

// False, with what is wrong in error, for arguments that make no request.
// language: the words' where --language is not given, the environment's.
bool parseExportArguments(int argc, const char* const* argv, ExportRequest& request,
                          std::string& error, const std::string& language = "en");

// The usage's first lines, and what follows them for --help.
extern const char* const kExportSynopsis;
extern const char* const kExportDetails;
