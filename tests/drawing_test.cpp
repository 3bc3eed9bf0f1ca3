// Drawing a function with the pointer: strokes into columns, filling a fast
// drag and the columns never drawn, too little drawn, and whole headless runs
// of D, a drag and Enter.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/fourier_series.h"
#include "explorer/drawing.h"
#include "explorer/explorer_state.h"
#include "explorer/explorer_texts.h"
#include "shown_pictures.h"
#include "starts/samples_file.h"
#include "window/keys.h"

namespace {

// The axes run over t from -4 to 4 and y from -3 to 3, on 1024 columns and 768 rows. Rows count
// downwards, so y = 0.5 lies at row 320, above the middle row.
constexpr PlotFrame kFrame{-4.0, 4.0, -3.0, 3.0, 0, 1023, 0, 767};

// The columns of t = -1 and t = 1, and the row of y = 0.5, on the demo's frame.
constexpr int kLeftColumn = 385;
constexpr int kRightColumn = 639;
constexpr int kHalfRow = 320;

// The first and last columns are pinned from both sides: each lies inside [-1, 1] while its outer
// neighbour lies outside. That makes 639 - 385 + 1 = 255 values, one a column. The row is only
// near 0.5, within half the height of a row, about 6 / 767.
TEST(DrawingTest, ItsColumnsAreThoseOverTheInterval) {
    Drawing drawing;
    beginDrawing(drawing, kFrame, -1.0, 1.0);
    EXPECT_EQ(drawing.firstColumn, kLeftColumn);
    EXPECT_EQ(drawing.values.size(), static_cast<std::size_t>(kRightColumn - kLeftColumn + 1));
    EXPECT_GE(worldXOfColumn(kFrame, kLeftColumn), -1.0);
    EXPECT_LT(worldXOfColumn(kFrame, kLeftColumn - 1), -1.0);
    EXPECT_LE(worldXOfColumn(kFrame, kRightColumn), 1.0);
    EXPECT_GT(worldXOfColumn(kFrame, kRightColumn + 1), 1.0);
    EXPECT_NEAR(worldYOfRow(kFrame, kHalfRow), 0.5, 3.0 / 767);
}

TEST(DrawingTest, AFastDragFillsTheColumnsBetweenAndNeverDrawnOnesAreFilledAtTheEnd) {
    Drawing drawing;
    beginDrawing(drawing, kFrame, -1.0, 1.0);
    const double high = worldYOfRow(kFrame, 100);
    const double low = worldYOfRow(kFrame, 600);
    EXPECT_TRUE(drawPointer(drawing, kFrame, kPointerPress, 450, 100));
    EXPECT_TRUE(drawPointer(drawing, kFrame, kPointerMove, 460, 600));  // 10 columns at once
    EXPECT_TRUE(drawPointer(drawing, kFrame, kPointerRelease, 460, 600));
    EXPECT_FALSE(drawPointer(drawing, kFrame, kPointerMove, 500, 100)) << "not pressed";
    // Values are stored from firstColumn on, so column 450 is at index 450 - 385 = 65. A column
    // outside the interval must not be asked for, as the index is not checked.
    const auto at = [&](int column) { return drawing.values[column - drawing.firstColumn]; };
    EXPECT_EQ(at(450), high);
    EXPECT_EQ(at(460), low);
    // The columns passed over lie on the straight line between the two pointer positions: column
    // 455 is 5 / 10 of the way, the mean of high and low.
    for (int column = 451; column < 460; ++column) {
        EXPECT_NEAR(at(column), high + (low - high) * (column - 450) / 10.0, 1e-12) << column;
    }
    // NaN marks a column not drawn yet. The gaps stay open while drawing goes on and are filled
    // only by finishDrawing.
    EXPECT_TRUE(std::isnan(at(449)));
    // A second stroke, far right, and a column drawn again takes the new value.
    drawPointer(drawing, kFrame, kPointerPress, 600, 300);
    drawPointer(drawing, kFrame, kPointerRelease, 600, 300);
    drawPointer(drawing, kFrame, kPointerPress, 460, 100);
    drawPointer(drawing, kFrame, kPointerRelease, 460, 100);
    EXPECT_EQ(at(460), high);

    Samples samples;
    std::vector<double> columns;
    std::string error;
    ASSERT_TRUE(finishDrawing(drawing, kFrame, -1.0, 1.0, samples, columns, error)) << error;
    // The samples reach the ends of the interval exactly, though the outermost columns lie a
    // little inside it.
    EXPECT_EQ(samples.t.front(), -1.0);
    EXPECT_EQ(samples.t.back(), 1.0);
    EXPECT_EQ(samples.f.front(), high) << "held flat from the first drawn column";
    EXPECT_EQ(samples.f.back(), worldYOfRow(kFrame, 300)) << "and from the last";
    // Each t must be greater than the one before, and no NaN may be left over from a column never
    // drawn.
    for (std::size_t i = 1; i < samples.t.size(); ++i) {
        ASSERT_GT(samples.t[i], samples.t[i - 1]);
        ASSERT_FALSE(std::isnan(samples.f[i]));
    }
    // Between 460 and 600, on the straight line.
    const double t530 = worldXOfColumn(kFrame, 530);
    // Column 530 is 70 of the 140 columns from 460 to 600, so the value is halfway between theirs.
    // The line starts at high, not low, because column 460 was drawn again at row 100.
    const double expected = high + (worldYOfRow(kFrame, 300) - high) * 70.0 / 140.0;
    EXPECT_NEAR(evaluateSamples(samples, t530), expected, 1e-12);
}

// Three tries on one drawing: nothing drawn, one column, then a second one at column 100. That
// column is left of 385, outside the interval, so it does not count and the drawing is still
// refused.
TEST(DrawingTest, FewerThanTwoColumnsAreRefused) {
    Drawing drawing;
    beginDrawing(drawing, kFrame, -1.0, 1.0);
    Samples samples;
    std::vector<double> columns;
    std::string error;
    EXPECT_FALSE(finishDrawing(drawing, kFrame, -1.0, 1.0, samples, columns, error));
    drawPointer(drawing, kFrame, kPointerPress, 500, 300);
    drawPointer(drawing, kFrame, kPointerRelease, 500, 300);
    EXPECT_FALSE(finishDrawing(drawing, kFrame, -1.0, 1.0, samples, columns, error));
    EXPECT_EQ(error, "draw at least two columns of f(t) first");
    drawPointer(drawing, kFrame, kPointerPress, 100, 300);  // outside [-1, 1]
    drawPointer(drawing, kFrame, kPointerRelease, 100, 300);
    EXPECT_FALSE(finishDrawing(drawing, kFrame, -1.0, 1.0, samples, columns, error));
}

// Looks for the whole text, not a part of it, among the calls of all the frames recorded. A
// caption shown early in a run, such as the prompt before Enter, is therefore still found at the
// end.
bool said(const std::string& text) {
    return std::any_of(
        recordedCalls().begin(), recordedCalls().end(),
        [&text](const GfxCall& call) { return call.op == GfxOp::drawText && call.text == text; });
}

// In the key list each pointer event is followed by its column and row. The drag runs from column
// 365 to 659, 20 columns past either end, so every column of the interval gets the value 0.5.
TEST(DrawingTest, ADragAcrossTheIntervalThenEnterGivesTheConstantsSeries) {
    // D, a drag at y = 0.5 across [-1, 1] and past it, Enter, then 15 terms.
    std::vector<int> keys{
        'd',      kPointerPress,   kLeftColumn - 20,  kHalfRow, kPointerMove, kRightColumn + 20,
        kHalfRow, kPointerRelease, kRightColumn + 20, kHalfRow, kKeyReturn};
    // The explorer starts at one term, so 14 presses of Right make 15.
    keys.insert(keys.end(), 14, kKeyRight);
    const std::vector<Surface> shown = explorerPictures(keys);
    EXPECT_TRUE(said("draw f(t) over [-1, 1]: Enter uses it, Escape cancels"));
    EXPECT_TRUE(said("f(t) = your drawing"));
    EXPECT_TRUE(said("Number of Fourier Terms = 15"));
    // The partial sum of a constant is that constant: one green row, at 0.5
    // on the axis fitted to it.
    const Surface& last = shown.back();
    // Colour 10 is the green of the sum. Its pixels are counted row by row, and the row with the
    // most is taken as the curve's, so the test need not know how the axis was fitted.
    std::vector<int> greenOfRow(static_cast<std::size_t>(last.height), 0);
    for (int y = 0; y < last.height; ++y) {
        for (int x = 0; x < last.width; ++x) {
            greenOfRow[static_cast<std::size_t>(y)] += pixelAt(last, x, y) == 10;
        }
    }
    const int row = static_cast<int>(std::max_element(greenOfRow.begin(), greenOfRow.end()) -
                                     greenOfRow.begin());
    // Two counts are needed: the total shows that the line is long, the other that it is flat. A
    // pixel one row above or below still counts as on the line. Of 1024 columns the drawing may
    // cover 255, which leaves up to 769 for the sum, well over 550.
    int green = 0;
    int offRow = 0;
    for (int y = 0; y < last.height; ++y) {
        green += greenOfRow[static_cast<std::size_t>(y)];
        offRow += std::abs(y - row) > 1 ? greenOfRow[static_cast<std::size_t>(y)] : 0;
    }
    EXPECT_GT(green, 550) << "the sum, but where the drawing covers it over [-1, 1]";
    EXPECT_EQ(offRow, 0);
}

TEST(DrawingTest, EscapeLeavesTheDrawingAndTooLittleSaysSo) {
    // Escape comes in the middle of a stroke, with no release before it, and must still bring back
    // the very picture the explorer starts with.
    const std::vector<Surface> escaped =
        explorerPictures({'d', kPointerPress, 500, 300, kPointerMove, 520, 300, kKeyEscape});
    const std::vector<Surface> start = explorerPictures({});
    EXPECT_EQ(escaped.back().pixels, start.front().pixels) << "as before D";
    // Press and release at one place draw a single column, so Enter gives the message and the
    // drawing does not become the function.
    explorerPictures({'d', kPointerPress, 500, 300, kPointerRelease, 500, 300, kKeyReturn});
    EXPECT_TRUE(said("draw at least two columns of f(t) first"));
    EXPECT_FALSE(said("f(t) = your drawing"));
}

// The state is filled in by hand, without a run. The picture's name ends in the terms, with two
// digits, 7 as 07. The samples' name leaves them out, since the samples are the same for any
// number of terms.
TEST(DrawingTest, TheDrawingIsNamedAndReachedLikeTheOtherFunctions) {
    ExplorerState state;
    state.shown.sampledName = kDrawingName;
    state.shown.target = kSampledTarget;
    state.shown.terms = 7;
    state.shown.samplesDigest = "0b41d9";
    EXPECT_EQ(snapshotName(state.shown), "fourier-drawing-0b41d9-07.png");
    EXPECT_EQ(samplesFileName(state.shown), "fourier-drawing-0b41d9.csv");
    EXPECT_EQ(captionName(state.shown), "your drawing");
}

TEST(DrawingTest, WSavesTheDrawingAsSamplesThatReadBackAsTheSameFunction) {
    // The process id keeps test processes running at once out of each other's directory, and
    // anything left under the same name is removed first.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("drawing-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path previous = std::filesystem::current_path();
    // The explorer saves into the current directory, so the run happens inside the temporary one.
    // The previous directory is restored before the first assertion, so that a failure there
    // cannot leave later tests in the wrong place.
    std::filesystem::current_path(dir);
    ::testing::internal::CaptureStdout();
    // End goes to 99 terms, then W saves the samples and K the coefficients. Each prints the path
    // of its file, so the samples' path is the first line printed.
    explorerPictures({'d', kPointerPress, 390, 500, kPointerMove, 450, 200, kPointerMove, 636, 400,
                      kPointerRelease, 636, 400, kKeyReturn, kKeyEnd, 'w', 'k'});
    const std::string printed = ::testing::internal::GetCapturedStdout();
    std::filesystem::current_path(previous);
    // Both names carry the digest of the drawing's samples, as read back.
    const std::string samplesFile = printed.substr(0, printed.find('\n'));
    ExplorerStart start;
    std::string error;
    // The file goes through the reader used for a samples argument. The digest is then taken from
    // the values read, so it matches the name only if writing and reading kept them.
    ASSERT_TRUE(readSamplesArgument(samplesFile, Interval{}, start.samples, error)) << error;
    const std::string name = "fourier-drawing-" + samplesDigest(start.samples);
    EXPECT_EQ(printed,
              (dir / (name + ".csv")).string() + "\n" + (dir / (name + "-99.csv")).string() + "\n");
    start.shown.target = kSampledTarget;
    std::ifstream table(dir / (name + "-99.csv"));
    const std::string drawn((std::istreambuf_iterator<char>(table)),
                            std::istreambuf_iterator<char>());
    // The run's table was made from the drawing in memory, this one from the samples read back.
    // Comparing the texts whole allows no rounding difference.
    EXPECT_EQ(exportCoefficients(start, 99), drawn) << "the same coefficients, bit for bit";
    std::filesystem::remove_all(dir);
}

TEST(DrawingTest, ALinkCarriesTheDrawingWithinTwoKilobytes) {
    const std::vector<int> drag{'d', kPointerPress, 390,      500, kPointerMove,    450,
                                200, kPointerMove,  636,      400, kPointerRelease, 636,
                                400, kKeyReturn,    kKeyRight};
    const std::vector<Surface> drawn = explorerPictures(drag);
    const std::string link = headlessPage().shownState;
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    // It is an assertion because the last four characters are cut off below.
    ASSERT_EQ(link.rfind("f=drawing:", 0), 0u) << link;
    EXPECT_LE(link.size(), 2048u);
    EXPECT_EQ(link.substr(link.size() - 4), "&n=2");

    // The second run starts afresh with only the link and no keys, so whatever it shows of the
    // drawing comes from the link.
    resetHeadless();
    setHeadlessLinkedState(link);
    setHeadlessKeys({});
    std::vector<Surface> linked;
    // The sink refers to the local vector, so it is taken away again right after the run, before
    // that vector goes out of scope.
    setFrameSink([&linked](const Surface& picture, GfxOp) { linked.push_back(picture); });
    runExplorer();
    setFrameSink(nullptr);
    EXPECT_TRUE(said("f(t) = your drawing"));
    EXPECT_EQ(headlessPage().shownState, link) << "and its link again";
    // The function drawn is made of the values the link carries: the same
    // picture, pixel for pixel.
    EXPECT_TRUE(linked.front().pixels == drawn.back().pixels);

    std::vector<double> values;
    EXPECT_FALSE(valuesOfDrawingCode("AB", values)) << "not whole values";
    EXPECT_FALSE(valuesOfDrawingCode("AB*", values)) << "not a digit";
    // The code stores values in steps over the frame's range from -3 to 3. The ends come back
    // exactly, 0 to within 6 / 262144, about 0.000023, and 7, above the range, comes back as 3.
    ASSERT_TRUE(valuesOfDrawingCode(drawingCode({-3.0, 0.0, 3.0, 7.0}), values));
    EXPECT_EQ(values.front(), -3.0);
    EXPECT_NEAR(values[1], 0.0, 6.0 / (1 << 18));
    EXPECT_EQ(values[2], 3.0);
    EXPECT_EQ(values[3], 3.0) << "held within the frame";
}

}  // namespace
