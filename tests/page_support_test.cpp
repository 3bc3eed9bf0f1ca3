// What the browser backend computes in plain C++: key codes from the browser's
// key names, and the accessible description of a frame; and the page's
// formula field held to the desktop line's limits.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "analysis/expression.h"
#include "explorer/explorer_state.h"
#include "explorer/explorer_texts.h"

#include "demo/demo.h"
#include "explorer/explorer.h"
#include "web/dom_keys.h"
#include "web/frame_words.h"
#include "window/headless.h"
#include "window/keys.h"

namespace {

TEST(DomKeysTest, NamesGiveTheDesktopKeyCodes) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"a", 'a'},
        {"A", 'a'},  // Shift+A is still the A key
        {"z", 'z'},
        {"Z", 'z'},
        {"1", '1'},
        {" ", ' '},
        {"?", '?'},
        {"[", '['},
        {"\xC3\xA9", 0xE9},             // é, two bytes of UTF-8
        {"\xE2\x82\xAC", 0x20AC},       // €, three
        {"\xF0\x9F\x98\x80", 0x1F600},  // an emoji, four
        {"Enter", kKeyReturn},
        {"Escape", kKeyEscape},
        {"Esc", kKeyEscape},
        {"Backspace", kKeyBackspace},
        {"Tab", kKeyTab},
        {"Delete", kKeyDelete},
        {"ArrowRight", kKeyRight},
        {"ArrowLeft", kKeyLeft},
        {"ArrowUp", kKeyUp},
        {"ArrowDown", kKeyDown},
        {"Home", kKeyHome},
        {"End", kKeyEnd},
        {"PageUp", kKeyPageUp},
        {"PageDown", kKeyPageDown},
        {"F1", kKeyF1},
        {"F12", kKeyF1 + 11},
        // Named keys outside the table still count as a key press.
        {"F13", kKeyUnknown},
        {"F0", kKeyUnknown},
        {"F01", kKeyUnknown},
        {"Fx", kKeyUnknown},
        {"MediaPlayPause", kKeyUnknown},
        {"Unidentified", kKeyUnknown},  // what phones' on-screen keyboards often send
        {"ab", kKeyUnknown},
        {"\xC3", kKeyUnknown},  // a cut-off character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyCodeOfDomKey(c.name), std::optional<int>(c.code)) << c.name;
    }
}

TEST(DomKeysTest, AModifierAloneIsNoKeyPress) {
    for (const char* name :
         {"Shift", "Control", "Alt", "AltGraph", "Meta", "OS", "CapsLock", "NumLock", "Fn"}) {
        EXPECT_EQ(keyCodeOfDomKey(name), std::nullopt) << name;
    }
}

// The page's buttons are matched to idle keys by name: every code a button
// presses must come back as the name it was read from.
TEST(DomKeysTest, CodesGoBackToTheNamesTheyCameFrom) {
    for (const char* name : {"ArrowLeft", "ArrowUp", "Home", "End", "Enter", "Escape", "F1", "F11",
                             " ", "[", "]", "s", "h", "?"}) {
        const std::optional<int> code = keyCodeOfDomKey(name);
        ASSERT_TRUE(code.has_value()) << name;
        EXPECT_EQ(domKeyOfCode(*code), name);
    }
    EXPECT_EQ(domKeyOfCode(kKeyUnknown), "");
    EXPECT_EQ(domKeyOfCode(kPointerPress), "");
    EXPECT_EQ(domKeyOfCode(kKeyF1 + 12), "");
}

// The words of every picture the demo shows, as the headless layer records them.
std::vector<std::string> describedPictures() {
    resetHeadless();
    setRecording(true);
    std::vector<std::string> descriptions;
    FrameWords words;
    std::size_t seen = 0;
    setFrameSink([&](const Surface&, GfxOp) {
        for (const std::vector<GfxCall>& calls = recordedCalls(); seen < calls.size(); ++seen) {
            noteFrameWords(words, calls[seen].op, calls[seen].text.c_str());
        }
        descriptions.push_back(describeFrame(words, "no words"));
    });
    runDemo();
    setFrameSink(nullptr);
    return descriptions;
}

TEST(FrameWordsTest, EachFrameIsDescribedByItsCaptionsWithoutTheAxisNumbers) {
    const std::vector<std::string> descriptions = describedPictures();
    ASSERT_EQ(descriptions.size(), 61u);  // 60 pauses, then the key wait
    const std::string interval = "; Series working interval: [-1,1]; Number of Fourier Terms = ";
    EXPECT_EQ(descriptions[0], "f(t) = Step Function" + interval + "1");
    EXPECT_EQ(descriptions[14], "f(t) = Step Function" + interval + "15");
    EXPECT_EQ(descriptions[15], "f(t) = sqrt(1 - t^2)" + interval + "1");
    EXPECT_EQ(descriptions[37], "f(t) = 0.1*(t + 2)*(t + 1)*t*(t - 1)*(t - 3)" + interval + "8");
    EXPECT_EQ(descriptions[59], "f(t) = t^3" + interval + "15");
    EXPECT_EQ(descriptions[60], descriptions[59]);
}

// A picture too small for its captions cuts them with "...", and its words
// still say them whole.
TEST(FrameWordsTest, ACaptionCutToFitIsDescribedWhole) {
    resetHeadless();
    setRecording(true);
    setHeadlessWindowSize(200, 150);
    runExplorer();
    FrameWords words;
    for (const GfxCall& call : recordedCalls()) {
        noteFrameWords(words, call.op, call.text.c_str());
    }
    EXPECT_EQ(describeFrame(words, "no words"),
              "f(t) = Step Function; Series working interval: [-1,1]; "
              "Number of Fourier Terms = 1");
    EXPECT_TRUE(std::any_of(recordedCalls().begin(), recordedCalls().end(), [](const GfxCall& c) {
        return c.op == GfxOp::drawText && c.text.rfind("Series w", 0) == 0 && c.text.size() < 20 &&
               c.text.substr(c.text.size() - 3) == "...";
    }));
}

TEST(FrameWordsTest, ClearingForgetsTheWordsAndNumbersAreNoWords) {
    FrameWords words;
    noteFrameWords(words, GfxOp::drawText, "old");
    noteFrameWords(words, GfxOp::clearScreen, nullptr);
    EXPECT_EQ(describeFrame(words, "the title"), "the title");
    for (const char* number : {"-3", "2.7", "0", "1e-16", "-0.3"}) {
        noteFrameWords(words, GfxOp::drawText, number);
    }
    noteFrameWords(words, GfxOp::drawText, "");
    noteFrameWords(words, GfxOp::drawText, nullptr);
    EXPECT_EQ(describeFrame(words, "the title"), "the title");
    noteFrameWords(words, GfxOp::drawText, "3 terms");
    noteFrameWords(words, GfxOp::drawLine, nullptr);
    noteFrameWords(words, GfxOp::drawText, "x = -1");
    EXPECT_EQ(describeFrame(words, "the title"), "3 terms; x = -1");
}

TEST(PageFieldTest, TheFieldStopsAndCountsWhereTheDesktopsLineDoes) {
    std::ifstream file(WEB_DIR "/web_explore_controls.html");
    const std::string page((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("maxlength=\"" + std::to_string(kLongestExpression) + "\""),
              std::string::npos);
    EXPECT_NE(page.find("data-count-from=\"" + std::to_string(kEntryCountFrom) + "\""),
              std::string::npos);
}

}  // namespace
