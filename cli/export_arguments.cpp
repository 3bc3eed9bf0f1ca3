#include "cli/export_arguments.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/fourier_series.h"
#include "cli/shape_file.h"
#include "cli/start_options.h"
#include "plot/text_scale.h"
#include "show/tokens.h"
#include "show/views.h"
#include "starts/state_link.h"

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
    "               [--target NAME | ...] DIR\n"
    "fourier-export [--light] [--line-width W] [--size WxH] [--text-scale S]\n"
    "               --lesson FILE DIR\n"
    "fourier-export [--svg FILE | --points FILE] --coefficients | --convergence\n"
    "               [--terms N] [--order O]\n"
    "fourier-export [--light] [--replace] [--line-width W] [--size WxH]\n"
    "               [--text-scale S] [--view V] [--frame N] [--terms N]\n"
    "               [--order O] --svg FILE | --points FILE DIR\n"
    "fourier-export [--language L] --help | --version\n";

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
    "largest first, and --convergence circles,l2_error for 0 ... N circles (a first\n"
    "column, path, where it has several curves); --points takes the closed shape\n"
    "through the x,y rows of FILE instead. With DIR, either writes the shape's\n"
    "epicycles with N circles turning once round as 60 frames, or with --view\n"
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

namespace {

constexpr int kLeastSide = 64;  // pixels of an exported frame, each way
constexpr int kLargestSide = 8192;

// "1920x1080" as its two sides, each within the bounds.
bool parseSizeText(const std::string& text, PictureSize& size) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos || cross == 0 || cross + 1 == text.size() ||
        text.find_first_not_of("0123456789x") != std::string::npos ||
        text.find('x', cross + 1) != std::string::npos || cross > 5 || text.size() - cross > 6) {
        return false;
    }
    const int width = std::stoi(text.substr(0, cross));
    const int height = std::stoi(text.substr(cross + 1));
    if (width < kLeastSide || width > kLargestSide || height < kLeastSide ||
        height > kLargestSide) {
        return false;
    }
    size.width = width;
    size.height = height;
    return true;
}

// The table of fourier-export's options: what it prints instead of frames,
// --light, the form, the lesson and the frames' own, then the start options
// it takes (start_options.h).
std::vector<OptionRow> exportOptions() {
    std::vector<OptionRow> rows{
        {"--coefficients", false}, {"--convergence", false}, {"--sum", false},
        {"--latex", false},        {"--light", false},       {"--replace", false},
        {"--form", true},          {"--lesson", true},       {"--frame", true},
        {"--line-width", true},    {"--size", true},         {"--text-scale", true},
        {"--svg", true},           {"--points", true},       {"--order", true},
        {"--language", true}};
    const std::vector<OptionRow> start = startOptionRows(
        {"--target", "--function", "--samples", "--interval", "--series", "--weights", "--terms",
         "--panel-width", "--view", "--periodic", "--exact"});
    rows.insert(rows.end(), start.begin(), start.end());
    return rows;
}

// How many of the options given choose what the frames show: those that take
// a value, --periodic and --exact.
int choicesGiven(const GivenOptions& given) {
    const std::vector<OptionRow> rows = exportOptions();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&given](const OptionRow& row) {
        const std::string name = row.name;
        // --language words the frames; it chooses nothing they show.
        return ((row.takesValue && name != "--language") || name == "--periodic" ||
                name == "--exact") &&
               given.has(row.name);
    }));
}

// The first of names given, or "".
std::string firstGiven(const GivenOptions& given, const std::vector<const char*>& names) {
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&given](const char* name) { return given.has(name); });
    return found == names.end() ? "" : *found;
}

// What it prints instead of frames, "" for frames.
std::string printedBy(const GivenOptions& given) {
    return firstGiven(given, {"--coefficients", "--convergence", "--sum"});
}

// --line-width and --size, which only frames have.
bool readFrameOptions(const GivenOptions& given, ExportRequest& request, std::string& error) {
    const Words words = wordsOf(request.language);
    const bool printing = !printedBy(given).empty();
    if (const std::string* width = given.value("--line-width")) {
        if (*width != "1" && *width != "2" && *width != "3") {
            error = sayWith(words, "%s: not %s",
                            {"--line-width " + *width, orList(words, {"1", "2", "3"})});
            return false;
        }
        request.start.shown.dotSize = std::stoi(*width);
        if (printing) {
            error = sayWith(words, "%s is for frames", {"--line-width"});
            return false;
        }
    }
    if (const std::string* scale = given.value("--text-scale")) {
        if (scale->size() != 1 || (*scale)[0] < '1' ||
            (*scale)[0] > '0' + kLargestChosenTextScale) {
            error = sayWith(words, "%s: not a whole number from 1 to %s",
                            {"--text-scale " + *scale, std::to_string(kLargestChosenTextScale)});
            return false;
        }
        request.size.textScale = (*scale)[0] - '0';
        if (printing) {
            error = sayWith(words, "%s is for frames", {"--text-scale"});
            return false;
        }
        if (choicesGiven(given) == 1 + given.count({"--line-width", "--size"})) {
            error =
                say(words, "--text-scale is for the explorer's frames: the demo's keep their text");
            return false;
        }
    }
    if (const std::string* size = given.value("--size")) {
        if (!parseSizeText(*size, request.size)) {
            error = sayWith(
                words, "%s: not WxH, each a whole number from %s to %s",
                {"--size " + *size, std::to_string(kLeastSide), std::to_string(kLargestSide)});
            return false;
        }
        if (printing) {
            error = sayWith(words, "%s is for frames", {"--size"});
            return false;
        }
        if (choicesGiven(given) == 1 + given.count({"--line-width", "--text-scale"})) {
            error = say(words, "--size is for the explorer's frames: the demo's keep 1024x768");
            return false;
        }
    }
    return true;
}

// The one DIR that frames are written to.
bool readDir(const GivenOptions& given, ExportRequest& request, std::string& error) {
    if (given.operands.size() != 1) {
        error = say(wordsOf(request.language), given.operands.empty() ? toSay("no DIR to write to")
                                                                      : toSay("more than one DIR"));
        return false;
    }
    request.dir = given.operands[0];
    request.light = given.has("--light");
    request.replace = given.has("--replace");
    return true;
}

bool readLessonRequest(const GivenOptions& given, const std::string& lesson, ExportRequest& request,
                       std::string& error) {
    const Words words = wordsOf(request.language);
    if (choicesGiven(given) > 1 + given.count({"--line-width", "--size", "--text-scale"})) {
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
    if (!readLessonFile(lesson, request.lesson, error, words)) {
        error = "--lesson " + error;
        return false;
    }
    request.mode = ExportMode::lesson;
    return true;
}

// --form, and --frame as the one frame's terms.
bool readFormAndFrame(const GivenOptions& given, ExportRequest& request, std::string& error) {
    const Words words = wordsOf(request.language);
    if (const std::string* form = given.value("--form");
        form != nullptr && !formOfName(*form, request.form)) {
        error = sayWith(words, "%s: not %s",
                        {"--form " + *form, orList(words, {"trig", "amplitude-phase", "complex"})});
        return false;
    }
    if (const std::string* frame = given.value("--frame")) {
        if (!parseTermsText(*frame, request.frame)) {
            error =
                sayWith(words, "%s: not a whole number from 1 to %s", {"--frame " + *frame, "99"});
            return false;
        }
        if (given.has("--terms")) {
            error = say(words, "--frame N is the frame with N terms: give it or --terms");
            return false;
        }
        request.terms = request.frame;
    }
    return true;
}

// A table or a line on standard output: none of the frames' options, no DIR.
bool readPrinted(const GivenOptions& given, const std::string& option, ExportRequest& request,
                 std::string& error) {
    const Words words = wordsOf(request.language);
    if (const std::string frames =
            firstGiven(given, {"--light", "--replace", "--view", "--frame", "--periodic"});
        !frames.empty()) {
        error = sayWith(words, "%s is for frames, not for %s", {frames, option});
        return false;
    }
    if (!given.operands.empty()) {
        error = sayWith(words, "%s prints to standard output and takes no DIR", {option});
        return false;
    }
    request.mode = option == "--coefficients"  ? ExportMode::coefficients
                   : option == "--convergence" ? ExportMode::convergence
                                               : ExportMode::sum;
    if (request.mode == ExportMode::convergence && !given.has("--terms")) {
        request.terms = kMaxHarmonics;
    }
    return true;
}

// --svg FILE or --points FILE with --coefficients or --convergence: the
// tables of the file's shape, with --terms circles (15, or 99 for
// --convergence, unless given).
bool readShapeTables(const GivenOptions& given, const std::string& option, ExportRequest& request,
                     std::string& error) {
    const Words words = wordsOf(request.language);
    for (const OptionRow& row : exportOptions()) {
        const std::string name = row.name;
        if (given.has(row.name) && name != "--svg" && name != "--points" && name != option &&
            name != "--terms" && name != "--order" && name != "--language") {
            error = sayWith(words, "%s is not for a shape's tables", {name});
            return false;
        }
    }
    if (!given.operands.empty()) {
        error = sayWith(words, "%s prints to standard output and takes no DIR", {option});
        return false;
    }
    if (const std::string* terms = given.value("--terms");
        terms != nullptr && !parseTermsText(*terms, request.terms)) {
        error = sayWith(words, "%s: not a whole number from 1 to %s",
                        {"--terms " + *terms, std::to_string(kMaxHarmonics)});
        return false;
    }
    if (!given.has("--terms") && option == "--convergence") {
        request.terms = kMaxHarmonics;
    }
    request.mode =
        option == "--coefficients" ? ExportMode::shapeCoefficients : ExportMode::shapeConvergence;
    std::string name;
    return readCircleOrder(given, request.start.shown.byFrequency, error, words) &&
           readShapeArguments(given, request.shape, name, error, words);
}

// --svg FILE or --points FILE writing frames: the shape's, in the view of its
// circles (the epicycles unless --view says circle-errors), as the explorer
// starts on it.
bool readShapeFrames(const GivenOptions& given, ExportRequest& request, std::string& error) {
    const Words words = wordsOf(request.language);
    if (const std::string other =
            firstGiven(given, {"--target", "--function", "--samples", "--lesson", "--sum"});
        !other.empty()) {
        error = sayWith(words, "%s is not for a shape", {other});
        return false;
    }
    Shown& shown = request.start.shown;
    if (!given.has("--view")) {
        shown.view = ExplorerView::epicycles;
    } else if (!viewRow(shown.view).needsEpicycles) {
        error = sayWith(words, "%s: a shape is drawn in the epicycles or circle-errors view",
                        {"--view " + *given.value("--view")});
        return false;
    }
    return readShapeArguments(given, request.start.shape, shown.ownShapeName, error, words);
}

// Whether what is asked for goes together: one table or line at a time, and
// --latex and --form only with what prints them.
bool checkPrinted(const GivenOptions& given, std::string& error, const Words& words) {
    if (given.count({"--coefficients", "--convergence", "--sum"}) > 1) {
        error = say(words,
                    "--coefficients, --convergence and --sum each print a table or a line: give "
                    "one");
        return false;
    }
    if (given.has("--latex") && !given.has("--sum")) {
        error = say(words, "--latex is for --sum");
        return false;
    }
    if (given.has("--form") && !given.has("--sum") && !given.has("--coefficients")) {
        error = say(words, "--form is for --sum and --coefficients");
        return false;
    }
    return true;
}

}  // namespace

bool parseExportArguments(int argc, const char* const* argv, ExportRequest& request,
                          std::string& error, const std::string& language) {
    request = ExportRequest{};
    request.language = language;
    request.opening = openingOf(argc, argv);
    if (request.opening != Opening::run) {
        return readOpeningLanguage(argc, argv, request.language, error);
    }
    GivenOptions given;
    if (!readOptions(argc, argv, exportOptions(), true, given, error, wordsOf(language)) ||
        !readLanguageOption(given, request.language, error)) {
        return false;
    }
    request.start.shown.language = request.language;
    const Words words = wordsOf(request.language);
    if (given.count({"--target", "--function", "--samples"}) > 1) {
        error = say(words, "--target, --function and --samples each name the function: give one");
        return false;
    }
    if (!readFrameOptions(given, request, error)) {
        return false;
    }
    if (const std::string table = firstGiven(given, {"--coefficients", "--convergence"});
        givesShape(given) && !table.empty()) {
        return readShapeTables(given, table, request, error);
    }
    if (const std::string* lesson = given.value("--lesson")) {
        return readLessonRequest(given, *lesson, request, error);
    }
    if (!readStartOptions(given, request.start, error)) {
        return false;
    }
    if (given.has("--terms")) {
        request.terms = request.start.shown.terms;
    }
    if (givesShape(given) && !readShapeFrames(given, request, error)) {
        return false;
    }
    if (!readCircleOrder(given, request.start.shown.byFrequency, error, words)) {
        return false;
    }
    if (!readFormAndFrame(given, request, error) || !checkPrinted(given, error, words)) {
        return false;
    }
    request.latex = given.has("--latex");
    if (const std::string option = printedBy(given); !option.empty()) {
        return readPrinted(given, option, request, error);
    }
    if (!readDir(given, request, error)) {
        return false;
    }
    request.mode = choicesGiven(given) == 0                           ? ExportMode::demo
                   : viewRow(request.start.shown.view).turnStepMs > 0 ? ExportMode::phasorFrames
                                                                      : ExportMode::explorerFrames;
    return true;
}
