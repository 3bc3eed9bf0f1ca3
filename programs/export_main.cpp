// fourier-export: the demo's frames, the explorer's frames of one function or its phasors,
// its coefficients or measures as CSV, or its sum written out (export_arguments.h, export.h).
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/export_arguments.h"
#include "export/export.h"
#include "show/shape_tables.h"
#include "show/views.h"
#include "show/work.h"
#include "starts/printable.h"

namespace {

// --order's, which the request keeps in its record.
CircleOrder circleOrder(const ExportRequest& request) {
    return request.start.shown.byFrequency ? CircleOrder::frequency : CircleOrder::radius;
}

// The curves of the start's shape: its file's, a drawing's, or a built-in one's.
std::vector<ClosedCurve> shapeCurves(const ExplorerStart& start) {
    FunctionLibrary library;
    return shownShapeCurves(shownOfStart(start, library), library);
}

constexpr int kFailureExit = 1;
constexpr int kUsageExit = 2;

// The files that the request's frames are written as; none for a table.
std::vector<std::string> namesOf(const ExportRequest& request) {
    switch (request.mode) {
        case ExportMode::demo:
            return exportedNames(kDemoFrames);
        case ExportMode::explorerFrames:
            return exportedNames(shownCount(request.start.shown), request.frame);
        case ExportMode::phasorFrames:
            return exportedNames(kPhasorFrames, request.frame);
        case ExportMode::lesson:
            return exportedNames(static_cast<int>(request.lesson.frames.size()));
        case ExportMode::coefficients:
        case ExportMode::convergence:
        case ExportMode::sum:
        case ExportMode::shapeCoefficients:
        case ExportMode::shapeConvergence:
            break;
    }
    return {};
}

const Palette& paletteOf(const ExportRequest& request) {
    return request.start.shown.light ? kLightPalette : kPalette;
}

}  // namespace

int main(int argc, char** argv) {
    // The system's rarer reasons (strerror's) in the locale's language; the
    // numbers stay C's, as the tables and links write them.
    std::setlocale(LC_MESSAGES, "");
    ExportRequest request;
    std::string error;
    if (!parseExportArguments(argc, argv, request, error, environmentLanguage())) {
        std::fprintf(
            stderr, "fourier-export: %s\n%s", printable(error).c_str(),
            usageAfterError(wordsOf(request.start.shown), "fourier-export", kExportSynopsis, argc)
                .c_str());
        return kUsageExit;
    }
    if (request.opening != Opening::run) {
        const Words words = wordsOf(request.start.shown);
        printOpening(request.opening,
                     {"fourier-export", usageText(words, kExportSynopsis),
                      say(words, kExportDetails) + say(words, kExportSettingsDetails)});
        return 0;
    }
    const Shown& shown = request.start.shown;
    // Refused before any frame is drawn: the folder holds work of its own.
    const std::vector<std::string> names = namesOf(request);
    // With --replace, one frame replaces its own file alone; all of them
    // replace every earlier one of the export's too.
    const bool removesEarlier = request.replace && request.frame == 0;
    if (!names.empty() &&
        !(request.replace
              ? checkReplaceable(request.dir, names, removesEarlier, error, wordsOf(shown))
              : clearForExport(request.dir, names, error, wordsOf(shown)))) {
        std::fprintf(stderr, "fourier-export: %s\n", printable(error).c_str());
        return kUsageExit;
    }
    bool done = true;
    // A table or a sum says where h is too coarse for its numbers to be right.
    const bool seriesTable = names.empty() && !viewRow(shown.view).needsEpicycles;
    if (const std::string note = seriesTable ? exportCoarseNote(request.start, shown.terms) : "";
        !note.empty()) {
        std::fprintf(stderr, "fourier-export: %s\n", note.c_str());
    }
    switch (request.mode) {
        case ExportMode::coefficients: {
            std::string shortfall;
            std::fputs(
                exportCoefficients(request.start, shown.terms, shortfall, shown.form).c_str(),
                stdout);
            if (!shortfall.empty()) {
                // The table is still the best there is: told, not failed.
                std::fprintf(stderr, "fourier-export: %s\n", shortfall.c_str());
            }
            return 0;
        }
        case ExportMode::convergence:
            std::fputs(exportConvergence(request.start, shown.terms).c_str(), stdout);
            return 0;
        case ExportMode::sum:
            std::fputs(exportSum(request.start, shown.terms, shown.form, request.latex).c_str(),
                       stdout);
            return 0;
        case ExportMode::shapeCoefficients:
            std::fputs(shapeCoefficientsTable(shapeCurves(request.start), shown.circles,
                                              circleOrder(request))
                           .c_str(),
                       stdout);
            return 0;
        case ExportMode::shapeConvergence:
            std::fputs(shapeConvergenceTable(shapeCurves(request.start), shown.circles,
                                             circleOrder(request))
                           .c_str(),
                       stdout);
            return 0;
        case ExportMode::demo:
            done = exportAnimation(request.dir, error, 0, paletteOf(request), wordsOf(shown));
            break;
        case ExportMode::explorerFrames:
            done = exportExplorerFrames(request.start, request.dir, error,
                                        {.one = request.frame > 0, .size = request.size});
            break;
        case ExportMode::lesson:
            done = exportLesson(request.lesson, request.dir, error, {.size = request.size});
            break;
        case ExportMode::phasorFrames:
            done = exportPhasorFrames(request.start, request.dir, error,
                                      {.one = request.frame > 0, .size = request.size});
            break;
    }
    if (done && request.replace) {
        done = !removesEarlier || removeEarlierExport(request.dir, names, error, wordsOf(shown));
    }
    if (!done) {
        std::fprintf(stderr, "fourier-export: %s\n", printable(error).c_str());
        return kFailureExit;
    }
    return 0;
}
