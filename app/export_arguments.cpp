#include "app/export_arguments.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "app/explorer_texts.h"
#include "app/function_argument.h"
#include "app/samples_file.h"
#include "app/state_link.h"

const char* const kExportSynopsis =
    "usage: fourier-export [--light] DIR\n"
    "       fourier-export [--light] [--target NAME | --function EXPR | --samples FILE]\n"
    "                      [--terms N] [--panel-width H] DIR\n"
    "       fourier-export --coefficients [--target NAME | --function EXPR | --samples FILE]\n"
    "                      [--terms N] [--panel-width H]\n"
    "       fourier-export --help | --version\n";

const char* const kExportDetails =
    "Renders the demo's 60 frames without a window and writes them to DIR\n"
    "(created if missing): frame-01.png ... frame-60.png and the animation fourier.gif.\n"
    "With --target, --function, --terms or --panel-width it writes the explorer's\n"
    "frames of that function with 1 ... N terms at that Simpson panel width instead;\n"
    "with --coefficients it prints the function's coefficients and their reference\n"
    "values as CSV on standard output. --light writes the frames for print: a white\n"
    "background and darker colours.\n"
    "  NAME  step (the default), semicircle, quintic, cube, triangle, sawtooth,\n"
    "        parabola, pulse or exponential\n"
    "  EXPR  a function of t, e.g. 'abs(t)' or 't > 0 ? 1 : -1'\n"
    "  FILE  t,f rows, t rising and covering [-1, 1]: the function through them\n"
    "  N     1 ... 99, 15 by default\n"
    "  H     0.2, 0.1, 0.05 (the default), 0.025, 0.0125, 0.00625 or 0.003125\n";

bool parseExportArguments(int argc, const char* const* argv, ExportRequest& request,
                          std::string& error) {
    request = ExportRequest{};
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        request.mode = ExportMode::help;
        return true;
    }
    if (args.size() == 1 && args[0] == "--version") {
        request.mode = ExportMode::version;
        return true;
    }
    bool coefficients = false;
    bool light = false;
    bool chose = false;
    std::vector<std::string> given;
    std::vector<std::string> dirs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--coefficients" || arg == "--light") {
            (arg == "--light" ? light : coefficients) = true;
            continue;
        }
        if (arg == "--target" || arg == "--function" || arg == "--samples" || arg == "--terms" ||
            arg == "--panel-width") {
            if (std::find(given.begin(), given.end(), arg) != given.end()) {
                error = arg + " is given twice";
                return false;
            }
            given.push_back(arg);
            if (i + 1 == args.size()) {
                error = arg + " needs a value";
                return false;
            }
            const std::string& value = args[++i];
            chose = true;
            if (arg == "--target") {
                request.target = targetOfSlug(value);
                if (request.target >= kOwnTarget) {
                    error = "--target " + value +
                            ": not step, semicircle, quintic, cube, triangle, sawtooth, "
                            "parabola, pulse or exponential";
                    return false;
                }
            }
            if (arg == "--function") {
                if (!checkFunctionArgument(value, error)) {
                    return false;
                }
                request.formula = value;
                request.target = kOwnTarget;
            }
            if (arg == "--samples") {
                if (!readSamplesArgument(value, request.samples, error)) {
                    return false;
                }
                request.samplesName = samplesCaption(value);
                request.target = kSampledTarget;
            }
            if (arg == "--terms" && !parseTermsText(value, request.terms)) {
                error = "--terms " + value + ": not a whole number from 1 to 99";
                return false;
            }
            if (arg == "--panel-width" &&
                !parsePanelWidthText(value, Interval{}, request.halvings)) {
                error = "--panel-width " + value +
                        ": not one of 0.2, 0.1, 0.05, 0.025, 0.0125, 0.00625, 0.003125";
                return false;
            }
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return false;
        }
        dirs.push_back(arg);
    }
    const auto count = [&given](const char* option) {
        return std::count(given.begin(), given.end(), option);
    };
    if (count("--target") + count("--function") + count("--samples") > 1) {
        error = "--target, --function and --samples each name the function: give one";
        return false;
    }
    if (coefficients) {
        if (light) {
            error = "--light is for frames, not for --coefficients";
            return false;
        }
        if (!dirs.empty()) {
            error = "--coefficients prints to standard output and takes no DIR";
            return false;
        }
        request.mode = ExportMode::coefficients;
        return true;
    }
    if (dirs.size() != 1) {
        error = dirs.empty() ? "no DIR to write to" : "more than one DIR";
        return false;
    }
    request.dir = dirs[0];
    request.light = light;
    request.mode = chose ? ExportMode::explorerFrames : ExportMode::demo;
    return true;
}
