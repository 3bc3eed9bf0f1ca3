// fourier-export: the demo's frames, the explorer's frames of one function or its phasors,
// its coefficients or measures as CSV, or its sum written out (export_arguments.h, export.h).
#include <cstdio>
#include <string>

#include "app/export.h"
#include "app/export_arguments.h"

namespace {

// The exit code tells a caller how the run failed: 1 where an export returned false, 2 where the
// arguments made no request and nothing was exported.
constexpr int kFailureExit = 1;
constexpr int kUsageExit = 2;

// All the modes that write frames take their colours through this choice; the modes that print
// text do not ask for it.
const Palette& paletteOf(const ExportRequest& request) {
    return request.light ? kLightPalette : kPalette;
}

}  // namespace

int main(int argc, char** argv) {
    ExportRequest request;
    std::string error;
    if (!parseExportArguments(argc, argv, request, error)) {
        std::fprintf(stderr, "fourier-export: %s\n%s", error.c_str(), kExportSynopsis);
        return kUsageExit;
    }
    if (request.opening != Opening::run) {
        printOpening(request.opening, {"fourier-export", kExportSynopsis, kExportDetails});
        return 0;
    }
    // Only the modes that write frames set this and break. The three that print text return 0 from
    // inside the switch, so they do not reach the test below it.
    bool done = true;
    switch (request.mode) {
        case ExportMode::coefficients: {
            std::string shortfall;
            std::fputs(
                exportCoefficients(request.start, request.terms, shortfall, request.form).c_str(),
                stdout);
            // The table goes to stdout and the shortfall to stderr, so a CSV redirected into a
            // file does not get the message mixed into its rows.
            if (!shortfall.empty()) {
                // The table is still the best there is: told, not failed.
                std::fprintf(stderr, "fourier-export: %s\n", shortfall.c_str());
            }
            return 0;
        }
        case ExportMode::convergence:
            std::fputs(exportConvergence(request.start, request.terms).c_str(), stdout);
            return 0;
        case ExportMode::sum:
            std::fputs(exportSum(request.start, request.terms, request.form, request.latex).c_str(),
                       stdout);
            return 0;
        case ExportMode::demo:
            done = exportAnimation(request.dir, error, 0, paletteOf(request));
            break;
        case ExportMode::explorerFrames:
            done = exportExplorerFrames(request.start, request.terms, request.dir, error, 0,
                                        paletteOf(request), request.frame, request.size);
            break;
        case ExportMode::lesson:
            // The lesson brings its own content; of request.start just the dot size is passed on.
            done = exportLesson(request.lesson, request.dir, error, 0, paletteOf(request),
                                request.start.shown.dotSize, request.size);
            break;
        case ExportMode::phasorFrames:
            // Here frame is passed as a yes or no, so 5 becomes true, whereas the explorer's
            // frames above get the number itself.
            done = exportPhasorFrames(request.start, request.terms, request.dir, error, 0,
                                      paletteOf(request), request.frame != 0, request.size);
            break;
    }
    if (!done) {
        std::fprintf(stderr, "fourier-export: %s\n", error.c_str());
        return kFailureExit;
    }
    return 0;
}
