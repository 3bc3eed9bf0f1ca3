#include "app/export_arguments.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "analysis/fourier_series.h"
#include "analysis/targets.h"
#include "app/explorer_state.h"

const char* const kExportSynopsis =
    "usage: fourier-export DIR\n"
    "       fourier-export [--target NAME] [--terms N] [--panel-width H] DIR\n"
    "       fourier-export --coefficients [--target NAME] [--terms N] [--panel-width H]\n"
    "       fourier-export --help | --version\n";

const char* const kExportDetails =
    "Renders the demo's 60 frames without a window and writes them to DIR\n"
    "(created if missing): frame-01.png ... frame-60.png and the animation fourier.gif.\n"
    "With --target, --terms or --panel-width it writes the explorer's frames of that\n"
    "function with 1 ... N terms at that Simpson panel width instead; with\n"
    "--coefficients it prints the function's coefficients and their reference values\n"
    "as CSV on standard output.\n"
    "  NAME  step (the default), semicircle, quintic or cube\n"
    "  N     1 ... 99, 15 by default\n"
    "  H     0.2, 0.1, 0.05 (the default), 0.025, 0.0125, 0.00625 or 0.003125\n";

namespace {

constexpr const char* kTargetNames[kTargetCount] = {"step", "semicircle", "quintic", "cube"};

bool parseTarget(const std::string& text, std::uint32_t& target) {
    for (std::uint32_t i = 0; i < kTargetCount; ++i) {
        if (text == kTargetNames[i]) {
            target = i;
            return true;
        }
    }
    return false;
}

bool parseTerms(const std::string& text, int& terms) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 1 || value > kMaxHarmonics) {
        return false;
    }
    terms = static_cast<int>(value);
    return true;
}

// The explorer's panel widths are 0.05 times a power of two, and a decimal
// that names one reads as exactly that double.
bool parsePanelWidth(const std::string& text, int& halvings) {
    char* end = nullptr;
    const double h = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') {
        return false;
    }
    for (int m = kFewestHalvings; m <= kMostHalvings; ++m) {
        if (h == std::ldexp(kSimpsonPanelWidth, -m)) {
            halvings = m;
            return true;
        }
    }
    return false;
}

}  // namespace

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
    bool chose = false;
    std::vector<std::string> given;
    std::vector<std::string> dirs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--coefficients") {
            coefficients = true;
            continue;
        }
        if (arg == "--target" || arg == "--terms" || arg == "--panel-width") {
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
            if (arg == "--target" && !parseTarget(value, request.target)) {
                error = "--target " + value + ": not step, semicircle, quintic or cube";
                return false;
            }
            if (arg == "--terms" && !parseTerms(value, request.terms)) {
                error = "--terms " + value + ": not a whole number from 1 to 99";
                return false;
            }
            if (arg == "--panel-width" && !parsePanelWidth(value, request.halvings)) {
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
    if (coefficients) {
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
    request.mode = chose ? ExportMode::explorerFrames : ExportMode::demo;
    return true;
}
