// fourier-explore: the arguments are checked before any window opens.
#include <cstdio>
#include <string>

#include "app/explore_arguments.h"
#include "app/explorer.h"
#include "app/printable.h"

namespace {

// Differs from the 0 of help and version, so a script can tell refused arguments from an answered
// question.
constexpr int kUsageExit = 2;

}  // namespace

int main(int argc, char** argv) {
    ExploreRequest request;
    std::string error;
    if (!parseExploreArguments(argc, argv, request, error)) {
        std::fprintf(stderr, "fourier-explore: %s\n%s", printable(error).c_str(), kExploreSynopsis);
        return kUsageExit;
    }
    if (request.opening != Opening::run) {
        printOpening(request.opening, {"fourier-explore", kExploreSynopsis, kExploreDetails});
        return 0;
    }
    // The words are in --language's language, else in the environment's.
    const std::string language =
        request.language.empty() ? environmentLanguage() : request.language;
    request.start.shown.language = language;
    for (LessonFrame& frame : request.lesson.frames) {
        frame.shown.language = language;
    }
    return runExplorer(request.start, request.hasLesson ? &request.lesson : nullptr);
}
