// What the export is asked for beyond the demo's frames: the command line as
// a table of requests and refusals; the coefficients' CSV against the series
// and the reference, the demo's own at its h; and the explorer's frames of a
// chosen view against what the explorer shows after the keys that set it up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/demo_series.h"
#include "analysis/reference.h"
#include "cli/explore_arguments.h"
#include "cli/export_arguments.h"
#include "export/export.h"
#include "exported_files.h"
#include "files/png_file.h"
#include "show/coefficients_csv.h"
#include "show/tokens.h"
#include "shown_pictures.h"
#include "window/keys.h"
#include "window/window.h"

namespace {

// The tests put a request in one way and check it against the same result reached in another.
// Command lines go through the parsers and are compared field by field, or by a part of the
// refusal. Tables are read back and compared with coefficients computed here, and exported frames
// are read back and compared with stored fixtures or with pictures of the explorer driven by keys.
// The export tests write to folders below the test's temporary directory and empty them first,
// since a file from an earlier run could satisfy or spoil a check. Numbers and pixels are compared
// exactly, without a tolerance.
struct ArgumentsCase {
    std::vector<const char*> args;  // after the program's name
    bool ok;
    // This field and the three numbers after it are compared for accepted lines only; in a refused
    // row they are fillers.
    ExportMode mode;
    // The target's index: 0 when none is named, 3 for the cube, 7 for the pulse and 9 for a
    // formula of the user's own.
    std::uint32_t target;
    int terms;
    // How often h = 0.05 is halved: 0.0125 is 2, 0.003125 is 4, and 0.2, which is doubled twice,
    // is -2.
    int halvings;
    const char* error;  // a part of it, when refused
};

TEST(ExportChoiceTest, TheCommandLineAsRequests) {
    using enum ExportMode;
    // A DIR alone asks for the demo's frames, and --light or --replace leaves it at that, while a
    // choice such as --terms, --target or --periodic turns the request into the explorer's frames.
    // --frame 40 arrives as 40 terms, and --circles without a view leads to the phasor mode.
    // Several refusals pair options that are each valid alone, so a new option needs rows for its
    // combinations as well as for its values.
    const ArgumentsCase cases[] = {
        {{"out"}, true, demo, 0, 15, 0, ""},
        {{"--terms", "40", "--panel-width", "0.0125", "out"}, true, explorerFrames, 0, 40, 2, ""},
        {{"out", "--target", "cube"}, true, explorerFrames, 3, 15, 0, ""},
        {{"--panel-width", "0.2", "--target", "semicircle", "x"},
         true,
         explorerFrames,
         1,
         15,
         -2,
         ""},
        {{"--coefficients"}, true, coefficients, 0, 15, 0, ""},
        {{"--coefficients", "--terms", "99", "--panel-width", "0.003125"},
         true,
         coefficients,
         0,
         99,
         4,
         ""},
        {{}, false, demo, 0, 0, 0, "no DIR"},
        {{"a", "b"}, false, demo, 0, 0, 0, "more than one DIR"},
        {{"--coefficients", "out"}, false, demo, 0, 0, 0, "takes no DIR"},
        {{"--terms", "0", "out"}, false, demo, 0, 0, 0, "--terms 0: not a whole number"},
        {{"--terms", "100", "out"}, false, demo, 0, 0, 0, "--terms 100"},
        {{"--terms", "4x", "out"}, false, demo, 0, 0, 0, "--terms 4x"},
        {{"--panel-width", "0.3", "out"}, false, demo, 0, 0, 0, "--panel-width 0.3: not one of"},
        {{"--panel-width", "0.4", "out"}, false, demo, 0, 0, 0, "--panel-width 0.4"},
        {{"--target", "square", "out"}, false, demo, 0, 0, 0, "--target square"},
        {{"--terms"}, false, demo, 0, 0, 0, "--terms needs a value"},
        {{"--terms", "3", "--terms", "4", "out"}, false, demo, 0, 0, 0, "--terms is given twice"},
        {{"--frames", "out"}, false, demo, 0, 0, 0, "unknown option --frames"},
        {{"--target", "pulse", "out"}, true, explorerFrames, 7, 15, 0, ""},
        {{"--function", "abs(t)", "--terms", "7", "out"}, true, explorerFrames, 9, 7, 0, ""},
        {{"--light", "out"}, true, demo, 0, 15, 0, ""},
        {{"--periodic", "out"}, true, explorerFrames, 0, 15, 0, ""},
        {{"--periodic", "--sum"}, false, demo, 0, 0, 0, "--periodic is for frames"},
        {{"--periodic", "--lesson", DATA_DIR "/demo.lesson", "out"},
         false,
         demo,
         0,
         0,
         0,
         "--lesson chooses what it shows itself"},
        {{"--replace", "out"}, true, demo, 0, 15, 0, ""},
        {{"--text-scale", "3", "--terms", "4", "out"}, true, explorerFrames, 0, 4, 0, ""},
        {{"--text-scale", "3", "out"}, false, demo, 0, 0, 0, "the demo's keep their text"},
        {{"--text-scale", "7", "--terms", "4", "out"}, false, demo, 0, 0, 0, "from 1 to 6"},
        {{"--text-scale", "2", "--sum"}, false, demo, 0, 0, 0, "--text-scale is for frames"},
        {{"--replace", "--coefficients"}, false, demo, 0, 0, 0, "--replace is for frames"},
        {{"--coefficients", "--function", "t^2"}, true, coefficients, 9, 15, 0, ""},
        {{"--function", "sin(t", "out"},
         false,
         demo,
         0,
         0,
         0,
         "--function: column 6: ')' expected, for the '(' at column 4\nsin(t\n     ^"},
        {{"--function", "1/t", "out"},
         false,
         demo,
         0,
         0,
         0,
         "--function: f(t) is not finite at t = 0"},
        {{"--function", "t", "--target", "cube", "out"}, false, demo, 0, 0, 0, "give one"},
        {{"--coefficients", "--light"}, false, demo, 0, 0, 0, "--light is for frames"},
        {{"--sum", "--terms", "5"}, true, sum, 0, 5, 0, ""},
        {{"--sum", "--latex", "--form", "complex"}, true, sum, 0, 15, 0, ""},
        {{"--coefficients", "--form", "amplitude-phase"}, true, coefficients, 0, 15, 0, ""},
        {{"--view", "phasors", "--terms", "5", "out"}, true, phasorFrames, 0, 5, 0, ""},
        {{"--view", "curves", "out"}, true, explorerFrames, 0, 15, 0, ""},
        {{"--view", "spectrum", "out"}, false, demo, 0, 0, 0, "--view spectrum: not curves,"},
        {{"--view", "convergence", "out"}, true, explorerFrames, 0, 15, 0, ""},
        {{"--frame", "40", "--view", "coefficients", "out"}, true, explorerFrames, 0, 40, 0, ""},
        {{"--frame", "0", "out"}, false, demo, 0, 0, 0, "--frame 0: not a whole number"},
        {{"--frame", "3", "--terms", "3", "out"}, false, demo, 0, 0, 0, "give it or --terms"},
        {{"--frame", "3", "--coefficients"}, false, demo, 0, 0, 0, "--frame is for frames"},
        {{"--line-width", "2", "--view", "phasors", "out"}, true, phasorFrames, 0, 15, 0, ""},
        {{"--line-width", "4", "out"},
         false,
         demo,
         0,
         0,
         0,
         "--line-width 4: not a whole number from 1 to 3"},
        {{"--line-width", "2", "--sum"}, false, demo, 0, 0, 0, "--line-width is for frames"},
        {{"--size", "1920x1080", "--terms", "3", "out"}, true, explorerFrames, 0, 3, 0, ""},
        {{"--size", "1920x1080", "out"}, false, demo, 0, 0, 0, "the demo's keep 1024x768"},
        {{"--size", "1920x1080", "--sum"}, false, demo, 0, 0, 0, "--size is for frames"},
        {{"--size", "63x100", "--view", "phasors", "out"}, false, demo, 0, 0, 0, "from 64 to 8192"},
        {{"--size", "1920", "--terms", "3", "out"}, false, demo, 0, 0, 0, "--size 1920: not WxH"},
        {{"--size", "1x2x3", "--terms", "3", "out"}, false, demo, 0, 0, 0, "not WxH"},
        {{"--size", "99999999999x1", "--terms", "3", "out"}, false, demo, 0, 0, 0, "not WxH"},
        {{"--sum", "--form", "polar"}, false, demo, 0, 0, 0, "--form polar: not trig"},
        {{"--latex", "--coefficients"}, false, demo, 0, 0, 0, "--latex is for --sum"},
        {{"--form", "complex", "out"}, true, explorerFrames, 0, 15, 0, ""},
        {{"--written-sum", "--measures", "out"}, true, explorerFrames, 0, 15, 0, ""},
        {{"--form", "complex", "--convergence"}, false, demo, 0, 0, 0, "--form is for --sum,"},
        {{"--written-sum", "--sum"}, false, demo, 0, 0, 0, "--written-sum is for frames"},
        {{"--sound", "out"}, false, demo, 0, 0, 0, "the export writes no sound"},
        {{"--circles", "30", "out"}, true, phasorFrames, 0, 15, 0, ""},
        {{"--circles", "30", "--view", "curves", "out"},
         false,
         demo,
         0,
         0,
         0,
         "--circles is for the epicycles or circle-errors view, not for the curves"},
        {{"--terms", "5", "--view", "epicycles", "out"},
         false,
         demo,
         0,
         0,
         0,
         "--terms is for the curves, coefficients, convergence or phasors view, not for the "
         "epicycles"},
        {{"--sum", "--coefficients"}, false, demo, 0, 0, 0, "give one"},
        {{"--sum", "--view", "phasors"}, false, demo, 0, 0, 0, "--view is for frames"},
        {{"--sum", "out"}, false, demo, 0, 0, 0, "--sum prints to standard output"},
        {{"--light", "--lesson", DATA_DIR "/demo.lesson", "out"}, true, lesson, 0, 15, 0, ""},
        {{"--lesson", "none.lesson", "out"},
         false,
         demo,
         0,
         0,
         0,
         "--lesson none.lesson: there is no such file"},
        {{"--lesson", DATA_DIR "/demo.lesson", "--terms", "3", "out"},
         false,
         demo,
         0,
         0,
         0,
         "--lesson chooses what it shows itself"},
        {{"--lesson", DATA_DIR "/demo.lesson"}, false, demo, 0, 0, 0, "no DIR"},
        {{"--coefficients", "--lesson", DATA_DIR "/demo.lesson"},
         false,
         demo,
         0,
         0,
         0,
         "not a table"},
    };
    for (const ArgumentsCase& c : cases) {
        // The program's name goes first, as main would receive it, and the parser's count includes
        // it.
        std::vector<const char*> argv{"fourier-export"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::ostringstream what;
        for (const char* arg : c.args) {
            what << arg << ' ';
        }
        SCOPED_TRACE(what.str());
        // A fresh request for each row, so that a value left by the row before cannot pass for one
        // parsed here.
        ExportRequest request;
        std::string error;
        // A wrong verdict ends the whole test, because the checks below read either the request or
        // the error, depending on it.
        ASSERT_EQ(parseExportArguments(static_cast<int>(argv.size()), argv.data(), request, error),
                  c.ok)
            << error;
        if (c.ok) {
            EXPECT_EQ(request.mode, c.mode);
            EXPECT_EQ(request.start.shown.target, c.target);
            EXPECT_EQ(request.start.shown.terms, c.terms);
            EXPECT_EQ(request.start.shown.halvings, c.halvings);
        } else {
            // An empty string is found in any text, so a refused row must name a real part of its
            // message.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// The opening both programs share, alone on the line or with its language;
// with anything else the line is read as usual.
TEST(ExportChoiceTest, HelpAndVersionOpenAlone) {
    // A line that names no language expects en, the fallback handed to the parser below; a named
    // one wins whether it stands before or after the opening.
    const struct {
        std::vector<const char*> argv;
        Opening opening;
        const char* language;
    } cases[] = {
        {{"fourier-export", "--help"}, Opening::help, "en"},
        {{"fourier-export", "-h"}, Opening::help, "en"},
        {{"fourier-export", "--version"}, Opening::version, "en"},
        {{"fourier-export", "out"}, Opening::run, "en"},
        {{"fourier-export", "--language", "de", "--help"}, Opening::help, "de"},
        {{"fourier-export", "--help", "--language", "zh"}, Opening::help, "zh"},
    };
    for (const auto& c : cases) {
        ExportRequest request;
        std::string error;
        ASSERT_TRUE(parseExportArguments(static_cast<int>(c.argv.size()), c.argv.data(), request,
                                         error, "en"));
        EXPECT_EQ(request.opening, c.opening) << c.argv.back();
        EXPECT_EQ(request.start.shown.language, c.language) << c.argv.back();
    }
    // An unknown language is refused even though --version would otherwise open at once.
    const char* const unknown[] = {"fourier-explore", "--language", "xx", "--version"};
    ExploreRequest explore;
    std::string refused;
    EXPECT_FALSE(parseExploreArguments(4, unknown, explore, refused, "en"));
    EXPECT_EQ(refused, "--language xx: not one of en, de, es, fr, pt_BR, el, ru and zh");
    const char* const twice[] = {"fourier-explore", "--language", "de",
                                 "--language",      "fr",         "--help"};
    EXPECT_FALSE(parseExploreArguments(6, twice, explore, refused, "en"));
    EXPECT_EQ(refused, "--language is given twice");
    // Neither opening is alone here, so the line is read as usual, where --help is not an option.
    const char* const both[] = {"fourier-export", "--help", "--version"};
    ExportRequest request;
    std::string error;
    EXPECT_FALSE(parseExportArguments(3, both, request, error));
    EXPECT_EQ(error, "unknown option --help");
}

// The order of the columns, on which the indices 0 to 4 into a row below rely.
constexpr const char* kTrigHeader = "k,a_k,b_k,a_k_reference,b_k_reference";

TEST(ExportChoiceTest, TheCsvReadsBackAsTheCoefficientsBitForBit) {
    struct CsvCase {
        std::uint32_t target;
        int terms;
        int halvings;
    };
    // The cases range from a single term at h = 0.2 to 99 terms at h = 0.003125, so wider and
    // narrower panels than the demo's are both covered.
    for (const CsvCase& c :
         {CsvCase{0, 15, 0}, CsvCase{1, 40, 2}, CsvCase{3, 99, 4}, CsvCase{2, 1, -2}}) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << ", " << c.terms << " terms");
        const auto rows =
            csvRows(exportCoefficients(startOn(c.target, "", 1, c.halvings), c.terms), kTrigHeader);
        FourierSeries series = demoSeries(c.target, c.terms);
        // ldexp scales by a power of two, so h loses no digits: 2 halvings give a quarter of the
        // demo's width, and -2 give four times it.
        computeCoefficients(series, std::ldexp(kSimpsonPanelWidth, -c.halvings));
        const ReferenceCoefficients reference = referenceCoefficients(series);
        // One row more than there are terms, for k = 0.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.terms) + 1);
        for (int k = 0; k <= c.terms; ++k) {
            ASSERT_EQ(rows[k].size(), 5u);
            EXPECT_EQ(rows[k][0], k);
            // Equality of doubles without a tolerance: the table must carry enough digits to give
            // back the same value when it is read.
            EXPECT_EQ(rows[k][1], series.a[k]) << "a_" << k;
            // A series has no b_0. The table writes 0 in its place, so the expected value is set
            // here and not taken from the series.
            EXPECT_EQ(rows[k][2], k == 0 ? 0.0 : series.b[k]) << "b_" << k;
            EXPECT_EQ(rows[k][3], reference.a[k]);
            EXPECT_EQ(rows[k][4], reference.b[k]);
        }
    }
    // At the demo's h, the demo's own coefficients.
    const auto rows = csvRows(exportCoefficients(ExplorerStart{}, 15), kTrigHeader);
    const FourierSeries demo = demoSeries(0);
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(rows[k][2], demo.b[k]);
    }
}

TEST(ExportChoiceTest, TheExplorersFramesOfAViewAsTheExplorerShowsThem) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "choice";
    // A frame-04.png from an earlier run would fail the check at the end.
    std::filesystem::remove_all(dir);
    std::string error;
    ASSERT_TRUE(exportExplorerFrames(startOn(3, "", 3, 2), dir, error)) << error;
    // The cube, h halved twice, then two terms more.
    const std::vector<Surface> shown = explorerPictures({'4', ']', ']', kKeyRight, kKeyRight});
    for (int n = 1; n <= 3; ++n) {
        Surface back;
        ASSERT_TRUE(
            readPalettePng((dir / ("frame-0" + std::to_string(n) + ".png")).string(), back, error))
            << error;
        EXPECT_EQ(back.pixels, shown[2 + n].pixels) << n << " terms";
    }
    // The frames stop at the 3 terms asked for.
    EXPECT_FALSE(std::filesystem::exists(dir / "frame-04.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "fourier.gif"));
}

// Where h is too coarse for the terms, by the curves view's rule, the tables
// say so in their heading and the note says it for stderr; where it is fine
// enough, nothing is said.
TEST(ExportChoiceTest, TheCoarseWarningTravelsWithTheNumbers) {
    // The pairs show that terms and h decide together: 40 terms are too many for h = 0.05 but not
    // for 0.0125, and 99 are fine at 0.003125.
    const struct {
        int terms;
        int halvings;
        bool coarse;
    } cases[] = {{15, 0, false}, {40, 0, true}, {99, 0, true}, {40, 2, false}, {99, 4, false}};
    for (const auto& c : cases) {
        const ExplorerStart start = startOn(0, "", 1, c.halvings);
        const std::string note = exportCoarseNote(start, c.terms);
        char expected[64];
        // The expected note is built from the numbers, for example "h = 0.05 is too coarse for 40
        // terms". The shift needs halvings of 0 or more, which holds for the rows above.
        std::snprintf(expected, sizeof expected, "h = %g is too coarse for %d terms",
                      0.05 / (1 << c.halvings), c.terms);
        EXPECT_EQ(note, c.coarse ? expected : "") << c.terms << " terms, " << c.halvings;
        const std::string heading = c.coarse ? "# " + std::string(expected) + "\n" : "";
        // Found at position 0 means that the table starts with this text. Where h is fine enough
        // the heading is empty, so the column names must come first, with no blank line or note
        // before them.
        EXPECT_EQ(exportCoefficients(start, c.terms).rfind(heading + "k,a_k,", 0), 0U);
        EXPECT_EQ(exportConvergence(start, c.terms).rfind(heading + "n,overshoot", 0), 0U);
    }
}

// A zero is 0 in every table: the semicircle's b_k are exactly 0, and so the
// imaginary parts of its c_k, of either sign before.
TEST(ExportChoiceTest, NoTableWritesMinusZero) {
    ExplorerStart semicircle;
    semicircle.shown.target = 1;
    // The sign can slip in differently in each form, so all three tables are searched.
    for (const SeriesForm form :
         {SeriesForm::trigonometric, SeriesForm::amplitudePhase, SeriesForm::complex}) {
        std::string shortfall;
        const std::string table = exportCoefficients(semicircle, 9, shortfall, form);
        // The comma before and the comma or line end after make this a whole cell, so that a value
        // such as -0.5 does not match.
        EXPECT_EQ(table.find(",-0,"), std::string::npos) << formName(form);
        EXPECT_EQ(table.find(",-0\n"), std::string::npos) << formName(form);
        // Without this, a table that held no zeros would pass the two checks above while proving
        // nothing.
        EXPECT_NE(table.find(",0\n"), std::string::npos) << formName(form) << ": zeros are there";
    }
    EXPECT_EQ(unsignedZero(-0.0), 0.0);
    // -0.0 == 0.0 is true, so the equality above cannot see the sign; signbit can.
    EXPECT_FALSE(std::signbit(unsignedZero(-0.0)));
    // A tiny negative number is not a zero and must keep its sign.
    EXPECT_TRUE(std::signbit(unsignedZero(-1e-300)));
}

// --periodic: the frames with the function drawn as its extension, as E shows it.
TEST(ExportChoiceTest, PeriodicFramesAreTheExplorersWithE) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "periodic";
    std::filesystem::remove_all(dir);
    // The last argument points into dir, which therefore has to outlive the array. The count
    // passed below is 7, the program's name included.
    const char* const argv[] = {"fourier-export", "--periodic", "--frame",  "3",
                                "--function",     "t",          dir.c_str()};
    ExportRequest request;
    std::string error;
    ASSERT_TRUE(parseExportArguments(7, argv, request, error)) << error;
    ASSERT_TRUE(request.start.shown.periodic);
    // With one set, just the frame of the chosen number of terms is written, here frame-03.png.
    ASSERT_TRUE(exportExplorerFrames(request.start, dir, error, {.one = true})) << error;
    // The key 6 picks the sawtooth, whose formula is the t given above, e turns the extension on,
    // and two steps lead from 1 term to 3. The last picture is the one to match.
    const std::vector<Surface> shown = explorerPictures({'6', 'e', kKeyRight, kKeyRight});
    Surface back;
    ASSERT_TRUE(readPalettePng((dir / "frame-03.png").string(), back, error)) << error;
    EXPECT_EQ(back.pixels, shown.back().pixels) << "the sawtooth's extension with 3 terms";
    // Guards against a match that would hold for pictures without the extension or the added
    // terms.
    EXPECT_NE(back.pixels, shown[1].pixels) << "not the first frame";
}

// --size WxH: the explorer's frame as it shows it in a window of that size.
TEST(ExportChoiceTest, AFrameAtAnotherSizeIsTheExplorersAtThatSize) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "sized";
    std::filesystem::remove_all(dir);
    std::string error;
    // The start asks for 5 terms, so the single file is frame-05.png, to be compared with the
    // stored picture of the same step and size.
    ASSERT_TRUE(exportExplorerFrames(startOn(0, "", 5, 0), dir, error,
                                     {.one = true, .size = PictureSize{1600, 1200}}))
        << error;
    Surface back;
    Surface expected;
    ASSERT_TRUE(readPalettePng((dir / "frame-05.png").string(), back, error)) << error;
    ASSERT_TRUE(readPalettePng(std::string(FIXTURE_DIR) + "/explorer-step-5-1600x1200.png",
                               expected, error));
    EXPECT_EQ(back.width, 1600);
    EXPECT_TRUE(back.pixels == expected.pixels);
}

// --text-scale S: the frame with its text at S, as the explorer draws it at
// that size once Ctrl+= has set S.
TEST(ExportChoiceTest, TheTextScaleIsTheExplorersChosenOne) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "scaled";
    std::filesystem::remove_all(dir);
    std::string error;
    ExplorerStart start = startOn(0, "", 5, 0);
    start.shown.chosenTextScale = 3;
    ASSERT_TRUE(
        exportExplorerFrames(start, dir, error, {.one = true, .size = PictureSize{1600, 1200}}))
        << error;
    // The run is set up by hand because the window's size must be set between the reset and the
    // start of the explorer.
    resetHeadless();
    setHeadlessWindowSize(1600, 1200);
    // One step up in text size, then four terms more, which makes 5 terms as in the exported
    // frame.
    setHeadlessKeys({kKeyTextLarger, kKeyRight, kKeyRight, kKeyRight, kKeyRight});
    std::vector<Surface> shown;
    int scale = 0;
    // The sink is called with the pictures as they are shown. The scale is read inside it, while
    // the explorer is still running, and the last call's value remains.
    setFrameSink([&](const Surface& picture, GfxOp) {
        shown.push_back(picture);
        scale = textScale();
    });
    runExplorer();
    // The sink holds references to shown and scale, so it must be taken away before they go out of
    // scope.
    setFrameSink(nullptr);
    // If the explorer had ended at another scale, the comparison of pixels below would not be
    // between like pictures.
    ASSERT_EQ(scale, 3) << "2 for the size, then Ctrl+= once";
    Surface back;
    ASSERT_TRUE(readPalettePng((dir / "frame-05.png").string(), back, error)) << error;
    EXPECT_TRUE(back.pixels == shown.back().pixels);
    Surface fitted;
    ASSERT_TRUE(
        readPalettePng(std::string(FIXTURE_DIR) + "/explorer-step-5-1600x1200.png", fitted, error));
    // The fixture has the same step and size at the scale that the size gives, so equality here
    // would mean that the chosen scale had no effect.
    EXPECT_FALSE(back.pixels == fitted.pixels) << "not the text of the size's own scale";
}

// --frame N writes one frame of any view, as the explorer shows it.
TEST(ExportChoiceTest, OneFrameOfEachViewAgainstItsFixture) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "one-frame";
    std::filesystem::remove_all(dir);
    const struct {
        ExplorerView view;
        int terms;
        const char* fixture;
        // One pixel unless a row says otherwise; the last row repeats the curves at 3 and expects
        // another fixture.
        int dotSize = 1;
    } cases[] = {{ExplorerView::coefficients, 40, "coefficients-step-40.png"},
                 {ExplorerView::convergence, 15, "convergence-step-15.png"},
                 {ExplorerView::curves, 15, "frame-15.png"},
                 {ExplorerView::curves, 15, "line-width-3-step-15.png", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        ExplorerStart start = startOn(0, "", c.terms, 0);
        start.shown.view = c.view;
        start.shown.dotSize = c.dotSize;
        std::string error;
        // A folder for each case, named after its fixture: two cases write a frame-15.png, and the
        // count of files below must see one case alone.
        const std::filesystem::path out = dir / c.fixture;
        ASSERT_TRUE(exportExplorerFrames(start, out, error, {.one = true})) << error;
        // The number is not padded here, which fits because the cases have 40 or 15 terms; below
        // 10 the name would need a leading zero.
        const std::filesystem::path file = out / ("frame-" + std::to_string(c.terms) + ".png");
        Surface back;
        Surface expected;
        ASSERT_TRUE(readPalettePng(file.string(), back, error)) << error;
        ASSERT_TRUE(readPalettePng(std::string(FIXTURE_DIR) + "/" + c.fixture, expected, error));
        EXPECT_TRUE(back.pixels == expected.pixels);
        // Counts the entries of the folder by walking the iterator to its end.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out),
                                std::filesystem::directory_iterator()),
                  1)
            << "the one PNG, and no GIF";
    }
    // The phasors' first frame: as the explorer shows them before they turn.
    std::string error;
    // The phasors have an export function of their own, but the same naming of the file by its
    // terms.
    ASSERT_TRUE(exportPhasorFrames(startOn(0, "", 5, 0), dir / "phasors", error, {.one = true}))
        << error;
    Surface back;
    ASSERT_TRUE(readPalettePng((dir / "phasors" / "frame-05.png").string(), back, error)) << error;
    // Four steps give 5 terms, and the p then switches the view; its first picture, the last of
    // the run, is the one compared.
    const std::vector<Surface> shown =
        explorerPictures({kKeyRight, kKeyRight, kKeyRight, kKeyRight, 'p'});
    EXPECT_TRUE(back.pixels == shown.back().pixels);
}

// Reads in binary mode so that no byte is translated on the way. A file that cannot be opened
// gives an empty vector, not an error.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each palette colour's index in the screen's palette.
int screenIndexOf(const std::uint8_t* rgb) {
    // The first match wins, and -1 tells the caller that the colour is not one of the screen's
    // palette.
    for (int i = 0; i < kPaletteSize; ++i) {
        if (kPalette[i].r == rgb[0] && kPalette[i].g == rgb[1] && kPalette[i].b == rgb[2]) {
            return i;
        }
    }
    return -1;
}

TEST(ExportChoiceTest, LightFilesAreTheSameButForTheirColourTables) {
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "light";
    std::filesystem::remove_all(root);
    std::string error;
    const ExplorerStart pulse = startOn(kOwnTarget, "abs(t) < 0.5 ? 1 : 0", 4, 0);
    ExplorerStart printed = pulse;
    printed.shown.light = true;
    ASSERT_TRUE(exportAnimation(root / "screen", error)) << error;
    // The 0 is the thread count, written out only to reach the palette after it.
    ASSERT_TRUE(exportAnimation(root / "print", error, 0, kLightPalette)) << error;
    ASSERT_TRUE(exportExplorerFrames(pulse, root / "screen-pulse", error)) << error;
    ASSERT_TRUE(exportExplorerFrames(printed, root / "print-pulse", error)) << error;
    // 41 in all. The IHDR chunk takes 25 bytes: 4 for its length, 4 for its type, 13 of data and 4
    // for its CRC.
    constexpr std::size_t kPaletteAt = 8 + 25 + 8;  // signature, IHDR, PLTE's length and type
    constexpr std::size_t kPaletteBytes = 3 * kPaletteSize;
    // Pairs the folders screen with print, then screen-pulse with print-pulse, so the demo's
    // export and the explorer's are both checked.
    for (const char* form : {"", "-pulse"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(root / (std::string("screen") + form))) {
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(name);
            const std::vector<std::uint8_t> screen = bytesOf(entry.path());
            const std::vector<std::uint8_t> print =
                bytesOf(root / (std::string("print") + form) / name);
            // Must come before the comparisons below: std::equal is given no end for the second
            // file and would read past it if it were shorter.
            ASSERT_EQ(screen.size(), print.size());
            std::size_t tableAt = kPaletteAt;
            // The CRC is computed over the colours, so it differs along with them and is left out
            // of the comparison.
            std::size_t tableEnd = kPaletteAt + kPaletteBytes + 4;  // and the chunk's CRC
            if (name.ends_with(".gif")) {
                // 6 bytes of header and 7 of screen descriptor.
                tableAt = 13;  // after the header and the screen descriptor
                // The low three bits of byte 10 hold N for a table of 2^(N+1) colours of 3 bytes.
                // With N = 3 that is 2 << 3 = 16 colours, or 48 bytes, and the table ends at 13 +
                // 48 = 61.
                tableEnd = tableAt + 3 * (std::size_t{2} << (screen[10] & 7));
            }
            EXPECT_TRUE(std::equal(screen.begin(), screen.begin() + tableAt, print.begin()));
            EXPECT_TRUE(
                std::equal(screen.begin() + tableEnd, screen.end(), print.begin() + tableEnd));
            // Walks the table one colour at a time. A GIF's range is the table alone, while a
            // PNG's also covers the CRC, so there the walk stops after the palette's bytes.
            for (std::size_t at = tableAt;
                 at + 3 <= tableAt + (name.ends_with(".gif") ? tableEnd - tableAt : kPaletteBytes);
                 at += 3) {
                // The screen's colour gives the index, and the print file must hold the light
                // colour of that same index at the same place. This proves a swap of colours entry
                // by entry, whatever order the table is in.
                const int index = screenIndexOf(&screen[at]);
                ASSERT_GE(index, 0);
                EXPECT_EQ(print[at], kLightPalette[index].r);
                EXPECT_EQ(print[at + 1], kLightPalette[index].g);
                EXPECT_EQ(print[at + 2], kLightPalette[index].b);
            }
        }
    }
    // A channel is at most 255, so the sum reaches 765 only when all three are full, which is
    // white.
    EXPECT_EQ(kLightPalette[0].r + kLightPalette[0].g + kLightPalette[0].b, 3 * 255)
        << "paper white behind";
}

TEST(ExportChoiceTest, AFunctionsFramesAreThePresetsOfTheSameFormula) {
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "function";
    std::filesystem::remove_all(root);
    std::string error;
    ASSERT_TRUE(exportExplorerFrames(startOn(kOwnTarget, "t^2", 5, 1), root / "own", error))
        << error;
    // The third preset, counted from kFirstPreset, has to stand for t^2 as well; both exports have
    // 5 terms and one halving of h.
    ASSERT_TRUE(exportExplorerFrames(startOn(kFirstPreset + 2, "", 5, 1), root / "preset", error))
        << error;
    for (const char* name : {"frame-01.png", "frame-03.png", "frame-05.png", "fourier.gif"}) {
        // The files are compared byte for byte, so nothing in them may depend on whether the
        // function was typed or picked.
        EXPECT_EQ(bytesOf(root / "own" / name), bytesOf(root / "preset" / name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(root / "own" / "frame-06.png"));
}

}  // namespace
