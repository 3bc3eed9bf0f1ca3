// fourier-explore: the arguments are checked before any window opens.
#include <cstdio>
#include <string>

#include "app/explore_arguments.h"
#include "app/explorer.h"
#include "app/version.h"

namespace {

constexpr int kUsageExit = 2;

}  // namespace

int main(int argc, char** argv) {
    ExploreRequest request;
    std::string error;
    if (!parseExploreArguments(argc, argv, request, error)) {
        std::fprintf(stderr, "fourier-explore: %s\n%s", error.c_str(), kExploreSynopsis);
        return kUsageExit;
    }
    switch (request.mode) {
        case ExploreMode::help:
            std::fputs(kExploreSynopsis, stdout);
            std::fputs(kExploreDetails, stdout);
            return 0;
        case ExploreMode::version:
            std::printf("fourier-explore %s\n", kVersion);
            return 0;
        case ExploreMode::run:
            break;
    }
    return runExplorer(request.start, request.hasLesson ? &request.lesson : nullptr);
}
