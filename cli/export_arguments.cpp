/*
 * Turns the export's arguments into an ExportRequest whose mode says what to write: the demo,
 * explorer or turning frames, a lesson, or a table or line on standard output.
 * parseExportArguments runs the helpers in a fixed order over one GivenOptions and one request:
 * conflicts first, then the size and the start options, then the branch for a lesson, for printing
 * or for frames. The later helpers depend on request.start being read, as the view decides whether
 * a count means terms or circles. The first failure puts its message in error and stops the parse.
 */
#include "cli/export_arguments.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/fourier_series.h"
#include "cli/start_options.h"
#include "show/settings.h"
#include "show/tokens.h"
#include "show/views.h"

// The groups follow the modes: the demo, the explorer's frames, the tables, the sum, a lesson and
// a shape. It is plain text that the parser does not consult, so which combinations are refused is
// decided by the checks further down.
const char* const kExportSynopsis =
    "fourier-export [--light] DIR\n"
    "fourier-export [--light] [--target NAME | --function EXPR | --samples FILE]\n"
    "               [--interval A,B] [--series KIND] [--weights W] [--terms N]\n"
    "               [--panel-width H] [--exact] DIR\n"
    "fourier-export --coefficients [--form F] | --convergence\n"
    "               [--target NAME | --function EXPR | --samples FILE]\n"
    "               [--interval A,B] [--series KIND] [--weights W] [--terms N]\n"
    "               [--panel-width H] [--exact]\n"
    "fourier-export --sum [--latex] [--form F]\n"
    "               [--target NAME | --function EXPR | --samples FILE]\n"
    "               [--interval A,B] [--series KIND] [--weights W] [--terms N]\n"
    "               [--panel-width H] [--exact]\n"
    "fourier-export [--light] [--replace] [--line-width W] [--size WxH]\n"
    "               [--text-scale S] [--view V] [--frame N] [--periodic]\n"
    "               [--written-sum] [--form F] [--measures]\n"
    "               [--target NAME | ...] DIR\n"
    "fourier-export [--light] [--line-width W] [--size WxH] [--text-scale S]\n"
    "               --lesson FILE DIR\n"
    "fourier-export [--shape NAME | --svg FILE | --points FILE]\n"
    "               --coefficients | --convergence [--circles N] [--order O]\n"
    "fourier-export [--light] [--replace] [--line-width W] [--size WxH]\n"
    "               [--text-scale S] [--view V] [--frame N] [--circles N]\n"
    "               [--order O] [--zoom K]\n"
    "               --shape NAME | --svg FILE | --points FILE DIR\n"
    "fourier-export [--language L] --help | --version\n";

// Several numbers here repeat constants of the code and have to change with them: 15 terms is
// kExportedTerms, 64 and 8192 are kLeastSide and kLargestSide, and the 99 rows of --convergence
// come from kMaxHarmonics.
const char* const kExportDetails = toSay(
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
    "With --svg, --coefficients prints the circles of the SVG file's shape, each of\n"
    "its curves a chain: n,re_c_n,im_c_n,radius,phase for the centre and N circles,\n"
    "largest first, and --convergence circles,l2_error,relative_l2_error for 0 ... N\n"
    "circles (a first column, path, where it has several curves); --points takes the\n"
    "closed shape through the x,y rows of FILE instead. With DIR, either writes the\n"
    "shape's epicycles with N circles turning once round as 60 frames, or with --view\n"
    "circle-errors its error against the circles. --order frequency takes the\n"
    "circles by frequency (1, -1, 2, -2, ...), not largest first, here and in\n"
    "--view epicycles.\n"
    "DIR must hold none of the files the export writes: it replaces no work.\n"
    "--replace replaces the export's own earlier files in DIR (frame-NN.png and\n"
    "fourier.gif, those past the new frames too) and touches no other file.\n"
    "--periodic draws the function as its periodic extension, as E in the explorer.\n"
    "--exact takes the reference values in place of Simpson's at h, as R in the\n"
    "explorer, for the curves, the tables and the sum; --sum writes each that is\n"
    "(p/q) pi^m as such, as (4/(3 pi)).\n"
    "--light writes the frames for print: a white background and darker colours;\n"
    "--line-width 2 or 3 draws each dot of the curves as a square that wide.\n"
    "--size WxH draws the explorer's frames at W x H pixels (1024x768 by default,\n"
    "each from 64 to 8192), the text at the whole scale that fits; the demo's\n"
    "frames keep their size. --text-scale S draws their text at the whole scale S,\n"
    "1 ... 6, for the back of a lecture hall.\n"
    "  NAME  step (the default), semicircle, quintic, cube, triangle, sawtooth,\n"
    "        parabola, pulse or exponential\n"
    "  EXPR  a function of t, e.g. 'abs(t)' or 't > 0 ? 1 : -1'\n"
    "  FILE  t,f rows, t rising and covering the interval: the function through them\n"
    "  A,B   the interval, -1,1 by default: numbers or constant formulas, as 0,pi\n"
    "  KIND  full (the default), or the half-range sine or cosine series\n"
    "  W     the partial sums' weights: none (the default), lanczos (sigma factors)\n"
    "        or fejer (Fejer's means)\n"
    "  N     1 ... 99, 15 by default\n"
    "  V     curves (the default), coefficients, convergence, phasors, epicycles or\n"
    "        circle-errors\n"
    "  F     the form of --sum and --coefficients: trig (the default), amplitude-phase\n"
    "        (k,A_k,phi_k,...) or complex (k,re_c_k,im_c_k,... for k = -N ... N)\n"
    "  H     the Simpson panel width: on [-1, 1] 0.2, 0.1, 0.05 (the default), 0.025,\n"
    "        0.0125, 0.00625 or 0.003125; on [A, B] those times (B - A) / 2; a number\n"
    "        or a formula, as pi/640 on 0,pi\n"
    "Each takes --language L, the words' language: en, de, es, fr, pt_BR, el, ru or\n"
    "zh; by default the environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).\n");

const char* const kExportSettingsDetails = toSay(
    "--written-sum writes the sum out under the frames, in the --form F, as T and Y\n"
    "in the explorer; --measures adds the line of its measures, as M. --shape NAME\n"
    "takes a built-in shape, square, star, heart or letter-f, as --svg takes a\n"
    "file's; --circles N (1 ... 1000, 20 by default, as the explorer starts) counts\n"
    "its circles, as --terms N does with --svg; --zoom K sees the epicycles 2^K\n"
    "times as close. A setting that the view does not show is refused: --circles\n"
    "is for a shape's views, --terms for the others.\n");

namespace {

// Both bounds are inclusive. readSize puts them into its message from here, while the help text
// spells them out by hand.
constexpr int kLeastSide = 64;  // pixels of an exported frame, each way
constexpr int kLargestSide = 8192;
// The frames, or the rows of a table, with 1 ... so many terms where none
// are given; the measures of the sums up to the most there are.
constexpr int kExportedTerms = 15;
// Rows of a shape's --coefficients table where neither --circles nor --terms is given. It is apart
// from kExportedTerms because a shape counts circles, which are held in another field.
constexpr int kShapeTableCircles = 15;

// "1920x1080" as its two sides, each within the bounds.
bool parseSizeText(const std::string& text, PictureSize& size) {
    const std::size_t cross = text.find('x');
    // Exactly one x with digits on both sides, so signs, spaces and a capital X are refused. The
    // last two tests allow five digits a side: for 1920x1080 cross is 4 and 9 - 4 = 5 is within 6,
    // while 100000x64 has cross 6 and fails. This keeps std::stoi from throwing, as it sees 99999
    // at most.
    if (cross == std::string::npos || cross == 0 || cross + 1 == text.size() ||
        text.find_first_not_of("0123456789x") != std::string::npos ||
        text.find('x', cross + 1) != std::string::npos || cross > 5 || text.size() - cross > 6) {
        return false;
    }
    const int width = std::stoi(text.substr(0, cross));
    const int height = std::stoi(text.substr(cross + 1));
    // Five digits can still be too many pixels, or too few: 99999x64 and 10x10 get past the
    // pattern and are refused here.
    if (width < kLeastSide || width > kLargestSide || height < kLeastSide ||
        height > kLargestSide) {
        return false;
    }
    // Written once both sides have passed, so a refused text leaves the caller's size as it was.
    size.width = width;
    size.height = height;
    return true;
}

// The table of fourier-export's options: what it prints instead of frames,
// the lesson and the frames' own, then the start options (start_options.h).
std::vector<OptionRow> exportOptions() {
    // The export's own options; true marks those that take a value. --frame and --size are here
    // and not among the start options, which is why choicesGiven has to count --frame by itself.
    std::vector<OptionRow> rows{
        {"--coefficients", false}, {"--convergence", false}, {"--sum", false},  {"--latex", false},
        {"--replace", false},      {"--lesson", true},       {"--frame", true}, {"--size", true}};
    const std::vector<OptionRow> start = startOptionRows();
    rows.insert(rows.end(), start.begin(), start.end());
    return rows;
}

// The first of names given, or "".
std::string firstGiven(const GivenOptions& given, const std::vector<const char*>& names) {
    // The order of names decides, not the order on the command line: with kFramesOnly, --zoom 1
    // --light is answered with --light.
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&given](const char* name) { return given.has(name); });
    return found == names.end() ? "" : *found;
}

// What it prints instead of frames, "" for frames.
std::string printedBy(const GivenOptions& given) {
    // parseExportArguments refuses two of these together before anything calls this, so the one
    // found is the one given.
    return firstGiven(given, {"--coefficients", "--convergence", "--sum"});
}

// The options given that set the look alone (the palette, the dots, the
// text's size, the language): the demo's frames and a lesson's take them.
bool isLook(const std::string& name) {
    // An option without a settings row counts as a choice, not as look, unless it is --size.
    const SettingRow* row = settingOfOption(name);
    return name == "--size" || (row != nullptr && row->look);
}

// How many of the options given choose what the frames show: any start
// option but the look's, and --frame.
int choicesGiven(const GivenOptions& given) {
    // Zero means that nothing was chosen to show, which makes the frames the demo's, or lets a
    // lesson choose. For example --light DIR counts 0 and stays the demo, while --light --frame 3
    // DIR counts 1 and gives the explorer's frames.
    const std::vector<OptionRow> rows = startOptionRows();
    return given.count({"--frame"}) +
           static_cast<int>(std::count_if(rows.begin(), rows.end(), [&given](const OptionRow& row) {
               return given.has(row.name) && !isLook(row.name);
           }));
}

// The one DIR that frames are written to.
bool readDir(const GivenOptions& given, ExportRequest& request, std::string& error) {
    // None and too many are both refused, each with its own message, so dir is set from exactly
    // one operand.
    if (given.operands.size() != 1) {
        error =
            say(wordsOf(request.start.shown),
                given.operands.empty() ? toSay("no DIR to write to") : toSay("more than one DIR"));
        return false;
    }
    request.dir = given.operands[0];
    // Frames and lessons come through here; for printed output readPrinted refuses --replace, so
    // the flag is not dropped silently.
    request.replace = given.has("--replace");
    return true;
}

// --size, which only frames have, and the demo's frames keep their size and text.
bool readSize(const GivenOptions& given, ExportRequest& request, std::string& error) {
    const Words words = wordsOf(request.start.shown);
    // Worked out from the options because request.mode is not set yet at this point. It has to
    // agree with the test for ExportMode::demo at the end of parseExportArguments.
    const bool demo = choicesGiven(given) == 0 && !given.has("--lesson");
    if (const std::string* size = given.value("--size")) {
        // The text is checked before the demo is, so a malformed size is told as such whatever is
        // being exported.
        if (!parseSizeText(*size, request.size)) {
            error = sayWith(
                words, "%s: not WxH, each a whole number from %s to %s",
                {"--size " + *size, std::to_string(kLeastSide), std::to_string(kLargestSide)});
            return false;
        }
        // With a printing option the size passes here, since readPrinted later refuses it with a
        // message that fits better. So --size 800x600 DIR fails at this line, and --frame 1 --size
        // 800x600 DIR does not.
        if (demo && printedBy(given).empty()) {
            error = say(words, "--size is for the explorer's frames: the demo's keep 1024x768");
            return false;
        }
    }
    // Looks at whether the option is there, not at its value, which is left to readStartOptions,
    // called right after this.
    if (given.has("--text-scale") && demo && printedBy(given).empty()) {
        error = say(words, "--text-scale is for the explorer's frames: the demo's keep their text");
        return false;
    }
    return true;
}

// Called once readStartOptions has put the look into request.start. The arguments are checked
// before the lesson file is opened, so a wrong combination is told without reading it.
bool readLessonRequest(const GivenOptions& given, const std::string& lesson, ExportRequest& request,
                       std::string& error) {
    const Words words = wordsOf(request.start.shown);
    // --frame is among the choices counted, so it is refused here; the parse does not get to
    // readFrame for a lesson.
    if (choicesGiven(given) > 0) {
        error = say(words,
                    "--lesson chooses what it shows itself: give it alone, with --light, "
                    "--line-width, --size, --text-scale and DIR");
        return false;
    }
    if (!printedBy(given).empty() || given.has("--latex")) {
        error = say(words, "--lesson writes frames, not a table or a line");
        return false;
    }
    if (!readDir(given, request, error)) {
        return false;
    }
    // Gets the start's look along with the file's name, so the start options must have been read
    // by now.
    if (!readLessonFile(lesson, request.lesson, error, words, request.start.shown)) {
        error = "--lesson " + error;
        return false;
    }
    request.mode = ExportMode::lesson;
    return true;
}

// --frame N, the one frame of N terms (or circles, in a shape's views).
bool readFrame(const GivenOptions& given, ExportRequest& request, std::string& error) {
    // Needs the start options read first: the highest N depends on what the chosen view counts. It
    // runs ahead of readPrinted, so a malformed --frame beside --sum is told as malformed, and a
    // good one is refused there as being for frames.
    const std::string* frame = given.value("--frame");
    if (frame == nullptr) {
        return true;
    }
    const Words words = wordsOf(request.start.shown);
    const int most = mostShownCount(request.start.shown);
    // The least is 1 because request.frame keeps 0 for every frame; --frame 0 is an error, not a
    // way to ask for them all.
    if (!parseWholeNumber(*frame, 1, most, request.frame)) {
        error = settingError("--frame " + *frame, {wholeNumberText(words, 1, most)}, false, words);
        return false;
    }
    // --frame sets the same count as these two, so accepting both would let one silently overrule
    // the other.
    if (given.has("--terms") || given.has("--circles")) {
        error = say(words, "--frame N is the frame with N terms: give it or --terms");
        return false;
    }
    // The number serves twice: --frame 7 leaves 7 in request.frame, to pick the frame, and makes 7
    // the count of the start, so that the range of frames reaches it.
    setShownCount(request.start.shown, request.frame);
    return true;
}

// The options that only frames have, for a table or a line.
constexpr const char* kFramesOnly[] = {"--light",      "--replace",     "--view",     "--frame",
                                       "--periodic",   "--written-sum", "--measures", "--size",
                                       "--line-width", "--text-scale",  "--zoom"};

// A table or a line on standard output: none of the frames' options, no DIR.
bool readPrinted(const GivenOptions& given, const std::string& option, ExportRequest& request,
                 std::string& error) {
    const Words words = wordsOf(request.start.shown);
    // Refused rather than ignored, so that nobody takes a table for one that --view or --zoom has
    // changed. The message names the first match in the order of kFramesOnly.
    if (const std::string frames = firstGiven(
            given, std::vector<const char*>(std::begin(kFramesOnly), std::end(kFramesOnly)));
        !frames.empty()) {
        error = sayWith(words, "%s is for frames, not for %s", {frames, option});
        return false;
    }
    if (!given.operands.empty()) {
        error = sayWith(words, "%s prints to standard output and takes no DIR", {option});
        return false;
    }
    if (given.has("--form") && option == "--convergence") {
        error = say(words, "--form is for --sum, --coefficients and frames");
        return false;
    }
    // Asked of the view that readStartOptions left, not of --shape, --svg and --points one by one.
    // --view itself has been refused above, so it cannot have set it.
    const bool shape = viewRow(request.start.shown.view).needsEpicycles;
    if (option == "--sum" && shape) {
        error = sayWith(words, "%s is not for a shape", {option});
        return false;
    }
    // A shape's tables have modes of their own. The last branch is left for --sum, which has just
    // been refused for a shape.
    request.mode = option == "--coefficients"
                       ? shape ? ExportMode::shapeCoefficients : ExportMode::coefficients
                   : option == "--convergence"
                       ? shape ? ExportMode::shapeConvergence : ExportMode::convergence
                       : ExportMode::sum;
    // The measures of every sum, and of a shape's every circle up to 99, unless asked.
    if (option == "--convergence" && !given.has("--terms") && !given.has("--circles")) {
        // Overrides the 15 terms that parseExportArguments put in as default; setShownCount raises
        // the count that belongs to the view, terms or circles.
        setShownCount(request.start.shown, kMaxHarmonics);
    }
    // Both options are tested because --terms counts the circles of a shape from a file. Without a
    // shape nothing is needed here: the terms still hold kExportedTerms.
    if (shape && option == "--coefficients" && !given.has("--terms") && !given.has("--circles")) {
        request.start.shown.circles = kShapeTableCircles;
    }
    // Can be true for --sum alone, as the parse has turned away --latex without it.
    request.latex = given.has("--latex");
    return true;
}

}  // namespace

bool parseExportArguments(int argc, const char* const* argv, ExportRequest& request,
                          std::string& error, const std::string& language) {
    request = ExportRequest{};
    request.start.shown.language = language;
    // Has to come before readStartOptions, so that a --terms given replaces it.
    request.start.shown.terms = kExportedTerms;
    GivenOptions given;
    if (!readCommandLine(argc, argv, exportOptions(), true, request.opening,
                         request.start.shown.language, given, error)) {
        return false;
    }
    // Returns before any check of the other options, with the mode still at its default;
    // request.opening tells the caller to print and stop.
    if (request.opening != Opening::run) {
        return true;
    }
    const Words words = wordsOf(request.start.shown);
    // Must come before readSize and the other users of printedBy, which would report the first of
    // two and hide the second.
    if (given.count({"--coefficients", "--convergence", "--sum"}) > 1) {
        error = say(words,
                    "--coefficients, --convergence and --sum each print a table or a line: give "
                    "one");
        return false;
    }
    // The shared start options bring --sound into this table, so it is recognised and has to be
    // turned down by name.
    if (given.has("--sound")) {
        error = say(words, "--sound is the explorer's: the export writes no sound");
        return false;
    }
    if (given.has("--latex") && !given.has("--sum")) {
        error = say(words, "--latex is for --sum");
        return false;
    }
    // The order matters: readSize works from the given options alone, while everything after this
    // line relies on request.start being filled.
    if (!readSize(given, request, error) || !readStartOptions(given, request.start, error)) {
        return false;
    }
    // Taken before --frame, --coefficients and the rest are looked at, because a lesson has its
    // own rules on what may stand beside it.
    if (const std::string* lesson = given.value("--lesson")) {
        return readLessonRequest(given, *lesson, request, error);
    }
    if (!readFrame(given, request, error)) {
        return false;
    }
    // Settled before readDir, since printed output must have no DIR and frames must have one.
    if (const std::string option = printedBy(given); !option.empty()) {
        return readPrinted(given, option, request, error);
    }
    if (!readDir(given, request, error)) {
        return false;
    }
    // The demo is tested first: with nothing chosen, the start still holds a default view, which
    // would otherwise pick the mode. Of the rest, a view with a turnStepMs above 0 is written as a
    // turn and the others as the explorer's frames. Lessons and printed output have already
    // returned with their own modes.
    request.mode = choicesGiven(given) == 0                           ? ExportMode::demo
                   : viewRow(request.start.shown.view).turnStepMs > 0 ? ExportMode::phasorFrames
                                                                      : ExportMode::explorerFrames;
    return true;
}
