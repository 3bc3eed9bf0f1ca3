// fourier-explore's command line, read against its table of options
// (command_line.h, start_options.h): where the explorer starts, or a lesson to
// play first. kExploreSynopsis is its usage, which --help prints with
// kExploreDetails.
#pragma once

#include <string>

#include "cli/command_line.h"
#include "starts/lesson.h"
#include "starts/state_link.h"

struct ExploreRequest {
    Opening opening = Opening::run;  // --help or --version alone, else run
    ExplorerStart start;
    bool hasLesson = false;  // --lesson's, read: played first
    Lesson lesson;
};

// False, with what is wrong in error, for arguments that make no request.
// Nothing here opens a window, so a bad formula is told without a display.
// language: the words' where --language is not given, the environment's;
// the start's record holds the one in force.
bool parseExploreArguments(int argc, const char* const* argv, ExploreRequest& request,
                           std::string& error, const std::string& language = "en");

extern const char* const kExploreSynopsis;
// The help of the settings (show/settings.h) after it.
extern const char* const kExploreDetails;
extern const char* const kExploreSettingsDetails;
