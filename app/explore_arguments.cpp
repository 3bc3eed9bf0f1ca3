#include "app/explore_arguments.h"

#include <vector>

#include "app/function_argument.h"
#include "app/samples_file.h"

const char* const kExploreSynopsis =
    "usage: fourier-explore [--function EXPR | --samples FILE] [--terms N]\n"
    "       fourier-explore --help | --version\n";

const char* const kExploreDetails =
    "Opens the explorer of Fourier series, paused; press H in it for its keys.\n"
    "  --function EXPR  start on the function of t that EXPR writes, e.g. 'abs(t)'\n"
    "                   or 't > 0 ? 1 : -1' (see the README for the language)\n"
    "  --samples FILE   start on the piecewise-linear function through the t,f rows\n"
    "                   of FILE, which must cover [-1, 1]\n"
    "  --terms N        start with N terms, 1 ... 99; 1 by default\n";

bool parseExploreArguments(int argc, const char* const* argv, ExploreRequest& request,
                           std::string& error) {
    request = ExploreRequest{};
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        request.mode = ExploreMode::help;
        return true;
    }
    if (args.size() == 1 && args[0] == "--version") {
        request.mode = ExploreMode::version;
        return true;
    }
    bool function = false;
    bool samples = false;
    bool terms = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg != "--function" && arg != "--samples" && arg != "--terms") {
            error = arg.size() > 1 && arg[0] == '-' ? "unknown option " + arg
                                                    : "unexpected argument " + arg;
            return false;
        }
        bool& given = arg == "--function" ? function : arg == "--samples" ? samples : terms;
        if (given) {
            error = arg + " is given twice";
            return false;
        }
        given = true;
        if (i + 1 == args.size()) {
            error = arg + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (arg == "--terms" && !parseTermsText(value, request.start.terms)) {
            error = "--terms " + value + ": not a whole number from 1 to 99";
            return false;
        }
        if (arg == "--function") {
            if (!checkFunctionArgument(value, error)) {
                return false;
            }
            request.start.formula = value;
            request.start.target = kOwnTarget;
        }
        if (arg == "--samples") {
            if (!readSamplesArgument(value, request.start.samples, error)) {
                return false;
            }
            request.start.samplesName = samplesCaption(value);
            request.start.target = kSampledTarget;
        }
    }
    if (function && samples) {
        error = "--function and --samples both give the function: give one";
        return false;
    }
    return true;
}
