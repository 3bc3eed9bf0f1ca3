// The series in its forms, in the explorer and the export: the phasor view
// against a stored picture, Y's charts and T's lines, the export's phasor
// frames and GIF against what the explorer shows playing, and the forms'
// tables and written sums from the command's own path.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/interval.h"
#include "analysis/reference.h"
#include "analysis/series_forms.h"
#include "export/export.h"
#include "exported_files.h"
#include "files/png_file.h"
#include "plot/series_frame.h"
#include "show/function_library.h"
#include "show/start.h"
#include "shown_pictures.h"
#include "window/headless.h"
#include "window/keys.h"

namespace {

// Presses one key count times, so count must not be negative: the cast would turn it into a huge
// size.
std::vector<int> repeated(int key, int count) {
    return std::vector<int>(static_cast<std::size_t>(count), key);
}

// The step at 5 terms, its sum written out, the phasors 12 steps round.
TEST(SeriesFormsViewTest, ThePhasorsTurnedAgainstTheirFixture) {
    // Four presses of Right go from 1 term to 5. T writes the sum, P opens the phasors, the space
    // bar starts them playing, and each kNoKey then lets one step pass.
    const std::vector<Surface> shown =
        picturesFrom(concat(repeated(kKeyRight, 4), concat({'t', 'p', ' '}, repeated(kNoKey, 12))));
    expectFixture(shown.back(), "phasors-step-5.png");
    // A period is 100 steps, so 12 steps into [-1,1] is t = -1 + 2 * 12 / 100 = -0.76.
    EXPECT_TRUE(drewText("t = -0.76"));
    EXPECT_TRUE(
        drewText("S_5(t) = 0.008333 + 0.01667 cos(pi t) + 1.273 sin(pi t) + 0.01667 "
                 "cos(2 pi t) + 0.01667 cos(3 pi t) + 0.4244 sin(3 pi t)"))
        << "the sum's first line, wrapped at a term";
}

// Sets the fields that the keys of the test above lead to and asks for the same stored picture, so
// the keys and the record cannot drift apart unnoticed.
TEST(SeriesFormsViewTest, TheSameFixtureDrawnFromTheRecord) {
    Shown shown;
    shown.terms = 5;
    shown.sumWritten = true;
    shown.view = ExplorerView::phasors;
    shown.phasorStep = 12;
    expectFixture(pictureOf(shown), "phasors-step-5.png");
}

// On an interval in multiples of pi the phasors' time axis is marked in
// them, as the curves' is; elsewhere in decimals.
TEST(SeriesFormsViewTest, ThePhasorsTimeAxisIsInPiWhereTheIntervalIs) {
    for (const char* interval : {"-pi,pi", "-1,1"}) {
        Shown shown;
        ExpressionError error;
        ASSERT_TRUE(parseInterval(interval, shown.interval, error)) << interval;
        shown.terms = 5;
        shown.view = ExplorerView::phasors;
        // Drawn for its texts alone: the picture is dropped, and drewText looks at what was
        // written while drawing it.
        pictureOf(shown);
        const bool inPi = shown.interval.inPi;
        // The label for pi must appear on the interval in pi and must be missing on the other, so
        // a label drawn in both cases fails too.
        EXPECT_EQ(drewText(timeLabel(3.141592653589793, true)), inPi) << interval;
        EXPECT_EQ(drewText(timeLabel(-3.141592653589793, true)), inPi) << interval;
        // Wanted on neither interval: on the first the end is written in pi, and the second does
        // not reach that far.
        EXPECT_EQ(drewText("3.142"), false) << interval;
        EXPECT_EQ(drewText("1"), !inPi) << interval << ": the decimal end";
    }
}

// Picture 0 is the start and picture i comes after the i-th key. So 1 to 4 follow the Rights, 5
// follows C, 6 to 8 the three Ys, 9 the T and 10 the last Y.
TEST(SeriesFormsViewTest, YGoesRoundTheChartsAndTWritesTheSumInEachForm) {
    const std::vector<int> keys = concat(repeated(kKeyRight, 4), {'c', 'y', 'y', 'y', 't', 'y'});
    const std::vector<Surface> shown = picturesFrom(keys);
    // After C: today's chart, A_k with phi_k, |c_k|, and back.
    const Surface& trig = shown[5];
    EXPECT_NE(shown[6].pixels, trig.pixels) << "A_k with phi_k";
    EXPECT_NE(shown[7].pixels, trig.pixels) << "|c_k|";
    EXPECT_NE(shown[7].pixels, shown[6].pixels) << "three charts";
    EXPECT_EQ(shown[8].pixels, trig.pixels) << "round to today's";
    EXPECT_NE(shown[9].pixels, trig.pixels) << "T adds the sum's lines";
    // The last Y has moved on to A_k with phi_k, so the sum is written in that form. For k = 1 the
    // cosine 0.01667 and sine 1.273 join into the amplitude sqrt(0.01667^2 + 1.273^2) = 1.273 and
    // the phase atan(1.273 / 0.01667) = 1.558.
    EXPECT_TRUE(
        drewText("S_5(t) = 0.008333 + 1.273 cos(pi t - 1.558) + 0.01667 cos(2 pi t) + "
                 "0.4247 cos(3 pi t - 1.532) + 0.01667 cos(4 pi t)"));
    // Up to 15 terms, with T off, the curves stay the demo's.
    const std::vector<Surface> plain =
        picturesFrom(concat(repeated(kKeyRight, 4), {'y', 'p', 'p'}));
    // Picture 4 is the curves at 5 terms before Y, and 5 is the same view after it. The choice of
    // chart must not show there.
    EXPECT_EQ(plain[5].pixels, plain[4].pixels) << "Y alone changes no curve";
    EXPECT_EQ(plain[7].pixels, plain[4].pixels) << "P twice is back at the curves";
}

TEST(SeriesFormsViewTest, ThePhasorFramesAreTheExplorersPlayingAndTheGifLoopsThem) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "phasors";
    // Frames left by an earlier run would otherwise satisfy the reads below, or break the check
    // that there is no frame 61.
    std::filesystem::remove_all(dir);
    std::string error;
    ExplorerStart start;
    start.shown.terms = 5;
    ASSERT_TRUE(exportPhasorFrames(start, dir, error)) << error;
    // 60 frames and 100 steps a period meet every 3 frames, 5 steps.
    const std::vector<Surface> playing =
        picturesFrom(concat(repeated(kKeyRight, 4), concat({'p', ' '}, repeated(kNoKey, 95))));
    // The last 96 pictures are step 0, drawn after the space bar, and the 95 steps after it.
    const std::size_t stepZero = playing.size() - 96;
    std::vector<Surface> frames;
    for (int f = 1; f <= kPhasorFrames; ++f) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%02d.png", f);
        Surface back;
        ASSERT_TRUE(readPalettePng((dir / name).string(), back, error)) << error;
        // Frame f stands at (f - 1) / 60 of the period and step s at s / 100. Frame 4 is therefore
        // step 5, and frame 58, the last that meets a step, is step 95. The frames between fall
        // between two steps and have no picture to compare with.
        if ((f - 1) % 3 == 0) {
            EXPECT_EQ(back.pixels,
                      playing[stepZero + static_cast<std::size_t>(5 * (f - 1) / 3)].pixels)
                << name;
        }
        // Kept for the GIF's check below, which compares all 60 frames, including those that meet
        // no step.
        frames.push_back(back);
    }
    // The period's end looks like its start, so a 61st frame would show the same moment twice when
    // looped.
    EXPECT_FALSE(std::filesystem::exists(dir / "frame-61.png"));

    int code = 0;
    GifFileType* gif = DGifOpenFileName((dir / "fourier.gif").c_str(), &code);
    ASSERT_NE(gif, nullptr) << GifErrorString(code);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    ASSERT_EQ(gif->ImageCount, kPhasorFrames);
    // The comparison is made on whole composed pictures, because a GIF frame may store only the
    // part that changes from the one before.
    const std::vector<std::vector<Rgb>> composed = composedGifFrames(*gif);
    for (int f = 0; f < kPhasorFrames; ++f) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, f, &control), GIF_OK);
        // GIF delays count hundredths of a second, so each frame stays 0.07 s and the 60 together
        // take 4.2 s.
        EXPECT_EQ(control.DelayTime, 7) << "no pause at the end: the period goes on";
        EXPECT_TRUE(
            sameColours(composed[static_cast<std::size_t>(f)], frames[static_cast<std::size_t>(f)]))
            << "frame " << f + 1 << " as a viewer shows it";
    }
    DGifCloseFile(gif, &code);
}

TEST(SeriesFormsViewTest, TheFormsTablesReadBackAsTheFormsOfTheCoefficients) {
    ExplorerStart start;
    start.shown.target = 1;  // the semicircle: a_k only, of both signs
    FunctionLibrary library;
    const SeriesChoice choice = choiceOf(shownOfStart(start, library), library);
    ComputedSeries series;
    NodeHarmonics nodes;
    computeSeries(choice, 7, nodes, series);
    // Fills the reference columns of both tables, while series, computed to 7 terms, fills the
    // others.
    const FourierSeries exact = referenceSeries(referenceOf(choice));
    std::string shortfall;

    const auto phasors =
        csvRows(exportCoefficients(start, 7, shortfall, SeriesForm::amplitudePhase),
                "k,A_k,phi_k,A_k_reference,phi_k_reference");
    // Rows 0 to 7: the constant has a row of its own, so there is one more than there are terms.
    ASSERT_EQ(phasors.size(), 8u);
    for (int k = 0; k <= 7; ++k) {
        const std::vector<double>& row = phasors[static_cast<std::size_t>(k)];
        EXPECT_EQ(row[0], k);
        // Compared exactly, with no tolerance: the table has to write enough digits for each
        // number to read back as the same double.
        EXPECT_EQ(row[1], phasorOf(series.coefficients, k).amplitude) << k;
        EXPECT_EQ(row[2], phasorOf(series.coefficients, k).phase) << k;
        EXPECT_EQ(row[3], phasorOf(exact, k).amplitude) << k;
        EXPECT_EQ(row[4], phasorOf(exact, k).phase) << k;
    }

    const auto complex = csvRows(exportCoefficients(start, 7, shortfall, SeriesForm::complex),
                                 "k,re_c_k,im_c_k,re_c_k_reference,im_c_k_reference");
    ASSERT_EQ(complex.size(), 15u) << "k = -7 ... 7";
    for (int k = -7; k <= 7; ++k) {
        // The rows start at k = -7, so k + 7 is the index: row 0 holds k = -7 and row 7 holds k =
        // 0.
        const std::vector<double>& row = complex[static_cast<std::size_t>(k + 7)];
        EXPECT_EQ(row[0], k);
        EXPECT_EQ(row[1], complexCoefficientOf(series.coefficients, k).re) << k;
        EXPECT_EQ(row[2], complexCoefficientOf(series.coefficients, k).im) << k;
        EXPECT_EQ(row[3], complexCoefficientOf(exact, k).re) << k;
        EXPECT_EQ(row[4], complexCoefficientOf(exact, k).im) << k;
    }
    // Asking for the trigonometric form by name must give the same table, byte for byte, as
    // leaving the form out.
    EXPECT_EQ(exportCoefficients(start, 7, shortfall, SeriesForm::trigonometric),
              exportCoefficients(start, 7))
        << "without a form, today's table";
}

TEST(SeriesFormsViewTest, TheSumWrittenOutByTheExport) {
    ExplorerStart start;
    start.shown.halvings = kMostHalvings;
    // With the most halvings the constant is 0.0005208, a sixteenth of the 0.008333 that the tests
    // above show without them.
    EXPECT_EQ(exportSum(start, 2, SeriesForm::trigonometric, false),
              "S_2(t) = 0.0005208 + 0.001042 cos(pi t) + 1.273 sin(pi t) + 0.001042 cos(2 pi t)\n");
    // The last argument asks for the sum in TeX, with the index in braces and backslashes before
    // cos and pi.
    EXPECT_EQ(exportSum(start, 1, SeriesForm::amplitudePhase, true),
              "S_{1}(t) = 0.0005208 + 1.273\\cos(\\pi t - 1.57)\n");
    // Fejer's weight for harmonic k of n is 1 - k / (n + 1), here 1 - 1/2. It halves 1.273 to
    // 0.6366 and 0.001042 to 0.0005208, and leaves the constant as it was.
    start.shown.weights = Weights::fejer;
    EXPECT_EQ(exportSum(start, 1, SeriesForm::trigonometric, false),
              "S_1(t) = 0.0005208 + 0.0005208 cos(pi t) + 0.6366 sin(pi t)\n")
        << "the weighted sum, as it is shown";
}

}  // namespace
