// fourier-export's command line:
//   fourier-export [--light] DIR               the demo's 60 frames
//   fourier-export [--light] [CHOICE...] DIR   the explorer's frames of one function, 1 ... N terms
//   fourier-export --coefficients [CHOICE...]  that function's coefficients, CSV on stdout
//   fourier-export --convergence [CHOICE...]   the measures of its sums, n = 1 ... N, CSV on stdout
//   fourier-export --sum [--latex] [CHOICE...]  its partial sum of N terms written out
//   fourier-export [--light] --view V [CHOICE...] DIR  the frames of the view V; for the
//                                                      phasors, one period turning
//   fourier-export [--light] --frame N [CHOICE...] DIR  the one frame with N terms
//   fourier-export [--light] --lesson FILE DIR  a lesson's frames, each for its own time
//   fourier-export --help | --version
// where CHOICE is --target NAME (step, semicircle, quintic, cube or a preset's
// name; the step by default), --function EXPR (a formula instead of a target),
// --samples FILE, --interval A,B (-1,1 by default), --series KIND (full, sine
// or cosine), --weights W (none, lanczos or fejer), --terms N (1 ... 99; 15
// by default, 99 for --convergence) or --panel-width H (one of
// the explorer's on the interval: on [-1, 1] 0.2, 0.1, 0.05, 0.025, 0.0125,
// 0.00625, 0.003125; the demo's panels by default), each at most once, in any
// order. --light writes the
// frames for print: the same pictures with the light palette. --form F
// (trig, amplitude-phase or complex) gives the form of --sum and
// --coefficients.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/convergence.h"
#include "analysis/interval.h"
#include "analysis/samples.h"
#include "analysis/series_choice.h"
#include "analysis/series_forms.h"
#include "app/export.h"
#include "app/lesson.h"
#include "show/start.h"

enum class ExportMode {
    help,
    version,
    demo,
    explorerFrames,
    phasorFrames,
    lesson,
    coefficients,
    convergence,
    sum
};

struct ExportRequest {
    ExportMode mode = ExportMode::demo;
    std::string dir;
    // What is shown: --target's, --function's (checked) or --samples' (read)
    // function, --interval's, --series', --panel-width's, --weights', --view's,
    // and --line-width's dots; its terms are the request's, below.
    ExplorerStart start;
    bool light = false;
    int terms = 15;
    SeriesForm form = SeriesForm::trigonometric;  // --form's, of --sum and --coefficients
    bool latex = false;                           // --sum written as LaTeX
    Lesson lesson;                                // --lesson's, read; with its own dots
    int frame = 0;                                // --frame's terms; 0 for every frame
    PictureSize size;                             // --size's, of the explorer's frames
};

// False, with what is wrong in error, for arguments that make no request.
bool parseExportArguments(int argc, const char* const* argv, ExportRequest& request,
                          std::string& error);

// The usage's first lines, and what follows them for --help.
extern const char* const kExportSynopsis;
extern const char* const kExportDetails;
