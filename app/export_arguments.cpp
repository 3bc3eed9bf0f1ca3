/*
 * Turns a command line into an ExportRequest, or into one error message. A pass over the arguments
 * sorts them into flags, options with a value, and folders; the checks after it read the values in
 * a fixed order, so the order in which they were typed does not matter. A check that fails sets
 * error and returns false at once, which can leave the request partly filled: it is meant for use
 * only after true. The mode is settled last, from the flags, the view and whether any option with
 * a value was given.
 */
#include "app/export_arguments.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "app/explorer_texts.h"
#include "app/function_argument.h"
#include "app/samples_file.h"
#include "app/state_link.h"
#include "show/views.h"

const char* const kExportSynopsis =
    "usage: fourier-export [--light] DIR\n"
    "       fourier-export [--light] [--target NAME | --function EXPR | --samples FILE]\n"
    "                      [--interval A,B] [--series KIND] [--weights W] [--terms N]\n"
    "                      [--panel-width H] DIR\n"
    "       fourier-export --coefficients [--form F] | --convergence\n"
    "                      [--target NAME | --function EXPR | --samples FILE]\n"
    "                      [--interval A,B] [--series KIND] [--weights W] [--terms N]\n"
    "                      [--panel-width H]\n"
    "       fourier-export --sum [--latex] [--form F]\n"
    "                      [--target NAME | --function EXPR | --samples FILE]\n"
    "                      [--interval A,B] [--series KIND] [--weights W] [--terms N]\n"
    "                      [--panel-width H]\n"
    "       fourier-export [--light] [--line-width W] [--size WxH] [--view V] [--frame N]\n"
    "                      [--target NAME | ...] DIR\n"
    "       fourier-export [--light] [--line-width W] [--size WxH] --lesson FILE DIR\n"
    "       fourier-export --help | --version\n";

// This text is fixed, so its limits and names have to be kept in step by hand with the code: 64
// and 8192 with kLeastSide and kLargestSide, the option values with the parsers that accept them.
const char* const kExportDetails =
    "Renders the demo's 60 frames without a window and writes them to DIR\n"
    "(created if missing): frame-01.png ... frame-60.png and the animation fourier.gif.\n"
    "With --target, --function, --samples, --interval, --series, --terms or\n"
    "--panel-width it writes the explorer's frames of that series with 1 ... N terms\n"
    "instead; with --coefficients it prints its coefficients and their reference\n"
    "values as CSV on standard output, and with --convergence the measures of its sums\n"
    "for n = 1 ... N (99 by default): n,overshoot_percent,l2_error,energy_percent,\n"
    "max_error. With --sum it prints the partial sum of N terms written out, with\n"
    "--latex as LaTeX. --view coefficients or convergence writes the frames of that\n"
    "view; --view phasors writes the phasors of N terms turning once round the\n"
    "period as 60 frames. --frame N writes only the frame with N terms (for the\n"
    "phasors, the first), as frame-NN.png. With --lesson it writes the frames of the\n"
    "lesson FILE, the GIF showing each for its own time (a wait for a key as 3 s).\n"
    "--light writes the frames for print: a white background and darker colours;\n"
    "--line-width 2 or 3 draws each dot of the curves as a square that wide.\n"
    "--size WxH draws the explorer's frames at W x H pixels (1024x768 by default,\n"
    "each from 64 to 8192), the text at the whole scale that fits; the demo's\n"
    "frames keep their size.\n"
    "  NAME  step (the default), semicircle, quintic, cube, triangle, sawtooth,\n"
    "        parabola, pulse or exponential\n"
    "  EXPR  a function of t, e.g. 'abs(t)' or 't > 0 ? 1 : -1'\n"
    "  FILE  t,f rows, t rising and covering the interval: the function through them\n"
    "  A,B   the interval, -1,1 by default: numbers or constant formulas, as 0,pi\n"
    "  KIND  full (the default), or the half-range sine or cosine series\n"
    "  W     the partial sums' weights: none (the default), lanczos (sigma factors)\n"
    "        or fejer (Fejer's means)\n"
    "  N     1 ... 99, 15 by default\n"
    "  V     curves (the default), coefficients, convergence or phasors\n"
    "  F     the form of --sum and --coefficients: trig (the default), amplitude-phase\n"
    "        (k,A_k,phi_k,...) or complex (k,re_c_k,im_c_k,... for k = -N ... N)\n"
    "  H     the Simpson panel width: on [-1, 1] 0.2, 0.1, 0.05 (the default), 0.025,\n"
    "        0.0125, 0.00625 or 0.003125; on [A, B] those times (B - A) / 2\n";

namespace {

constexpr int kLeastSide = 64;  // pixels of an exported frame, each way
constexpr int kLargestSide = 8192;

// "1920x1080" as its two sides, each within the bounds.
bool parseSizeText(const std::string& text, PictureSize& size) {
    const std::size_t cross = text.find('x');
    // Only digits and a single x pass, with digits on both sides, so signs and spaces are refused.
    // The last two tests allow five digits a side at most, which keeps std::stoi from overflowing:
    // in "1920x1080" the x is at 4 and the rest, x included, is 5 characters long.
    if (cross == std::string::npos || cross == 0 || cross + 1 == text.size() ||
        text.find_first_not_of("0123456789x") != std::string::npos ||
        text.find('x', cross + 1) != std::string::npos || cross > 5 || text.size() - cross > 6) {
        return false;
    }
    const int width = std::stoi(text.substr(0, cross));
    const int height = std::stoi(text.substr(cross + 1));
    // The bounds are inclusive, and size is written only once both sides are within them: 64x8192
    // passes, 63x100 leaves size as it was.
    if (width < kLeastSide || width > kLargestSide || height < kLeastSide ||
        height > kLargestSide) {
        return false;
    }
    size = PictureSize{width, height};
    return true;
}

// The options that take a value. One that is not listed here ends as an unknown option, whatever
// the code further down asks for.
constexpr const char* kChoices[] = {
    "--target",      "--function", "--samples", "--interval", "--series", "--weights",    "--terms",
    "--panel-width", "--form",     "--view",    "--lesson",   "--frame",  "--line-width", "--size"};

}  // namespace

bool parseExportArguments(int argc, const char* const* argv, ExportRequest& request,
                          std::string& error) {
    // Starts from the defaults, so nothing from an earlier use of the request survives, and an
    // option that is not given keeps its default.
    request = ExportRequest{};
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help and version count only as the sole argument; next to others they fall through to the
    // loop and are refused as unknown options.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        request.mode = ExportMode::help;
        return true;
    }
    if (args.size() == 1 && args[0] == "--version") {
        request.mode = ExportMode::version;
        return true;
    }
    bool coefficients = false;
    bool convergence = false;
    bool sum = false;
    bool light = false;
    // Each choice's value first: the function, the samples and h are read on
    // the interval, wherever it is given.
    std::map<std::string, std::string> given;
    std::vector<std::string> dirs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The conditional yields the flag itself, not a copy, so the assignment sets whichever one
        // the argument names. Its last branch stands for --coefficients: a new flag needs a branch
        // of its own as well as a place in this test. Giving a flag twice does no harm.
        if (arg == "--coefficients" || arg == "--convergence" || arg == "--light" ||
            arg == "--sum" || arg == "--latex") {
            (arg == "--light"         ? light
             : arg == "--convergence" ? convergence
             : arg == "--sum"         ? sum
             : arg == "--latex"       ? request.latex
                                      : coefficients) = true;
            continue;
        }
        if (std::find(std::begin(kChoices), std::end(kChoices), arg) != std::end(kChoices)) {
            if (given.count(arg) != 0) {
                error = arg + " is given twice";
                return false;
            }
            if (i + 1 == args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // The next argument is taken as the value whatever it begins with, so that "--interval
            // -1,1" works although the value starts with a minus.
            given[arg] = args[++i];
            continue;
        }
        // A lone "-" is too short to be an option and counts as a folder's name.
        if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return false;
        }
        dirs.push_back(arg);
    }
    // Each count is 0 or 1, since repeats were refused above, so the sum is the number of ways the
    // function was named.
    if (given.count("--target") + given.count("--function") + given.count("--samples") > 1) {
        error = "--target, --function and --samples each name the function: give one";
        return false;
    }
    // Gives a pointer into the map, or null where the option was not given. The pointers stay good
    // because nothing is added to the map after the loop.
    const auto value = [&given](const char* option) -> const std::string* {
        const auto found = given.find(option);
        return found == given.end() ? nullptr : &found->second;
    };
    // The text is compared before it is converted, so std::stoi sees just one digit, and "02" or
    // "2.0" is refused.
    if (const std::string* width = value("--line-width")) {
        if (*width != "1" && *width != "2" && *width != "3") {
            error = "--line-width " + *width + ": not 1, 2 or 3";
            return false;
        }
        request.start.shown.dotSize = std::stoi(*width);
        if (coefficients || convergence || sum) {
            error = "--line-width is for frames";
            return false;
        }
    }
    if (const std::string* size = value("--size")) {
        if (!parseSizeText(*size, request.size)) {
            error = "--size " + *size + ": not WxH, each a whole number from " +
                    std::to_string(kLeastSide) + " to " + std::to_string(kLargestSide);
            return false;
        }
        if (coefficients || convergence || sum) {
            error = "--size is for frames";
            return false;
        }
        // True where --size stands alone or with --line-width only, so that nothing chooses a
        // series or a lesson. "--size 800x600 --terms 5" has two entries against 1 and goes on.
        if (given.size() == 1 + given.count("--line-width")) {
            error = "--size is for the explorer's frames: the demo's keep 1024x768";
            return false;
        }
    }
    // A lesson is settled here and returns before the other options are read. The count allows for
    // the two choices that may go with it: --lesson with --size is 2 entries against a limit of 2,
    // and adding --terms makes 3 and fails. The line width and size are already in the request by
    // now.
    if (const std::string* lesson = value("--lesson")) {
        if (given.size() > 1 + given.count("--line-width") + given.count("--size")) {
            error =
                "--lesson chooses what it shows itself: give it alone, with --light, "
                "--line-width, --size and DIR";
            return false;
        }
        if (coefficients || convergence || sum || request.latex) {
            error = "--lesson writes frames, not a table or a line";
            return false;
        }
        if (dirs.size() != 1) {
            error = dirs.empty() ? "no DIR to write to" : "more than one DIR";
            return false;
        }
        // The file is read last, after the checks that need only the command line.
        if (!readLessonFile(*lesson, request.lesson, error)) {
            error = "--lesson " + error;
            return false;
        }
        request.dir = dirs[0];
        request.light = light;
        request.mode = ExportMode::lesson;
        return true;
    }
    // This has to come before --function, --samples and --panel-width, which are all checked
    // against the interval stored here.
    if (const std::string* interval = value("--interval");
        interval != nullptr &&
        !checkIntervalArgument(*interval, request.start.shown.interval, error)) {
        return false;
    }
    if (const std::string* kind = value("--series");
        kind != nullptr && !checkSeriesArgument(*kind, request.start.shown.kind, error)) {
        return false;
    }
    if (const std::string* weights = value("--weights");
        weights != nullptr && !weightsOfName(*weights, request.start.shown.weights)) {
        error = "--weights " + *weights + ": not none, lanczos or fejer";
        return false;
    }
    if (const std::string* target = value("--target")) {
        request.start.shown.target = targetOfSlug(*target);
        // Slugs that name no target give kAllTargets, which is above kOwnTarget. The same test
        // turns away "own" and "samples", which are targets but need the function or the file that
        // --function and --samples bring.
        if (request.start.shown.target >= kOwnTarget) {
            error = "--target " + *target +
                    ": not step, semicircle, quintic, cube, triangle, sawtooth, "
                    "parabola, pulse or exponential";
            return false;
        }
    }
    if (const std::string* function = value("--function")) {
        if (!checkFunctionArgument(*function, request.start.shown.interval, error)) {
            return false;
        }
        // The formula is kept as typed, and the target is moved to the user's own function so that
        // it is the one shown.
        request.start.shown.ownFormula = *function;
        request.start.shown.target = kOwnTarget;
    }
    if (const std::string* samples = value("--samples")) {
        // The samples themselves go into the request, beside the state, which holds just their
        // caption name.
        if (!readSamplesArgument(*samples, request.start.shown.interval, request.start.samples,
                                 error)) {
            return false;
        }
        request.start.shown.sampledName = samplesCaption(*samples);
        request.start.shown.target = kSampledTarget;
    }
    if (const std::string* terms = value("--terms");
        terms != nullptr && !parseTermsText(*terms, request.terms)) {
        error = "--terms " + *terms + ": not a whole number from 1 to 99";
        return false;
    }
    // The width is stored as a count of halvings, and which widths are accepted depends on the
    // interval: on [0,4] they are those of [-1,1] times 2, so the demo's 0.05 is given as 0.1
    // there.
    if (const std::string* h = value("--panel-width");
        h != nullptr &&
        !parsePanelWidthText(*h, request.start.shown.interval, request.start.shown.halvings)) {
        error =
            "--panel-width " + *h + ": not one of " + panelWidthsText(request.start.shown.interval);
        return false;
    }
    if (const std::string* form = value("--form");
        form != nullptr && !formOfName(*form, request.form)) {
        error = "--form " + *form + ": not trig, amplitude-phase or complex";
        return false;
    }
    // The pointer is kept, as the table modes below refuse --view even where it names the default,
    // curves.
    const std::string* view = value("--view");
    if (view != nullptr && !viewOfName(*view, request.start.shown.view)) {
        error = "--view " + *view + ": not " + viewTokensText();
        return false;
    }
    if (const std::string* frame = value("--frame")) {
        if (!parseTermsText(*frame, request.frame)) {
            error = "--frame " + *frame + ": not a whole number from 1 to 99";
            return false;
        }
        if (value("--terms") != nullptr) {
            error = "--frame N is the frame with N terms: give it or --terms";
            return false;
        }
        // The frame's number is also its number of terms: --frame 7 sets both to 7. That is why
        // --terms beside it is refused, even with the same number.
        request.terms = request.frame;
    }
    if (static_cast<int>(coefficients) + static_cast<int>(convergence) + static_cast<int>(sum) >
        1) {
        error = "--coefficients, --convergence and --sum each print a table or a line: give one";
        return false;
    }
    if (request.latex && !sum) {
        error = "--latex is for --sum";
        return false;
    }
    if (value("--form") != nullptr && !sum && !coefficients) {
        error = "--form is for --sum and --coefficients";
        return false;
    }
    // The modes that print end here: they take no folder and refuse the options that only frames
    // have a use for. Where several of those are given, the message names one, in the order
    // --light, --view, --frame.
    if (coefficients || convergence || sum) {
        const std::string option = coefficients  ? "--coefficients"
                                   : convergence ? "--convergence"
                                                 : "--sum";
        if (light || view != nullptr || value("--frame") != nullptr) {
            error = std::string(light             ? "--light"
                                : view != nullptr ? "--view"
                                                  : "--frame") +
                    " is for frames, not for " + option;
            return false;
        }
        if (!dirs.empty()) {
            error = option + " prints to standard output and takes no DIR";
            return false;
        }
        request.mode = coefficients  ? ExportMode::coefficients
                       : convergence ? ExportMode::convergence
                                     : ExportMode::sum;
        // The measures are wanted for every n up to the limit, so without --terms the default
        // gives way to kMaxHarmonics; a number that was given stands.
        if (convergence && value("--terms") == nullptr) {
            request.terms = kMaxHarmonics;
        }
        return true;
    }
    // Frames need exactly one folder; none and several are told apart in the message.
    if (dirs.size() != 1) {
        error = dirs.empty() ? "no DIR to write to" : "more than one DIR";
        return false;
    }
    request.dir = dirs[0];
    request.light = light;
    // Flags are not in the map, so "--light DIR" is still the demo. A single option with a value
    // is enough to leave it: "--target step DIR" gives the explorer's frames although step is the
    // default target.
    request.mode = given.empty()                                       ? ExportMode::demo
                   : request.start.shown.view == ExplorerView::phasors ? ExportMode::phasorFrames
                                                                       : ExportMode::explorerFrames;
    return true;
}
