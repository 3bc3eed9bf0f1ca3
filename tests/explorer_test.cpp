// Whole runs of the explorer, headless, driven by scripted keys: the frames it
// shows against the demo's, the panel-width caption, the help, playing, saving.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "explorer/explorer_state.h"
#include "explorer/explorer_texts.h"
#include "files/png_file.h"
#include "save_dir_fixture.h"
#include "shown_pictures.h"
#include "window/keys.h"

namespace {

// Each test scripts a list of keys, runs the explorer on it without a window and gets back the
// pictures it showed, the first of them drawn before a key is read. A test then reads pictures by
// index, so the arithmetic of its key list matters: a key or a timeout adds one picture, and only
// the second press that quits adds none. Besides the pictures, the recorded drawing calls tell
// which texts were drawn and how long the explorer waited for input. That record is shared state
// outside the tests, so it is read right after the run it belongs to. The saving tests run in a
// directory of their own and compare files, standard output and standard error as well.
constexpr int kTermsPerTarget = 15;

// The demo's frames lie target after target, with n counted from 1: target 1 with 15 terms is 1 *
// 15 + 15 - 1 = 29. The result refers into demo, which must outlive it, and nothing checks the
// range.
const Surface& demoFrame(const std::vector<Surface>& demo, int target, int n) {
    return demo[target * kTermsPerTarget + n - 1];
}

// The sizes are compared too, because pictures of different shape can hold equal pixel lists.
bool samePicture(const Surface& a, const Surface& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Copies the calls out of the shared record, in the order drawn and from the whole run rather than
// one picture, so the list survives a later run.
std::vector<GfxCall> textsDrawn() {
    std::vector<GfxCall> texts;
    std::copy_if(recordedCalls().begin(), recordedCalls().end(), std::back_inserter(texts),
                 [](const GfxCall& call) { return call.op == GfxOp::drawText; });
    return texts;
}

TEST(ExplorerTest, EveryTargetUpTo15TermsShowsTheDemosFrame) {
    const std::vector<Surface> demo = demoFrames();
    // Up 15 terms on the step, Up to the semicircle at 15, down to 1, and so on:
    // the walk passes every (target, n) of the demo once.
    std::vector<int> keys;
    // The start is shown before a key is read, so the list opens with it. With 4 * 14 term keys
    // and 3 target keys that makes 60 pictures from 59 keys.
    std::vector<std::pair<int, int>> expected{{0, 1}};
    for (int target = 0; target < 4; ++target) {
        const bool up = target % 2 == 0;
        for (int step = 1; step < kTermsPerTarget; ++step) {
            keys.push_back(up ? kKeyRight : kKeyLeft);
            // Going up, steps 1 to 14 give 2 to 15 terms; going down, they give 14 to 1.
            expected.emplace_back(target, up ? step + 1 : kTermsPerTarget - step);
        }
        if (target < 3) {
            keys.push_back(kKeyUp);
            // A change of target keeps the number of terms, so the next target begins where this
            // one ended: at 15 after a climb, at 1 after a descent.
            expected.emplace_back(target + 1, up ? kTermsPerTarget : 1);
        }
    }
    int exitCode = -1;
    const std::vector<Surface> shown = explorerPictures(keys, &exitCode);
    EXPECT_EQ(exitCode, 0);
    // The loop indexes expected by the position in shown, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto [target, n] = expected[i];
        EXPECT_TRUE(samePicture(shown[i], demoFrame(demo, target, n)))
            << "target " << target << ", " << n << " terms";
    }
    EXPECT_EQ(recordedCalls().back().op, GfxOp::closeWindow);
}

// One Escape or Q by mistake loses nothing: it only asks, for 3 s, and the
// next key goes on; a second within that time quits with 0.
TEST(ExplorerTest, EscapeOrQTwiceQuitsWithZeroAndOnceOnlyAsks) {
    // The letter is made an int because the braced list must deduce a single element type.
    for (int key : {int{'q'}, kKeyEscape}) {
        int exitCode = -1;
        // The second press ends the run before another picture is drawn, so the Right after it is
        // left unread.
        std::vector<Surface> shown = explorerPictures({key, key, kKeyRight}, &exitCode);
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(shown.size(), 2u) << "the start, then the question; Right never came";
        EXPECT_TRUE(drewText(key == 'q' ? "press Q again to quit" : "press Escape again to quit"));
        EXPECT_EQ(recordedCalls().back().op, GfxOp::closeWindow);

        // The pictures are the start, the question, 2 terms, the question again, the timeout and 3
        // terms. The second press of the key asks anew instead of quitting, because Right came
        // between the two. kNoKey plays a wait that ends without a key.
        shown = explorerPictures({key, kKeyRight, key, kNoKey, kKeyRight});
        ASSERT_EQ(shown.size(), 6u) << "Right after a first press is taken, and it forgets it";
        // Compared with a run that had no first press, which shows that the question leaves no
        // trace in the picture.
        EXPECT_TRUE(samePicture(shown[2], explorerPictures({kKeyRight})[1]));
        // The question goes with its time, and the explorer goes on.
        EXPECT_TRUE(samePicture(shown[4], shown[2]));
    }
}

TEST(ExplorerTest, APanelWidthOtherThanTheDemosGetsAFourthCaptionLine) {
    const std::vector<Surface> demo = demoFrames();
    // The first key halves h from 0.05 to 0.025, the second doubles it back.
    const std::vector<Surface> shown = explorerPictures({']', '['});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(samePicture(shown[1], demoFrame(demo, 0, 1)));
    EXPECT_TRUE(samePicture(shown[2], demoFrame(demo, 0, 1))) << "back at h = 0.05";
    const std::vector<GfxCall> texts = textsDrawn();
    const auto line = std::find_if(texts.begin(), texts.end(), [](const GfxCall& call) {
        return call.text == "Simpson panel width h = 0.025";
    });
    ASSERT_NE(line, texts.end());
    EXPECT_EQ(line->args[0], 10);
    EXPECT_EQ(line->args[1], 70);  // under the demo's three lines, 20 rows apart
    // The texts come from all three pictures, so a count of one means that the first and last,
    // both at h = 0.05, have no such line.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const GfxCall& call) {
                                return call.text.rfind("Simpson panel width", 0) == 0;
                            }),
              1);
}

TEST(ExplorerTest, FortyTermsChangeWithThePanelWidth) {
    // From 1 term, 39 steps lead to 40 terms at index 39. The four width keys then give indices 40
    // to 43: h = 0.025, 0.0125, 0.025 and 0.05.
    std::vector<int> keys(39, kKeyRight);
    keys.insert(keys.end(), {']', ']', '[', '['});
    const std::vector<Surface> shown = explorerPictures(keys);
    ASSERT_EQ(shown.size(), 44u);
    const Surface& coarse = shown[39];
    const Surface& fine = shown[41];
    EXPECT_FALSE(samePicture(coarse, fine));
    EXPECT_TRUE(samePicture(shown[43], coarse)) << "doubling h twice gives h = 0.05 back";
}

TEST(ExplorerTest, TheHelpShowsUntilTheNextKeyWhichDoesNothingElse) {
    // Index 1 has 2 terms, index 2 lays the help over it, and index 3 must be index 1 again: had
    // the last Right also counted, it would show 3 terms.
    const std::vector<Surface> shown = explorerPictures({kKeyRight, '?', kKeyRight});
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_FALSE(samePicture(shown[2], shown[1])) << "the help is drawn";
    EXPECT_TRUE(samePicture(shown[3], shown[1])) << "the key that hides it does not add a term";
    const std::vector<GfxCall> texts = textsDrawn();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const GfxCall& call) {
        return call.text.find("play or pause") != std::string::npos;
    }));
}

// The box is the blue area; its text is the white ink inside it. The longest
// line must keep as clear of the right border as every line does of the left.
TEST(ExplorerTest, TheHelpBoxHoldsItsLongestLineWithRoomOnBothSides) {
    constexpr int kBoxBlue = 1;
    constexpr int kInkWhite = 15;
    constexpr int kClearance = 8;  // pixels, at the least, between text and border
    const std::vector<Surface> shown = explorerPictures({'?'});
    ASSERT_GE(shown.size(), 2u);
    const Surface& help = shown[1];
    // The rectangle starts inside out, so the first blue pixel sets all four sides, and with no
    // blue at all left stays greater than right, which the check after the loops catches. Blue
    // drawn elsewhere in the picture would stretch it.
    int boxLeft = help.width, boxRight = -1, boxTop = help.height, boxBottom = -1;
    for (int y = 0; y < help.height; ++y) {
        for (int x = 0; x < help.width; ++x) {
            if (pixelAt(help, x, y) == kBoxBlue) {
                boxLeft = std::min(boxLeft, x);
                boxRight = std::max(boxRight, x);
                boxTop = std::min(boxTop, y);
                boxBottom = std::max(boxBottom, y);
            }
        }
    }
    ASSERT_LT(boxLeft, boxRight) << "no help box";
    // Inside out again, this time within the box: without white ink, inkLeft stays at the right
    // edge and inkRight at the left one.
    int inkLeft = boxRight, inkRight = boxLeft;
    for (int y = boxTop; y <= boxBottom; ++y) {
        // The search keeps to the blue rectangle, so the white border just outside it is not taken
        // for text.
        for (int x = boxLeft; x <= boxRight; ++x) {
            if (pixelAt(help, x, y) == kInkWhite) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    }
    ASSERT_LE(inkLeft, inkRight) << "the help box has no text";
    EXPECT_GE(inkLeft - boxLeft, kClearance);
    EXPECT_GE(boxRight - inkRight, kClearance);
    // Halfway down, the column after the last blue one must be border. This shows that the
    // measured right edge is the box's own.
    EXPECT_EQ(pixelAt(help, boxRight + 1, (boxTop + boxBottom) / 2), kInkWhite) << "right border";
}

TEST(ExplorerTest, PlayingStepsTheDemosSequenceEvery500Ms) {
    const std::vector<Surface> demo = demoFrames();
    std::vector<int> keys{kKeyUp, ' '};  // the semicircle, 1 term, then play
    // The 16 timeouts become the pictures 3 to 18: 14 steps from 2 to 15 terms, then the next
    // target with 1 and 2 terms. Index 2 is the press of play itself, which does not add a term
    // yet.
    keys.insert(keys.end(), 16, kNoKey);
    keys.push_back(' ');
    const std::vector<Surface> shown = explorerPictures(keys);
    ASSERT_EQ(shown.size(), 20u);
    for (int step = 0; step < 14; ++step) {
        EXPECT_TRUE(samePicture(shown[3 + step], demoFrame(demo, 1, step + 2))) << step;
    }
    EXPECT_TRUE(samePicture(shown[17], demoFrame(demo, 2, 1))) << "the quintic follows";
    EXPECT_TRUE(samePicture(shown[18], demoFrame(demo, 2, 2)));
    EXPECT_TRUE(samePicture(shown[19], demoFrame(demo, 2, 2))) << "paused";

    std::vector<int> waits;
    for (const GfxCall& call : recordedCalls()) {
        if (call.op == GfxOp::waitInputFor) {
            waits.push_back(call.args[0]);
        }
    }
    // One wait follows each picture: 19 are answered by the scripted keys, and the last finds none
    // left.
    ASSERT_EQ(waits.size(), 20u);
    EXPECT_EQ(waits[0], -1) << "paused: no time limit";
    EXPECT_EQ(waits[2], kPlayStepMs);
    // This wait receives the key that pauses, so it still has the step's time limit; the next one
    // has none.
    EXPECT_EQ(waits[18], kPlayStepMs);
    EXPECT_EQ(waits[19], -1);
}

using ExplorerSaveTest = SaveDirTest;

TEST_F(ExplorerSaveTest, SWritesTheFrameShownAndPrintsItsPath) {
    ::testing::internal::CaptureStdout();
    // Four steps from 1 term give 5, hence the 05 in the name.
    const std::vector<Surface> shown =
        explorerPictures({kKeyRight, kKeyRight, kKeyRight, kKeyRight, 's'});
    const std::string printed = ::testing::internal::GetCapturedStdout();
    const std::filesystem::path file = dir_ / "fourier-step-05.png";
    EXPECT_EQ(printed, file.string() + "\n");
    Surface saved;
    std::string error;
    ASSERT_TRUE(readPalettePng(file.string(), saved, error)) << error;
    // Index 4 is the picture before the key; the one after it may already carry the notice of the
    // save.
    EXPECT_TRUE(samePicture(saved, shown[4]));
    // The file is written under a temporary name first, and nothing of that name may remain.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

TEST_F(ExplorerSaveTest, ASaveIsSaidInACaptionLineUntilItsTimeRunsOut) {
    ::testing::internal::CaptureStdout();
    // Index 2 shows the PNG's notice and index 3 has lost it; index 4 shows the table's, index 5
    // keeps it with 3 terms, and index 6 has lost it again.
    const std::vector<Surface> shown =
        explorerPictures({kKeyRight, 's', kNoKey, 'k', kKeyRight, kNoKey});
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(shown.size(), 7u);
    const std::vector<GfxCall> texts = textsDrawn();
    // The whole path, or where it is too long for the line, its end.
    const auto savedAs = [&texts](const std::string& name) {
        return std::count_if(texts.begin(), texts.end(), [&name](const GfxCall& call) {
            const std::string& line = call.text;
            // The length is checked before the subtraction, which would wrap around for a line
            // shorter than the name.
            return line.rfind("saved ", 0) == 0 && line.size() <= 62 &&
                   line.size() >= name.size() &&
                   line.compare(line.size() - name.size(), name.size(), name) == 0;
        });
    };
    EXPECT_EQ(savedAs("/fourier-step-02.png"), 1) << "drawn once, after the save";
    EXPECT_EQ(savedAs("/fourier-step-02.csv"), 2) << "and kept through a key";
    EXPECT_FALSE(samePicture(shown[2], shown[1])) << "the notice shows";
    EXPECT_TRUE(samePicture(shown[3], shown[1])) << "and goes when its time runs out";
    EXPECT_TRUE(samePicture(shown[6], explorerPictures({kKeyRight, kKeyRight})[2]));
}

TEST_F(ExplorerSaveTest, KWritesTheCoefficientsShownAsTheExportsTable) {
    ::testing::internal::CaptureStdout();
    explorerPictures({kKeyUp, kKeyRight, kKeyRight, ']', 'k'});
    const std::string printed = ::testing::internal::GetCapturedStdout();
    const std::filesystem::path file = dir_ / "fourier-semicircle-03.csv";
    EXPECT_EQ(printed, file.string() + "\n");
    std::ifstream in(file);
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The expected table has the semicircle, one halving of h and 3 terms, as the keys set them.
    // The terms are the last argument, not those of the start.
    EXPECT_EQ(table, exportCoefficients(startOn(1, "", 1, 1), 3));
}

TEST_F(ExplorerSaveTest, AFailureToSaveIsToldAndTheExplorerGoesOn) {
    // The temporary file cannot be written where a folder of its name is.
    std::filesystem::create_directory(dir_ / "fourier-step-01.png.part");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    int exitCode = -1;
    // The first S meets the folder at 1 term. Right moves on to 2 terms, whose temporary name is
    // free, so the second S can succeed.
    const std::vector<Surface> shown = explorerPictures({'s', kKeyRight, 's'}, &exitCode);
    const std::string told = ::testing::internal::GetCapturedStderr();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(told.rfind("fourier-explore: cannot save ", 0), 0u) << told;
    EXPECT_NE(told.find("it is a folder, not a file"), std::string::npos) << told;
    EXPECT_NE(told.find("fourier-step-01.png"), std::string::npos) << told;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "fourier-step-01.png"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "fourier-step-02.png")) << "the next S still saves";
}

// Nothing saved is lost: two functions at the same terms get names of their
// own, and the same picture saved again a numbered one.
TEST_F(ExplorerSaveTest, SavingNeverReplacesAFile) {
    ::testing::internal::CaptureStdout();
    ExplorerStart square;
    startWithFormula(square, "t^2");
    ExplorerStart cube;
    startWithFormula(cube, "t^3");
    // The square's start comes twice: its second run finds both its names taken and must add -1 to
    // them.
    for (const ExplorerStart* start : {&square, &cube, &square}) {
        resetHeadless();
        setHeadlessKeys({kKeyRight, 's', 'k'});
        runExplorer(*start);
    }
    const std::string printed = ::testing::internal::GetCapturedStdout();
    const std::string squareName = "fourier-own-" + shortDigest("t^2") + "-02";
    const std::string cubeName = "fourier-own-" + shortDigest("t^3") + "-02";
    // With equal digests the expected names below would no longer tell the two functions apart.
    ASSERT_NE(squareName, cubeName);
    std::string expected;
    for (const std::string& name : {squareName, cubeName, squareName + "-1"}) {
        expected +=
            (dir_ / (name + ".png")).string() + "\n" + (dir_ / (name + ".csv")).string() + "\n";
        EXPECT_TRUE(std::filesystem::exists(dir_ / (name + ".png"))) << name;
    }
    EXPECT_EQ(printed, expected);
    // Three runs with a picture and a table each; a temporary file left behind would make it more.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              6);
}

}  // namespace
