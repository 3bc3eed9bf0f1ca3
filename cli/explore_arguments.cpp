#include "cli/explore_arguments.h"

#include <vector>

#include "cli/shape_file.h"
#include "cli/start_options.h"

const char* const kExploreSynopsis =
    "fourier-explore [--function EXPR | --samples FILE] [--interval A,B]\n"
    "                [--series full|sine|cosine] [--weights W] [--terms N]\n"
    "                [--panel-width H] [--exact] [--periodic] [--view V]\n"
    "                [--sound] [--language L]\n"
    "fourier-explore [--svg FILE | --points FILE] [--terms N] [--order O]\n"
    "fourier-explore --lesson FILE\n"
    "fourier-explore [--language L] --help | --version\n";

const char* const kExploreDetails = toSay(
    "Opens the explorer of Fourier series, paused; press H in it for its keys.\n"
    "  --function EXPR  start on the function of t that EXPR writes, e.g. 'abs(t)'\n"
    "                   or 't > 0 ? 1 : -1' (its manual page gives the language)\n"
    "  --samples FILE   start on the piecewise-linear function through the t,f rows\n"
    "                   of FILE, which must cover the interval\n"
    "  --interval A,B   the interval the series is on, [-1, 1] by default; A and B\n"
    "                   numbers or constant formulas, e.g. 0,pi or 0,8\n"
    "  --series KIND    full (the default), or the half-range sine or cosine series\n"
    "  --weights W      the partial sums' smoothing: none (the default), lanczos\n"
    "                   (sigma factors) or fejer (Fejer's means)\n"
    "  --terms N        start with N terms, 1 ... 99; 1 by default\n"
    "  --panel-width H  start at the Simpson panel width H: on [-1, 1] 0.2, 0.1, 0.05\n"
    "                   (the default), 0.025, 0.0125, 0.00625 or 0.003125; H may be\n"
    "                   a formula, as pi/640 on 0,pi\n"
    "  --exact          start on the exact coefficients, the reference values, in\n"
    "                   place of Simpson's at h (R)\n"
    "  --periodic       start with the function drawn as its periodic extension (E)\n"
    "  --view V         start in the view V: curves (the default), coefficients,\n"
    "                   convergence, phasors, epicycles or circle-errors\n"
    "  --sound          start with the sound on (A)\n"
    "  --lesson FILE    play the lesson FILE first: Space pauses, Right and Left\n"
    "                   step, Escape leaves it for exploring\n"
    "  --svg FILE       start in the epicycles (O) with the shape of the SVG FILE,\n"
    "                   --terms circles a curve\n"
    "  --points FILE    the same with the closed shape through the x,y rows of FILE\n"
    "  --order O        the epicycles' circles by radius (the default, largest\n"
    "                   first) or by frequency (B)\n"
    "  --language L     the words' language: en, de, es, fr, pt_BR, el, ru or zh;\n"
    "                   by default the environment's (LANGUAGE, LC_ALL, LANG)\n");

namespace {

// --lesson, then what the start options it takes give (start_options.h).
std::vector<OptionRow> exploreOptions() {
    std::vector<OptionRow> rows =
        startOptionRows({"--function", "--samples", "--interval", "--series", "--weights",
                         "--terms", "--panel-width", "--exact", "--view", "--periodic", "--sound"});
    rows.push_back({"--lesson", true});
    rows.push_back({"--svg", true});
    rows.push_back({"--points", true});
    rows.push_back({"--order", true});
    rows.push_back({"--language", true});
    return rows;
}

}  // namespace

bool parseExploreArguments(int argc, const char* const* argv, ExploreRequest& request,
                           std::string& error, const std::string& language) {
    request = ExploreRequest{};
    request.language = language;
    request.opening = openingOf(argc, argv);
    if (request.opening != Opening::run) {
        return readOpeningLanguage(argc, argv, request.language, error);
    }
    GivenOptions given;
    if (!readOptions(argc, argv, exploreOptions(), false, given, error, wordsOf(language)) ||
        !readLanguageOption(given, request.language, error)) {
        return false;
    }
    request.start.shown.language = request.language;
    const Words words = wordsOf(request.language);
    if (const std::string* lesson = given.value("--lesson")) {
        if (given.values.size() > (given.has("--language") ? 2U : 1U)) {
            error = say(words, "--lesson chooses what it shows itself: give it alone");
            return false;
        }
        if (!readLessonFile(*lesson, request.lesson, error, words)) {
            error = "--lesson " + error;
            return false;
        }
        for (LessonFrame& frame : request.lesson.frames) {
            frame.shown.language = request.language;
        }
        request.hasLesson = true;
        return true;
    }
    if (given.has("--function") && given.has("--samples")) {
        error = say(words, "--function and --samples both give the function: give one");
        return false;
    }
    if (!readStartOptions(given, request.start, error)) {
        return false;
    }
    if (!readCircleOrder(given, request.start.shown.byFrequency, error, words)) {
        return false;
    }
    if (givesShape(given)) {
        // The file's shape in the epicycles, as many circles as --terms says.
        if (!readShapeArguments(given, request.start.shape, request.start.shown.ownShapeName, error,
                                words)) {
            return false;
        }
        request.start.shown.view = ExplorerView::epicycles;
        if (given.has("--terms")) {
            request.start.shown.circles = request.start.shown.terms;
        }
    }
    return true;
}
