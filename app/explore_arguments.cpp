/*
 * Turns the command line of the explorer into an ExploreRequest, and holds the usage texts.
 * Parsing runs in two passes: the first collects options and their values by name without judging
 * the values, the second checks them in a fixed order and fills the start state. The interval is
 * settled before the panel width, the function and the samples, since these are checked against
 * it. A lesson, help or version request returns early and skips that second pass.
 */
#include "app/explore_arguments.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "app/explorer_texts.h"
#include "app/function_argument.h"
#include "app/samples_file.h"
#include "show/views.h"

const char* const kExploreSynopsis =
    "usage: fourier-explore [--function EXPR | --samples FILE] [--interval A,B]\n"
    "                       [--series full|sine|cosine] [--weights W] [--terms N]\n"
    "                       [--panel-width H] [--periodic] [--view V] [--sound]\n"
    "       fourier-explore --lesson FILE\n"
    "       fourier-explore --help | --version\n";

// The panel widths listed here are those of [-1, 1]; the message that refuses a width lists those
// of the interval actually given.
const char* const kExploreDetails =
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
    "                   (the default), 0.025, 0.0125, 0.00625 or 0.003125\n"
    "  --periodic       start with the function drawn as its periodic extension (E)\n"
    "  --view V         start in the view V: curves (the default), coefficients,\n"
    "                   convergence or phasors\n"
    "  --sound          start with the sound on (A)\n"
    "  --lesson FILE    play the lesson FILE first: Space pauses, Right and Left\n"
    "                   step, Escape leaves it for exploring\n";

namespace {

// Options that take the next argument as their value; a name missing here and in kFlags is refused
// as unknown.
constexpr const char* kOptions[] = {"--function", "--samples",     "--interval",
                                    "--series",   "--weights",     "--terms",
                                    "--lesson",   "--panel-width", "--view"};
constexpr const char* kFlags[] = {"--periodic", "--sound"};

}  // namespace

// Returns false with a message in error at the first fault found. The request is reset on entry
// but filled as the checks go on, so after a failure it may be partly set and is not to be used.
bool parseExploreArguments(int argc, const char* const* argv, ExploreRequest& request,
                           std::string& error) {
    request = ExploreRequest{};
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version count only as the sole argument; beside others they reach the loop below
    // and are refused as unknown options.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        request.mode = ExploreMode::help;
        return true;
    }
    if (args.size() == 1 && args[0] == "--version") {
        request.mode = ExploreMode::version;
        return true;
    }
    // Each option's value first: the function and the samples are read on
    // the interval, wherever it is given.
    std::map<std::string, std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (std::find(std::begin(kFlags), std::end(kFlags), arg) != std::end(kFlags)) {
            if (given.count(arg) != 0) {
                error = arg + " is given twice";
                return false;
            }
            // A flag has no value, so its presence in the map is what counts.
            given[arg] = "";
            continue;
        }
        if (std::find(std::begin(kOptions), std::end(kOptions), arg) == std::end(kOptions)) {
            // A lone "-" is reported as an unexpected argument, not as an option.
            error = arg.size() > 1 && arg[0] == '-' ? "unknown option " + arg
                                                    : "unexpected argument " + arg;
            return false;
        }
        if (given.count(arg) != 0) {
            error = arg + " is given twice";
            return false;
        }
        if (i + 1 == args.size()) {
            error = arg + " needs a value";
            return false;
        }
        // The next argument is taken whatever it looks like, so that "--function -t" works;
        // "--terms --sound" therefore fails later, with "--sound" as a bad number of terms.
        given[arg] = args[++i];
    }
    if (const auto lesson = given.find("--lesson"); lesson != given.end()) {
        // The map holds one entry for each distinct option, so more than one means that something
        // stands beside the lesson.
        if (given.size() > 1) {
            error = "--lesson chooses what it shows itself: give it alone";
            return false;
        }
        if (!readLessonFile(lesson->second, request.lesson, error)) {
            error = "--lesson " + error;
            return false;
        }
        request.hasLesson = true;
        return true;
    }
    // Both would set the target, and the samples, read last, would win without a word.
    if (given.count("--function") != 0 && given.count("--samples") != 0) {
        error = "--function and --samples both give the function: give one";
        return false;
    }
    ExplorerStart& start = request.start;
    // From here on the order is that of the checks, not of the command line: "--view x --terms 0"
    // complains of the terms first. An option not given leaves the default in place.
    if (const auto terms = given.find("--terms");
        terms != given.end() && !parseTermsText(terms->second, start.shown.terms)) {
        error = "--terms " + terms->second + ": not a whole number from 1 to 99";
        return false;
    }
    // Must stay ahead of the panel width, function and samples, which read start.shown.interval;
    // moved below them, they would be checked on the default interval.
    if (const auto interval = given.find("--interval");
        interval != given.end() &&
        !checkIntervalArgument(interval->second, start.shown.interval, error)) {
        return false;
    }
    if (const auto kind = given.find("--series");
        kind != given.end() && !checkSeriesArgument(kind->second, start.shown.kind, error)) {
        return false;
    }
    if (const auto weights = given.find("--weights");
        weights != given.end() && !weightsOfName(weights->second, start.shown.weights)) {
        error = "--weights " + weights->second + ": not none, lanczos or fejer";
        return false;
    }
    // Which widths are allowed depends on the interval, and the one chosen is kept as halvings
    // rather than as a width.
    if (const auto h = given.find("--panel-width");
        h != given.end() &&
        !parsePanelWidthText(h->second, start.shown.interval, start.shown.halvings)) {
        error =
            "--panel-width " + h->second + ": not one of " + panelWidthsText(start.shown.interval);
        return false;
    }
    if (const auto view = given.find("--view");
        view != given.end() && !viewOfName(view->second, start.shown.view)) {
        error = "--view " + view->second + ": not " + viewTokensText();
        return false;
    }
    start.shown.periodic = given.count("--periodic") != 0;
    start.shown.soundOn = given.count("--sound") != 0;
    if (const auto function = given.find("--function"); function != given.end()) {
        if (!checkFunctionArgument(function->second, start.shown.interval, error)) {
            return false;
        }
        // The formula's text is stored, and the target switched to it, only once it has passed on
        // the chosen interval.
        start.shown.ownFormula = function->second;
        start.shown.target = kOwnTarget;
    }
    if (const auto samples = given.find("--samples"); samples != given.end()) {
        // The rows go straight into start.samples; the caption made from the file's name and the
        // target follow only when the reading succeeds.
        if (!readSamplesArgument(samples->second, start.shown.interval, start.samples, error)) {
            return false;
        }
        start.shown.sampledName = samplesCaption(samples->second);
        start.shown.target = kSampledTarget;
    }
    return true;
}
