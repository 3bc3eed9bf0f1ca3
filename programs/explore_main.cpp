// fourier-explore: the arguments are checked before any window opens.
#include <clocale>
#include <cstdio>
#include <string>

#include "cli/explore_arguments.h"
#include "explorer/explorer.h"
#include "starts/printable.h"

namespace {

constexpr int kUsageExit = 2;

}  // namespace

int main(int argc, char** argv) {
    // The system's rarer reasons (strerror's) in the locale's language; the
    // numbers stay C's, as the tables and links write them.
    std::setlocale(LC_MESSAGES, "");
    ExploreRequest request;
    std::string error;
    if (!parseExploreArguments(argc, argv, request, error, environmentLanguage())) {
        std::fprintf(
            stderr, "fourier-explore: %s\n%s", printable(error).c_str(),
            usageAfterError(wordsOf(request.start.shown), "fourier-explore", kExploreSynopsis, argc)
                .c_str());
        return kUsageExit;
    }
    if (request.opening != Opening::run) {
        const Words words = wordsOf(request.start.shown);
        printOpening(request.opening,
                     {"fourier-explore", usageText(words, kExploreSynopsis),
                      say(words, kExploreDetails) + say(words, kExploreSettingsDetails)});
        return 0;
    }
    return runExplorer(request.start, request.hasLesson ? &request.lesson : nullptr);
}
