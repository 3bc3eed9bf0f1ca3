// A line laid out as runs: where a run of one script ends and the common
// characters go, and where each run puts its characters, a right-to-left
// run's as well as the left-to-right ones of every script built in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "raster/text_layout.h"

namespace {

std::vector<std::string> runTexts(std::string_view text) {
    std::vector<std::string> texts;
    for (const TextRun& run : textRuns(text)) {
        EXPECT_EQ(run.direction, TextDirection::leftToRight) << text;
        texts.emplace_back(text.substr(run.begin, run.end - run.begin));
    }
    return texts;
}

TEST(TextRunsTest, ARunEndsWhereTheScriptChanges) {
    const struct {
        const char* text;
        std::vector<std::string> runs;
    } cases[] = {
        {"", {}},
        {"n = 3, L2 error 0.25", {"n = 3, L2 error 0.25"}},
        {"Ряд Фурье: step", {"Ряд Фурье: ", "step"}},
        // Common characters at the start go with the first script's run.
        {"  (3) 傅里叶级数，n = 3", {"  (3) 傅里叶级数，", "n = 3"}},
        {"Σειρά Fourier", {"Σειρά ", "Fourier"}},
        {"Größe", {"Größe"}},
        {"12 + 3", {"12 + 3"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runTexts(c.text), c.runs) << c.text;
    }
}

std::vector<int> cellsOf(std::string_view text, const std::vector<TextRun>& runs) {
    const std::vector<PlacedCharacter> placed = placedCharacters(text, runs);
    std::vector<int> cells(placed.size());
    std::transform(placed.begin(), placed.end(), cells.begin(),
                   [](const PlacedCharacter& character) { return character.cell; });
    return cells;
}

TEST(TextRunsTest, EachRunPlacesItsCharactersInItsDirection) {
    // "ab", then "c傅d" right to left: d, then the wide 傅, then c.
    const std::string text =
        "abc\xe5\x82\x85"
        "d";
    EXPECT_EQ(cellsOf(text, textRuns(text)), (std::vector<int>{0, 1, 2, 3, 5}));
    const std::vector<TextRun> mixed{{0, 2, TextDirection::leftToRight},
                                     {2, text.size(), TextDirection::rightToLeft}};
    EXPECT_EQ(cellsOf(text, mixed), (std::vector<int>{0, 1, 5, 3, 2}));
    EXPECT_EQ(placedCharacters(text, mixed)[3].cells, 2);
    EXPECT_EQ(cellsOfText(text.c_str()), 6);
    // A character cut short at the text's end is its bytes, a cell each.
    const std::string cut = "F\xe5\x82";
    const std::vector<PlacedCharacter> placed = placedCharacters(cut, textRuns(cut));
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[1].code, kRawByte | 0xe5);
    EXPECT_EQ(placed[2].cell, 2);
}

}  // namespace
