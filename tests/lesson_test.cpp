// The lesson reader: good lessons as the frames they play, bad ones as
// their lines and messages.
#include "starts/lesson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "explorer/explorer_state.h"
#include "explorer/lesson_play.h"
#include "export/export.h"
#include "exported_files.h"
#include "files/png_file.h"
#include "shown_pictures.h"
#include "window/keys.h"
#include "window/picture.h"

namespace {

// One expected frame of a lesson, its fields in the order the tables below brace them. The frame's
// whole state is not compared, just the target, the number of terms, the time, the wait and the
// caption text.
struct FrameShown {
    std::uint32_t target;
    int terms;
    // How long the picture is held, in milliseconds, summed over the waits on it; 0 for a frame
    // that has nothing but a key to wait for.
    int ms;
    // May be true along with a time: the frame of 7 terms below is held for 3000 ms and waits for
    // a key as well.
    bool waitKey;
    const char* say;
};

// A step that changes the picture makes no frame by itself. It is time passing, a wait for a key
// or the lesson's end that turns the state reached so far into one. Whatever a step does not set
// carries over, so `function cube` after `terms 2,7` is expected with 7 terms. A change at the
// very end, with no time after it, gets 0 ms and a wait for a key.
TEST(LessonTest, StepsPlayOutIntoTheFramesTheyShow) {
    // Exactly a day on one picture: the first hour comes from the `every` and 23 more from the
    // waits, 24 * 3600 s = 86,400,000 ms. One more wait is the refusal tested in
    // ABadLessonIsRefusedWithItsLine.
    std::string dayLong = "terms 2 every 3600s\n";
    for (int hour = 1; hour < 24; ++hour) {
        dayLong += "wait 3600s\n";
    }
    const struct {
        const char* what;
        std::string text;
        std::vector<FrameShown> frames;
    } cases[] = {
        {"the issue's: a say and a wait make the fourth frame",
         "function step\nterms 1..3 every 1s\nsay Hello\nwait 2s\n",
         {{0, 1, 1000, false, ""},
          {0, 2, 1000, false, ""},
          {0, 3, 1000, false, ""},
          {0, 3, 2000, false, "Hello"}}},
        {"a picture replaced before any time passes is no frame",
         "function semicircle\nterms 1..3 every 500ms\n",
         {{1, 1, 500, false, ""}, {1, 2, 500, false, ""}, {1, 3, 500, false, ""}}},
        {"a wait on an unchanged picture holds it longer; the last change waits for a key",
         "# comment\n\n  terms 2,7 every 2s  \nwait 1s\nwait key\nfunction cube\n",
         {{0, 2, 2000, false, ""}, {0, 7, 3000, true, ""}, {3, 7, 0, true, ""}}},
        {"waits on one picture add up, to a day",
         dayLong,
         {{0, 2, kLongestLessonFrameMs, false, ""}}},
        {"counting down, presets, say alone clears",
         "say one\nfunction sawtooth\nterms 3..2 every 1.5s\nsay\nwait 250ms\n",
         {{5, 3, 1500, false, "one"}, {5, 2, 1500, false, "one"}, {5, 2, 250, false, ""}}},
        {"a formula",
         "function t > 0 ? 1 : 0\nterms 4\nwait key\n",
         {{kOwnTarget, 4, 0, true, ""}}},
        {"nothing is a lesson that waits on the start", "", {{0, 1, 0, true, ""}}},
        {"a byte-order mark, which Windows editors write first, is no step",
         "\xEF\xBB\xBFsay Ça va\nterms 2\n",
         {{0, 2, 0, true, "Ça va"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lesson lesson;
        std::string error;
        ASSERT_TRUE(parseLesson(c.text, "", lesson, error)) << error;
        // Must stop the test on a mismatch, since the loop below indexes both lists by the
        // expected count.
        ASSERT_EQ(lesson.frames.size(), c.frames.size());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const LessonFrame& frame = lesson.frames[i];
            EXPECT_EQ(frame.shown.target, c.frames[i].target) << i;
            EXPECT_EQ(frame.shown.terms, c.frames[i].terms) << i;
            EXPECT_EQ(frame.ms, c.frames[i].ms) << i;
            EXPECT_EQ(frame.waitKey, c.frames[i].waitKey) << i;
            EXPECT_EQ(frame.shown.lessonSay, c.frames[i].say) << i;
        }
    }
}

// None of the steps before `wait 3s` takes time, so they all land in a single frame, and each
// field checked here shows that its step was read without undoing another.
TEST(LessonTest, EveryOtherStepSetsItsPartOfTheState) {
    Lesson lesson;
    std::string error;
    ASSERT_TRUE(
        parseLesson("title Half-range\nfunction t^2\ninterval -pi,pi\nseries cosine\n"
                    "weights fejer\npanel-width 0.0785398\nperiodic on\nsound on\n"
                    "exact on\nview phasors\nterms 5\nwait 3s\n",
                    "", lesson, error))
        << error;
    ASSERT_EQ(lesson.frames.size(), 1u);
    const Shown& state = lesson.frames[0].shown;
    EXPECT_EQ(state.ownFormula, "t^2");
    // The interval comes back as it was typed, with pi as a name and not as a rounded decimal.
    EXPECT_EQ(intervalText(state.interval), "-pi,pi");
    EXPECT_EQ(state.kind, SeriesKind::cosine);
    EXPECT_EQ(state.weights, Weights::fejer);
    // The width typed is pi/40 to six digits, so a rounded value must still be matched to a panel
    // count: 2 pi / 0.0785398 is 80 panels, one halving of 40.
    EXPECT_EQ(state.halvings, 1) << "the demo's panels on [-pi, pi], halved";
    EXPECT_TRUE(state.periodic);
    EXPECT_TRUE(state.soundOn);
    EXPECT_TRUE(state.exact);
    EXPECT_EQ(state.view, ExplorerView::phasors);
    // The frame is passed by its index from 0, but the caption counts from 1.
    EXPECT_EQ(lessonCaption(lesson, 0), "Half-range, step 1 of 1");
    EXPECT_EQ(exportedMs(lesson.frames[0]), 3000);
}

TEST(LessonTest, ABadLessonIsRefusedWithItsLine) {
    // With "say " this is 4 + 197 = 201 characters, one more than a line may have.
    const std::string longLine = "say " + std::string(197, 'x');
    const struct {
        std::string text;
        // Only the beginning of the message: the entry for `wait 2h` stops at "not key", where the
        // one for `wait 0s` goes on with ", or a time".
        const char* error;
    } cases[] = {
        {"function step\nterms 1..3\n", "line 2: 'every' expected after the terms"},
        {"terms 1,2 500ms\n", "line 1: 'every' expected after the terms"},
        {"title T\nfunction step\n\n# c\nterms 3\nsay x\nview spectrum\n",
         "line 7: view spectrum: not curves, coefficients, convergence, phasors, epicycles or "
         "circle-errors"},
        {"play step\n", "line 1: unknown step 'play step'"},
        {"terms 0..3 every 1s\n", "line 1: terms 0..3: not A..B with A and B from 1 to 99"},
        {"terms 1,100 every 1s\n", "line 1: terms 100: not a whole number from 1 to 99"},
        {"terms 3 every 2 s\n", "line 1: every 2 s: not a time"},
        {"wait 0s\n", "line 1: wait 0s: not key, or a time"},
        {"wait 2h\n", "line 1: wait 2h: not key"},
        {"function sin(t\n", "line 1: function: column 6: ')' expected, for the '(' at column 4"},
        {"function 1/(t-0.31)\n", "line 1: f(t) is unbounded near t = 0.31"},
        {"interval 1,0\n", "line 1: interval 1,0: column 3: B must be larger than A"},
        {"function 1/(t-2)\ninterval 0,3\n", "line 2: interval 0,3: f(t) is unbounded near t = 2"},
        {"panel-width 0.3\n", "line 1: panel-width 0.3: not one of 0.2, 0.1, 0.05"},
        {"interval 0,pi\npanel-width pi/600\n",
         "line 2: panel-width pi/600: not one of 0.314159 (pi/10)"},
        {"samples none.csv\n", "line 1: samples none.csv: there is no such file"},
        // The last frame's fault is told at its step's line, past blanks and comments.
        {"# the whole period\n\nterms 1..99 every 1s\n\n# and more\nterms 1..99 every 1s\n"
         "terms 1..99 every 1s\n\n# the last\nterms 1..99 every 1s\nterms 1..99 every 1s\n"
         "terms 1..5 every 1s\n\nterms 3\n",
         "line 14: more than 500 frames"},
        {"periodic yes\n", "line 1: periodic yes: not on or off"},
        {"exact maybe\n", "line 1: exact maybe: not on or off"},
        {"series\n", "line 1: series: not full, sine or cosine"},
        {"view epicycles\norder largest\n", "line 2: order largest: not radius or frequency"},
        // A setting for a view it does not change is refused, never ignored.
        {"circles 30\n",
         "line 1: circles is for the epicycles or circle-errors view, not for the curves"},
        {"view epicycles\nterms 5\n",
         "line 2: terms is for the curves, coefficients, convergence or phasors view, not for the "
         "epicycles"},
        {"view circle-errors\nzoom 2\n",
         "line 2: zoom is for the epicycles view, not for the circle-errors"},
        {"view epicycles\ncircles 1001\n",
         "line 2: circles 1001: not a whole number from 1 to 1000"},
        {"language tlh\n", "line 1: language tlh: not one of en, de, es, fr, pt_BR, el, ru and zh"},
        {"terms 2 every 3600s\n" +
             [] {
                 std::string waits;
                 for (int hour = 1; hour <= 24; ++hour) {
                     waits += "wait 3600s\n";
                 }
                 return waits;
             }(),
         "line 25: one picture held for more than a day"},
        {"say hello\nplay \x01\x1b[2J\n", "line 2: unknown step 'play \\x01\\x1b[2J'"},
        {"say caf\xc3\n", "line 1: not UTF-8 text"},
        {"say \xed\xa0\x80\n", "line 1: not UTF-8 text"},
        {"say \xc0\xaf\n", "line 1: not UTF-8 text"},
        {"terms 1,,3 every 1s\n", "line 1: terms: an empty item between commas"},
        {"terms ,3 every 1s\n", "line 1: terms: an empty item before a comma"},
        {"terms 3, every 1s\n", "line 1: terms: an empty item after a comma"},
        {longLine + "\n", "line 1: longer than 200 characters"},
        {std::string(1001, '\n') + "terms 1..99 every 1s\nterms 1..99 every 1s\nterms 1..99 every "
                                   "1s\nterms 1..99 every 1s\nterms 1..99 every 1s\nterms 1..99 "
                                   "every 1s\n",
         "line 1007: more than 500 frames"},
    };
    for (const auto& c : cases) {
        // Some of these lessons run to hundreds of characters, so a failure shows just the first
        // 60.
        SCOPED_TRACE(c.text.substr(0, 60));
        Lesson lesson;
        std::string error;
        ASSERT_FALSE(parseLesson(c.text, "", lesson, error));
        // rfind from position 0 can match only at the very start, which makes this a test for a
        // prefix.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    // Steps have a limit of their own, apart from the one on frames: `say` takes no time, so these
    // 1001 steps come nowhere near 500 frames. The table's last case shows the other side, where
    // 1001 blank lines are no steps and the lesson is refused for its frames.
    std::string many;
    for (int i = 0; i < 1001; ++i) {
        many += "say " + std::to_string(i) + "\n";
    }
    Lesson lesson;
    std::string error;
    EXPECT_FALSE(parseLesson(many, "", lesson, error));
    EXPECT_EQ(error, "line 1001: more than 1000 steps");
    // Sits right on the limit, 4 + 196 = 200, so a reader that counted bytes would refuse it.
    std::string accented = "say ";
    for (int i = 0; i < 196; ++i) {
        accented += "\xc3\xa9";  // 2 bytes, 1 character
    }
    EXPECT_TRUE(parseLesson(accented, "", lesson, error)) << "200 characters, 396 bytes: " << error;
}

// The lessons name the samples by a bare file name, which has to be looked up in the lesson's own
// directory and not in the one the test runs in.
TEST(LessonTest, SamplesAreReadBesideTheLessonFile) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "lesson";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary, so its file is flushed and closed at the end of the statement,
    // before anything reads it. Opening it also empties what an earlier run left.
    std::ofstream(dir / "trace.csv") << "t,f\n-1,0\n0,1\n1,0\n";
    std::ofstream(dir / "a.lesson") << "samples trace.csv\nterms 3 every 1s\n";
    // Refused although [0, 1] lies within the samples' -1 to 1.
    std::ofstream(dir / "bad.lesson") << "samples trace.csv\ninterval 0,1\n";
    Lesson lesson;
    std::string error;
    ASSERT_TRUE(readLessonFile((dir / "a.lesson").string(), lesson, error)) << error;
    ASSERT_EQ(lesson.frames.size(), 1u);
    EXPECT_EQ(lesson.frames[0].shown.target, kSampledTarget);
    EXPECT_EQ(lesson.frames[0].samples.t.size(), 3u);
    // The file's name alone, without the directory it was found in.
    EXPECT_EQ(lesson.frames[0].shown.sampledName, "samples of trace.csv");
    EXPECT_FALSE(readLessonFile((dir / "bad.lesson").string(), lesson, error));
    // Searched for anywhere in the message, because the path before the file's name differs from
    // one machine to the next.
    EXPECT_NE(error.find("bad.lesson: line 2: interval 0,1: samples cover"), std::string::npos)
        << error;
    EXPECT_FALSE(readLessonFile((dir / "none.lesson").string(), lesson, error));
    EXPECT_NE(error.find("none.lesson: there is no such file"), std::string::npos) << error;
}

// The demo's own sequence as a lesson: the export writes the demo's files,
// byte for byte, its GIF's delays among them.
TEST(LessonTest, TheDemosLessonExportsTheDemosFiles) {
    Lesson lesson;
    std::string error;
    ASSERT_TRUE(readLessonFile(std::string(DATA_DIR) + "/demo.lesson", lesson, error)) << error;
    // Four targets with 1 to 15 terms each.
    ASSERT_EQ(lesson.frames.size(), 60u);
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "demo-lesson";
    // Files left by an earlier run would be counted and compared below.
    std::filesystem::remove_all(root);
    ASSERT_TRUE(exportLesson(lesson, root / "lesson", error)) << error;
    ASSERT_TRUE(exportAnimation(root / "demo", error)) << error;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "demo")) {
        ++files;
        // Compared inside EXPECT_TRUE so that a difference prints the file's name and not the
        // bytes of both files.
        EXPECT_TRUE(bytesOf(entry.path()) == bytesOf(root / "lesson" / entry.path().filename()))
            << entry.path().filename();
    }
    // The 60 pictures and the GIF. The count also keeps the loop from passing on an empty
    // directory.
    EXPECT_EQ(files, 61);
}

// The lesson plays out into five frames: 1, 2 and 3 terms for a second each, 3 terms with the
// caption for two, then 2 terms until a key.
TEST(LessonTest, TheGifShowsEachFrameForItsOwnTime) {
    Lesson lesson;
    std::string error;
    ASSERT_TRUE(
        parseLesson("function step\nterms 1..3 every 1s\nsay Hello\nwait 2s\n"
                    "terms 2\nwait key\n",
                    "", lesson, error))
        << error;
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "timed";
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(exportLesson(lesson, dir, error)) << error;
    int code = 0;
    GifFileType* gif = DGifOpenFileName((dir / "fourier.gif").c_str(), &code);
    ASSERT_NE(gif, nullptr) << GifErrorString(code);
    // Reads the whole file into memory; the image count and the saved extension blocks used below
    // are filled in by this call.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    ASSERT_EQ(gif->ImageCount, 5);
    // A GIF counts its delays in hundredths of a second, so 1000 ms is 100.
    const int delays[] = {100, 100, 100, 200, 300};  // a wait for a key counts 3 s
    for (int f = 0; f < 5; ++f) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, f, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, delays[f]) << "frame " << f + 1;
    }
    DGifCloseFile(gif, &code);
    // The files are numbered from 1, so the fifth frame is the last.
    EXPECT_TRUE(std::filesystem::exists(dir / "frame-05.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "frame-06.png"));
}

// lessonKey() moves the play on by one key and tells the caller what to do next; the state it
// leaves in LessonPlay decides how long lessonWaitMs() lets the next wait last. The second frame
// has a time and a wait for a key: when its time runs out the play stays on it, now waiting, and a
// further kNoKey changes nothing.
TEST(LessonTest, KeysWhileALessonPlays) {
    Lesson lesson;
    std::string error;
    ASSERT_TRUE(parseLesson("terms 1..2 every 1s\nwait key\nterms 5\nwait 2s\n", "", lesson, error))
        << error;
    ASSERT_EQ(lesson.frames.size(), 3u);  // 1 term, 2 terms then a key, 5 terms
    const struct {
        const char* what;
        std::vector<int> keys;  // kNoKey: the frame's time runs out
        std::size_t frame;
        bool paused;
        bool waiting;
        // What the last key alone brought about; the moves of the keys before it are dropped.
        LessonMove last;
        // The wait after the last key, in milliseconds; -1 sets no limit, as when the play is
        // paused or waiting for a key.
        int waitMs;
    } cases[] = {
        {"the time runs out", {kNoKey}, 1, false, false, LessonMove::show, 1000},
        {"a frame that waits for a key waits, shown again to ask for one",
         {kNoKey, kNoKey},
         1,
         false,
         true,
         LessonMove::show,
         -1},
        {"and goes on waiting", {kNoKey, kNoKey, kNoKey}, 1, false, true, LessonMove::nothing, -1},
        {"any key goes on from it", {kNoKey, kNoKey, 'x'}, 2, false, false, LessonMove::show, 2000},
        {"Space goes on from it too",
         {kNoKey, kNoKey, ' '},
         2,
         false,
         false,
         LessonMove::show,
         2000},
        {"Space pauses", {' '}, 0, true, false, LessonMove::show, -1},
        {"paused, the time stands", {' ', kNoKey}, 0, true, false, LessonMove::nothing, -1},
        {"and resumes", {' ', ' '}, 0, false, false, LessonMove::show, 1000},
        {"Right steps, paused or not",
         {' ', kKeyRight, kKeyRight},
         2,
         true,
         false,
         LessonMove::show,
         -1},
        {"Left steps back", {kKeyRight, kKeyLeft}, 0, false, false, LessonMove::show, 1000},
        {"Left at the start", {kKeyLeft}, 0, false, false, LessonMove::nothing, 1000},
        {"another key does nothing while the time runs",
         {'x'},
         0,
         false,
         false,
         LessonMove::nothing,
         1000},
        {"the end leaves",
         {kKeyEnd, kKeyRight, kKeyRight, kNoKey},
         2,
         false,
         false,
         LessonMove::leave,
         2000},
        {"Escape leaves", {kKeyEscape}, 0, false, false, LessonMove::leave, 1000},
        {"the input's end quits", {kInputEnded}, 0, false, false, LessonMove::quit, 1000},
    };
    for (const auto& c : cases) {
        LessonPlay play;
        startLessonFrame(lesson, play, 0);
        // Used to feed the keys in order: the lambda ignores the move before it, since what
        // carries over from key to key is in `play`, and the result is the last key's move.
        const LessonMove move =
            std::accumulate(c.keys.begin(), c.keys.end(), LessonMove::nothing,
                            [&](LessonMove, int key) { return lessonKey(lesson, play, key); });
        EXPECT_EQ(play.frame, c.frame) << c.what;
        EXPECT_EQ(play.paused, c.paused) << c.what;
        EXPECT_EQ(play.waiting, c.waiting) << c.what;
        EXPECT_EQ(move, c.last) << c.what;
        EXPECT_EQ(lessonWaitMs(lesson, play), c.waitMs) << c.what;
    }
}

// Played in the explorer, the demo's lesson shows the demo's frames at the
// demo's pace, then waits for a key; Escape then explores from its end.
TEST(LessonTest, TheDemosLessonPlaysTheDemoInTheExplorer) {
    // Collected before the sink below is set, so that `pictures` gets only what the explorer
    // shows.
    const std::vector<Surface> demo = demoFrames();
    Lesson lesson;
    std::string error;
    ASSERT_TRUE(readLessonFile(std::string(DATA_DIR) + "/demo.lesson", lesson, error)) << error;
    resetHeadless();
    setRecording(true);
    // One timeout for each of the first 59 frames, which brings the play to the 60th.
    std::vector<int> keys(59, kNoKey);
    keys.insert(keys.end(), {kNoKey, 'q', kKeyLeft});  // frame 60 waits on; a key leaves
    setHeadlessKeys(keys);
    std::vector<Surface> pictures;
    // The picture is copied, as the surface passed in is drawn over for the next frame.
    setFrameSink([&pictures](const Surface& picture, GfxOp) { pictures.push_back(picture); });
    runExplorer(ExplorerStart{}, &lesson);
    // The sink holds a reference to `pictures`, so it must be gone before an assertion can end the
    // test and destroy the vector.
    setFrameSink(nullptr);
    ASSERT_GE(pictures.size(), 62u);
    std::vector<int> waits;
    for (const GfxCall& call : recordedCalls()) {
        // The first argument of this call is the time limit, the value lessonWaitMs() gives.
        if (call.op == GfxOp::waitInputFor) {
            waits.push_back(call.args[0]);
        }
    }
    for (std::size_t f = 0; f < 60; ++f) {
        EXPECT_TRUE(pictures[f].pixels == demo[f].pixels) << "frame " << f + 1;
        EXPECT_EQ(waits[f], f < 59 ? 500 : -1) << "frame " << f + 1;
    }
    // The timeout sent on frame 60 does not end its wait: the explorer asks again, still without a
    // limit.
    EXPECT_EQ(waits[60], -1) << "the last frame waits for a key";
    // Index 60 is the last frame shown once more when the timeout comes; 61 is the explorer's own
    // picture after `q`, and 62 follows Left, which takes one term away.
    EXPECT_TRUE(pictures[61].pixels == demo[59].pixels) << "the lesson left where it ended";
    EXPECT_TRUE(pictures[62].pixels == demo[58].pixels) << "and the explorer's keys work on";
}

// L shows the same picture in the light palette, and again in the usual one.
TEST(LessonTest, LShowsThePictureInTheLightPalette) {
    // Three pictures: the one at the start, then one for each L.
    const std::vector<Surface> shown = explorerPictures({'l', 'l'});
    ASSERT_EQ(shown.size(), 3u);
    // Only the palette changes, so the pixels, which are indices into it, must not.
    EXPECT_TRUE(shown[1].pixels == shown[0].pixels) << "the same indices";
    Surface expected;
    std::string error;
    ASSERT_TRUE(readPalettePng(std::string(FIXTURE_DIR) + "/frame-01.png", expected, error));
    EXPECT_TRUE(shown[1].pixels == expected.pixels) << "the demo's first frame";
    EXPECT_TRUE(windowPalette() == kPalette) << "back to the usual colours";
    // windowPalette() tells the colours in force when a run is over, so the light ones need a run
    // that ends on them.
    explorerPictures({'l'});
    EXPECT_TRUE(windowPalette() == kLightPalette);
}

}  // namespace
