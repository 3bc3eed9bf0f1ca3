#include "cli/start_options.h"

#include <algorithm>

#include "cli/function_argument.h"
#include "show/tokens.h"
#include "show/views.h"
#include "starts/samples_file.h"
#include "starts/state_link.h"

namespace {

bool readInterval(const std::string& value, ExplorerStart& start, std::string& error) {
    return checkIntervalArgument(value, start.shown.interval, error, wordsOf(start.shown));
}

bool readSeries(const std::string& value, ExplorerStart& start, std::string& error) {
    return checkSeriesArgument(value, start.shown.kind, error, wordsOf(start.shown));
}

bool readWeights(const std::string& value, ExplorerStart& start, std::string& error) {
    if (weightsOfName(value, start.shown.weights)) {
        return true;
    }
    const Words words = wordsOf(start.shown);
    error = sayWith(words, "%s: not %s",
                    {"--weights " + value, orList(words, {"none", "lanczos", "fejer"})});
    return false;
}

bool readTarget(const std::string& value, ExplorerStart& start, std::string& error) {
    start.shown.target = targetOfSlug(value);
    if (start.shown.target < kOwnTarget) {
        return true;
    }
    const Words words = wordsOf(start.shown);
    error = sayWith(
        words, "%s: not %s",
        {"--target " + value, orList(words, {"step", "semicircle", "quintic", "cube", "triangle",
                                             "sawtooth", "parabola", "pulse", "exponential"})});
    return false;
}

bool readFunction(const std::string& value, ExplorerStart& start, std::string& error) {
    if (!checkFunctionArgument(value, start.shown.interval, error, wordsOf(start.shown))) {
        return false;
    }
    startWithFormula(start, value);
    return true;
}

bool readSamples(const std::string& value, ExplorerStart& start, std::string& error) {
    if (!readSamplesArgument(value, start.shown.interval, start.samples, error,
                             wordsOf(start.shown))) {
        return false;
    }
    start.shown.sampledName = samplesCaption(value);
    start.shown.target = kSampledTarget;
    return true;
}

bool readTerms(const std::string& value, ExplorerStart& start, std::string& error) {
    if (parseTermsText(value, start.shown.terms)) {
        return true;
    }
    error = sayWith(wordsOf(start.shown), "%s: not a whole number from 1 to %s",
                    {"--terms " + value, "99"});
    return false;
}

bool readPanelWidth(const std::string& value, ExplorerStart& start, std::string& error) {
    if (parsePanelWidthText(value, start.shown.interval, start.shown.halvings)) {
        return true;
    }
    error = sayWith(wordsOf(start.shown), "%s: not one of %s",
                    {"--panel-width " + value, panelWidthsText(start.shown.interval)});
    return false;
}

bool readView(const std::string& value, ExplorerStart& start, std::string& error) {
    if (viewOfName(value, start.shown.view)) {
        return true;
    }
    const Words words = wordsOf(start.shown);
    error = sayWith(words, "%s: not %s", {"--view " + value, orList(words, viewTokens())});
    return false;
}

bool readPeriodic(const std::string&, ExplorerStart& start, std::string&) {
    start.shown.periodic = true;
    return true;
}

bool readExact(const std::string&, ExplorerStart& start, std::string&) {
    start.shown.exact = true;
    return true;
}

bool readSound(const std::string&, ExplorerStart& start, std::string&) {
    start.shown.soundOn = true;
    return true;
}

}  // namespace

const std::vector<StartOption>& startOptions() {
    static const std::vector<StartOption> rows{
        {{"--interval", true}, readInterval}, {{"--series", true}, readSeries},
        {{"--weights", true}, readWeights},   {{"--target", true}, readTarget},
        {{"--function", true}, readFunction}, {{"--samples", true}, readSamples},
        {{"--terms", true}, readTerms},       {{"--panel-width", true}, readPanelWidth},
        {{"--view", true}, readView},         {{"--periodic", false}, readPeriodic},
        {{"--sound", false}, readSound},      {{"--exact", false}, readExact},
    };
    return rows;
}

std::vector<OptionRow> startOptionRows(const std::vector<const char*>& names) {
    std::vector<OptionRow> rows;
    for (const StartOption& each : startOptions()) {
        if (std::any_of(names.begin(), names.end(), [&each](const char* name) {
                return std::string(name) == each.option.name;
            })) {
            rows.push_back(each.option);
        }
    }
    return rows;
}

bool readStartOptions(const GivenOptions& given, ExplorerStart& start, std::string& error) {
    return std::all_of(startOptions().begin(), startOptions().end(), [&](const StartOption& each) {
        const std::string* value = given.value(each.option.name);
        return value == nullptr || each.read(*value, start, error);
    });
}
