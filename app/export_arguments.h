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
    std::uint32_t target = 0;  // as the explorer's: built-ins, then presets, then kOwnTarget
    std::string formula;       // --function's, checked; target is then kOwnTarget
    Samples samples;           // --samples', read; target is then kSampledTarget
    std::string samplesName;   // their caption name
    bool light = false;
    int terms = 15;
    int halvings = 0;   // the panels' halvings, as the explorer keeps them
    Interval interval;  // --interval's
    SeriesKind kind = SeriesKind::full;
    Weights weights = Weights::none;              // --weights'
    SeriesForm form = SeriesForm::trigonometric;  // --form's
    bool latex = false;                           // --sum written as LaTeX
    Lesson lesson;                                // --lesson's, read
    ExplorerView view = ExplorerView::curves;     // --view's
    int frame = 0;                                // --frame's terms; 0 for every frame
    int lineWidth = 1;                            // --line-width's: the curves' dots, in pixels
    PictureSize size;                             // --size's, of the explorer's frames
};

// False, with what is wrong in error, for arguments that make no request.
bool parseExportArguments(int argc, const char* const* argv, ExportRequest& request,
                          std::string& error);

// The usage's first lines, and what follows them for --help.
extern const char* const kExportSynopsis;
extern const char* const kExportDetails;
