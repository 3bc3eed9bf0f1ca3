// The settings' table (show/settings.h) as every way in reads it: one setting
// given on the command line, in a link and in a lesson gives one record, for
// every row; a setting for a view it does not change is refused by each.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli/explore_arguments.h"
#include "cli/export_arguments.h"
#include "show/settings.h"
#include "show/views.h"
#include "starts/lesson.h"
#include "starts/state_link.h"

namespace {

// A value unlike the default for each setting, by its option; a flag's is its
// on word.
const std::map<std::string, std::string>& valuesGiven() {
    static const std::map<std::string, std::string> values{
        {"--function", "abs(t)"},    {"--target", "cube"},     {"--terms", "7"},
        {"--panel-width", "0.0125"}, {"--interval", "0,pi"},   {"--series", "sine"},
        {"--weights", "fejer"},      {"--periodic", "on"},     {"--exact", "on"},
        {"--written-sum", "on"},     {"--form", "complex"},    {"--light", "on"},
        {"--language", "de"},        {"--measures", "on"},     {"--text-scale", "3"},
        {"--line-width", "2"},       {"--sound", "on"},        {"--shape", "star"},
        {"--circles", "30"},         {"--order", "frequency"}, {"--zoom", "4"},
        {"--view", "convergence"},
    };
    return values;
}

// A view that the row's setting changes.
const char* viewFor(const SettingRow& row) {
    return appliesTo(row, ExplorerView::curves) ? "curves" : "epicycles";
}

Shown fromCommandLine(const SettingRow& row, const std::string& value) {
    std::vector<const char*> argv{"fourier-explore", "--view", viewFor(row), row.option};
    const bool plainFlag = row.flag != nullptr && row.onWord == nullptr;
    if (!plainFlag) {
        argv.push_back(value.c_str());
    }
    if (std::string(row.option) == "--view") {
        argv.erase(argv.begin() + 1, argv.begin() + 3);
    }
    ExploreRequest request;
    std::string error;
    EXPECT_TRUE(parseExploreArguments(static_cast<int>(argv.size()), argv.data(), request, error))
        << row.option << ": " << error;
    return request.start.shown;
}

Shown fromLink(const SettingRow& row, const std::string& value) {
    const std::string given = row.flag != nullptr ? "1" : percentEncode(value);
    std::string link = std::string(row.link) + "=" + given;
    if (std::string(row.link) != "v") {
        link += std::string("&v=") + viewFor(row);
    }
    ExplorerStart start;
    std::string error;
    EXPECT_TRUE(parseStateLink(link, start, error)) << link << ": " << error;
    return start.shown;
}

Shown fromLesson(const SettingRow& row, const std::string& value) {
    const std::string text =
        (std::string(row.lesson) == "view" ? "" : std::string("view ") + viewFor(row) + "\n") +
        row.lesson + " " + value + "\n";
    Lesson lesson;
    std::string error;
    EXPECT_TRUE(parseLesson(text, "", lesson, error)) << text << error;
    return lesson.frames.empty() ? Shown{} : lesson.frames.back().shown;
}

TEST(SettingsTest, EachSettingGivesOneRecordInEveryWay) {
    for (const SettingRow& row : settingRows()) {
        ASSERT_NE(row.option, nullptr) << "every setting has an option";
        const auto found = valuesGiven().find(row.option);
        ASSERT_NE(found, valuesGiven().end()) << row.option << " has no case here";
        SCOPED_TRACE(row.option);
        const Shown command = fromCommandLine(row, found->second);
        EXPECT_FALSE(command == fromCommandLine(*settingOfOption("--view"), viewFor(row)))
            << "the value changes the record";
        if (row.link != nullptr) {
            EXPECT_TRUE(fromLink(row, found->second) == command);
            // And a link writes it back as it read it.
            ExplorerStart again;
            std::string error;
            EXPECT_TRUE(parseStateLink(stateLink(command), again, error)) << error;
            EXPECT_TRUE(again.shown == command) << stateLink(command);
        }
        if (row.lesson != nullptr) {
            EXPECT_TRUE(fromLesson(row, found->second) == command);
        }
    }
}

// The export takes every setting too, and reads it into the same record.
TEST(SettingsTest, TheExportTakesEverySettingAsTheExplorerDoes) {
    for (const SettingRow& row : settingRows()) {
        const std::string name = row.option;
        if (name == "--sound") {
            continue;  // the explorer's: the export writes no sound
        }
        SCOPED_TRACE(name);
        const std::string& value = valuesGiven().at(name);
        std::vector<const char*> argv{"fourier-export", "--view", viewFor(row), row.option};
        if (row.flag == nullptr || row.onWord != nullptr) {
            argv.push_back(value.c_str());
        }
        if (name == "--view") {
            argv.erase(argv.begin() + 1, argv.begin() + 3);
        }
        argv.push_back("out");
        ExportRequest request;
        std::string error;
        ASSERT_TRUE(
            parseExportArguments(static_cast<int>(argv.size()), argv.data(), request, error))
            << error;
        Shown expected = fromCommandLine(row, value);
        // The export's frames count to 15 terms unless asked.
        expected.terms = name == "--terms" ? expected.terms : 15;
        EXPECT_TRUE(request.start.shown == expected);
    }
}

// A setting for a view that does not show it, in each way in: refused with
// the reason, never ignored. A link carries the record whole, the series'
// settings in every view.
TEST(SettingsTest, ASettingForAViewThatDoesNotShowItIsRefused) {
    const char* const explore[] = {"fourier-explore", "--view", "curves", "--circles", "30"};
    ExploreRequest request;
    std::string error;
    EXPECT_FALSE(parseExploreArguments(5, explore, request, error));
    EXPECT_EQ(error, "--circles is for the epicycles or circle-errors view, not for the curves");
    const char* const shape[] = {"fourier-explore", "--shape", "star", "--terms", "5"};
    EXPECT_FALSE(parseExploreArguments(5, shape, request, error));
    EXPECT_EQ(error,
              "--terms is for the curves, coefficients, convergence or phasors view, not for the "
              "epicycles");
    Lesson lesson;
    EXPECT_FALSE(parseLesson("view circle-errors\nzoom 3\n", "", lesson, error));
    EXPECT_EQ(error, "line 2: zoom is for the epicycles view, not for the circle-errors");
    ExplorerStart start;
    EXPECT_TRUE(parseStateLink("f=cube&n=5&o=star&v=epicycles", start, error)) << error;
    EXPECT_EQ(start.shown.terms, 5);
    EXPECT_EQ(stateLink(start.shown), "f=cube&n=5&o=star&c=20&v=epicycles");
}

}  // namespace
