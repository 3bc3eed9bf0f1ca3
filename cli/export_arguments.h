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
    // What is shown, as the start options give it (start_options.h), its
    // look and its count too: the frames have 1 ... its terms (15 unless
    // given), or in a shape's views 1 ... its circles; a table as many rows.
    ExplorerStart start;
    bool replace = false;  // --replace: the export's own earlier files in dir may go
    bool latex = false;    // --sum written as LaTeX
    Lesson lesson;         // --lesson's, read, in the start's look
    int frame = 0;         // --frame's count; 0 for every frame
    PictureSize size;      // --size's, of the explorer's frames
};

// False, with what is wrong in error, for arguments that make no request.
// language: the words' where --language is not given, the environment's.
bool parseExportArguments(int argc, const char* const* argv, ExportRequest& request,
                          std::string& error, const std::string& language = "en");

// The usage's first lines, and what follows them for --help.
extern const char* const kExportSynopsis;
// The help of the settings (show/settings.h) after it.
extern const char* const kExportDetails;
extern const char* const kExportSettingsDetails;
