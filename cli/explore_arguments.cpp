/*
 * Turns the explorer's arguments into an ExploreRequest and holds the help texts that describe
 * them. parseExploreArguments has readCommandLine sort argv into GivenOptions by the table from
 * exploreOptions, then fills the request from those: either a lesson with its look, or a plain
 * start. The language has to be settled first, since the error messages after that are worded from
 * request.start.shown. A step that fails leaves its message in error and ends the parse with
 * false.
 */
#include "cli/explore_arguments.h"

#include <algorithm>
#include <vector>

#include "cli/start_options.h"
#include "show/settings.h"

// Grouped by what can be combined: a function's series, a shape's epicycles, a lesson, and the two
// options that end the run early. The parser below does not read this text, so a new option has to
// be added both here and to the option table.
const char* const kExploreSynopsis =
    "fourier-explore [--target NAME | --function EXPR | --samples FILE]\n"
    "                [--interval A,B] [--series KIND] [--weights W]\n"
    "                [--terms N] [--panel-width H] [--exact] [--periodic]\n"
    "                [--written-sum] [--form F] [--measures] [--view V]\n"
    "                [--sound] [--light] [--text-scale S] [--line-width W]\n"
    "                [--language L]\n"
    "fourier-explore [--shape NAME | --svg FILE | --points FILE]\n"
    "                [--circles N] [--order O] [--zoom K] [--view V]\n"
    "                [--light] [--language L]\n"
    "fourier-explore --lesson FILE [--light] [--text-scale S] [--language L]\n"
    "fourier-explore [--language L] --help | --version\n";

// Ranges and defaults stand here as plain words. Changing a limit where an option is checked does
// not change them, so the two must be kept in step by hand.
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

const char* const kExploreSettingsDetails = toSay(
    "  --target NAME    start on a built-in function: step (the default),\n"
    "                   semicircle, quintic, cube, triangle, sawtooth, parabola,\n"
    "                   pulse or exponential\n"
    "  --written-sum    the sum written out under the picture (T)\n"
    "  --form F         its form: trig (the default), amplitude-phase or complex (Y)\n"
    "  --measures       a line with the measures of the sum shown (M)\n"
    "  --light          light colours, for a bright room (L)\n"
    "  --text-scale S   the text at the whole scale S, 1 ... 6 (Ctrl+=, Ctrl+-)\n"
    "  --line-width W   the curves' dots W pixels square, 1 ... 3\n"
    "  --shape NAME     start in the epicycles (O) with the shape square, star,\n"
    "                   heart (the default) or letter-f\n"
    "  --circles N      the epicycles' circles, 1 ... 1000; 20 by default\n"
    "  --zoom K         the epicycles seen 2^K times as close, about the tip (Z)\n"
    "A setting that the view does not show is refused: --circles is for the\n"
    "epicycles and circle-errors, --terms for the others.\n");

namespace {

// The start options (start_options.h), and --lesson.
std::vector<OptionRow> exploreOptions() {
    // A copy of the shared table, so that the row added here stays the explorer's own; the export
    // adds its own --lesson row.
    std::vector<OptionRow> rows = startOptionRows();
    // The true marks an option that takes a value, here the file's name.
    rows.push_back({"--lesson", true});
    return rows;
}

// The options that a lesson takes beside it: the look, which it keeps but
// where its lines set it.
bool onlyLookBeside(const GivenOptions& given) {
    // given.values holds --lesson itself, so it has to pass by name. Any other option needs a
    // settings row marked as look; one without a row counts as a choice of what is shown and makes
    // the answer false.
    return std::all_of(given.values.begin(), given.values.end(), [](const auto& option) {
        const SettingRow* row = settingOfOption(option.first);
        return option.first == "--lesson" || (row != nullptr && row->look);
    });
}

}  // namespace

bool parseExploreArguments(int argc, const char* const* argv, ExploreRequest& request,
                           std::string& error, const std::string& language) {
    // Starts from the defaults, so nothing of an earlier parse into the same request remains.
    // After a false return the request may be half filled.
    request = ExploreRequest{};
    // Set ahead of readCommandLine, so that the caller's language stays in force where --language
    // is not given.
    request.start.shown.language = language;
    GivenOptions given;
    // The export passes true where this passes false, and goes on to read given.operands; nothing
    // here reads them.
    if (!readCommandLine(argc, argv, exploreOptions(), false, request.opening,
                         request.start.shown.language, given, error)) {
        return false;
    }
    // --help and --version succeed without a start being read: the caller looks at request.opening
    // before the rest.
    if (request.opening != Opening::run) {
        return true;
    }
    const Words words = wordsOf(request.start.shown);
    if (const std::string* lesson = given.value("--lesson")) {
        if (!onlyLookBeside(given)) {
            error = say(words, "--lesson chooses what it shows itself: give it alone");
            return false;
        }
        // The look goes into request.start before the lesson is read, because readLessonFile is
        // handed request.start.shown.
        if (!readStartOptions(given, request.start, error)) {
            return false;
        }
        if (!readLessonFile(*lesson, request.lesson, error, words, request.start.shown)) {
            error = "--lesson " + error;
            return false;
        }
        // Set after the file has been read, so true means that request.lesson is filled.
        request.hasLesson = true;
        return true;
    }
    return readStartOptions(given, request.start, error);
}
