// fourier-explore's command line:
//   fourier-explore [--function EXPR] [--terms N]   start on EXPR (or the step) with N terms
//   fourier-explore --lesson FILE                   play the lesson, then explore from its end
//   fourier-explore --help | --version
#pragma once

#include <string>

#include "app/lesson.h"
#include "app/state_link.h"

enum class ExploreMode { help, version, run };

struct ExploreRequest {
    ExploreMode mode = ExploreMode::run;
    ExplorerStart start;
    bool hasLesson = false;  // --lesson's, read: played first
    Lesson lesson;
};

// False, with what is wrong in error, for arguments that make no request.
// Nothing here opens a window, so a bad formula is told without a display.
bool parseExploreArguments(int argc, const char* const* argv, ExploreRequest& request,
                           std::string& error);

extern const char* const kExploreSynopsis;
extern const char* const kExploreDetails;
