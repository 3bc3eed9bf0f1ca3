#include "cli/start_options.h"

#include <algorithm>

#include "cli/function_argument.h"
#include "cli/shape_file.h"
#include "show/settings.h"
#include "show/views.h"
#include "starts/samples_file.h"

namespace {

// A flag's option takes no value, but for one with words of its own (--order).
bool takesValue(const SettingRow& row) {
    return row.flag == nullptr || row.onWord != nullptr;
}

// One setting's option, given as name with value.
bool readOption(const SettingRow& row, const std::string& name, const std::string& value,
                ExplorerStart& start, std::string& error) {
    const Words words = wordsOf(start.shown);
    if (name == "--interval") {
        // Its error points at the column, under the text as typed.
        return checkIntervalArgument(value, start.shown.interval, error, words);
    }
    if (!takesValue(row)) {
        start.shown.*row.flag = true;
        return true;
    }
    SettingProblem problem;
    if (!readSetting(row, value, false, start, words, problem)) {
        error = settingError(name + " " + value, problem, false, words);
        return false;
    }
    if (name == "--function" && start.shown.target == kOwnTarget) {
        return checkFunctionArgument(value, start.shown.interval, error, words);
    }
    return true;
}

bool readSamples(const std::string& value, ExplorerStart& start, std::string& error) {
    if (!readSamplesArgument(value, start.shown.interval, start.samples, error,
                             wordsOf(start.shown))) {
        return false;
    }
    start.shown.sampledName = samplesCaption(value);
    start.shown.target = kSampledTarget;
    start.shown.ownFormula.clear();
    return true;
}

// The settings' options of one pass, the early ones (the view, the interval)
// or the others, each refused where the view does not show it.
bool readSettingOptions(const GivenOptions& given, bool early, ExplorerStart& start,
                        std::string& error) {
    for (const SettingRow& row : settingRows()) {
        const std::string* value = row.option == nullptr ? nullptr : given.value(row.option);
        const std::string name = row.option == nullptr ? "" : row.option;
        // --language words the messages, and is read before any of them.
        if (value == nullptr || row.early != early || name == "--view" || name == "--language") {
            continue;
        }
        // A shape's file counts its circles with --terms, as it always has.
        const bool circlesAsTerms =
            name == "--terms" && givesShape(given) && !given.has("--circles");
        const SettingRow& read = circlesAsTerms ? *settingOfOption("--circles") : row;
        if (!appliesTo(read, start.shown.view)) {
            error = notForViewError(name, read, start.shown.view, wordsOf(start.shown));
            return false;
        }
        if (!readOption(read, name, *value, start, error)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<OptionRow> startOptionRows() {
    std::vector<OptionRow> rows;
    for (const SettingRow& row : settingRows()) {
        if (row.option != nullptr) {
            rows.push_back({row.option, takesValue(row)});
        }
    }
    rows.push_back({"--samples", true});
    rows.push_back({"--svg", true});
    rows.push_back({"--points", true});
    return rows;
}

bool givesShapeOption(const GivenOptions& given) {
    return givesShape(given) ||
           std::any_of(settingRows().begin(), settingRows().end(), [&given](const SettingRow& row) {
               return row.option != nullptr && given.has(row.option) &&
                      !appliesTo(row, ExplorerView::curves);
           });
}

bool readStartOptions(const GivenOptions& given, ExplorerStart& start, std::string& error) {
    const Words words = wordsOf(start.shown);
    if (given.count({"--target", "--function", "--samples"}) > 1) {
        error = say(words, "--target, --function and --samples each name the function: give one");
        return false;
    }
    // The view first, which the others are read against: --view's, else the
    // epicycles where a shape's option is given.
    if (const std::string* view = given.value("--view")) {
        if (!readOption(*settingOfOption("--view"), "--view", *view, start, error)) {
            return false;
        }
    } else if (givesShapeOption(given)) {
        start.shown.view = ExplorerView::epicycles;
    }
    const bool shapeFile = givesShape(given);
    if (shapeFile && !viewRow(start.shown.view).needsEpicycles) {
        error = sayWith(words, "%s: a shape is drawn in the epicycles or circle-errors view",
                        {"--view " + *given.value("--view")});
        return false;
    }
    for (const bool early : {true, false}) {
        if (!readSettingOptions(given, early, start, error)) {
            return false;
        }
        // The samples are read on the interval, once it is read.
        if (const std::string* samples = given.value("--samples"); early && samples != nullptr) {
            if (!appliesTo(*settingOfOption("--function"), start.shown.view)) {
                error = notForViewError("--samples", *settingOfOption("--function"),
                                        start.shown.view, words);
                return false;
            }
            if (!readSamples(*samples, start, error)) {
                return false;
            }
        }
    }
    return !shapeFile ||
           readShapeArguments(given, start.shape, start.shown.ownShapeName, error, words);
}
