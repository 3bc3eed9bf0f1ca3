// The explorer's picture at the size it is shown: the text's scale, the
// layout at sizes far from 1024 x 768, a window resized under a drawing, and
// the keys that set the text's size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "explorer/explorer_frame.h"
#include "plot/curve_points.h"
#include "plot/scene.h"
#include "plot/text_scale.h"
#include "show/frame.h"
#include "show/start.h"
#include "show/work.h"
#include "shown_pictures.h"
#include "starts/lesson.h"
#include "window/headless.h"
#include "window/keys.h"
#include "window/window.h"

namespace {

TEST(TextScaleTest, FollowsTheSizeOnTheDesktopAndTheCssPixelsOnThePage) {
    struct Case {
        int width;
        int height;
        double ratio;
        bool onPage;
        int scale;
    };
    const Case cases[] = {
        {1024, 768, 1.0, false, 1},  {700, 400, 1.0, false, 1},   {2560, 1440, 1.0, false, 2},
        {2048, 1536, 1.0, false, 2}, {3840, 2160, 1.0, false, 3}, {6144, 4608, 1.0, false, 6},
        {1920, 1080, 1.0, false, 2}, {1396, 768, 1.0, false, 1},  {900, 1600, 1.0, false, 1},
        {1024, 768, 1.0, true, 1},   {1600, 1200, 1.0, true, 2},  {800, 600, 1.0, true, 2},
        {1920, 1080, 1.0, true, 2},  {1080, 810, 3.0, true, 4},   {1170, 878, 3.0, true, 4},
        {2048, 1536, 2.0, true, 3},  {1300, 975, 1.25, true, 2},  {1126, 845, 1.1, true, 2},
        {4096, 3072, 1.0, true, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textScaleFor(0, c.width, c.height, c.ratio, c.onPage), c.scale)
            << c.width << " x " << c.height << " at " << c.ratio << (c.onPage ? " on a page" : "");
    }
}

TEST(TextScaleTest, OnThePageAGlyphIsTheLeastScaleThatIsTenCssPixelsTall) {
    for (double ratio = 1.05; ratio <= 5.0; ratio += 0.05) {
        // The picture is kept small so that its size never asks for more than the ratio does; 4096
        // x 3072 at ratio 1 gets scale 4, which would break the upper bound below. At ratio 2,
        // scale 3 gives 12 CSS pixels and scale 2 only 8, so 3 is the least that will do.
        const int scale = pageTextScale(600, 450, ratio);
        EXPECT_GE(8.0 * scale / ratio, 10.0) << ratio;
        EXPECT_LT(8.0 * (scale - 1) / ratio, 10.0) << ratio;
    }
}

TEST(TextScaleTest, ChosenByHandFromOneToSix) {
    // A scale above 0 is taken as it is, whatever the picture's size. The steps by key hold at
    // both ends: larger at 6 stays 6 and smaller at 1 stays 1, so a step never reaches 0, which
    // would mean no choice.
    EXPECT_EQ(textScaleFor(3, 390, 292, 1.0, false), 3);
    EXPECT_EQ(chosenTextScaleAfter(1, true), 2);
    EXPECT_EQ(chosenTextScaleAfter(6, true), 6);
    EXPECT_EQ(chosenTextScaleAfter(1, false), 1);
    EXPECT_EQ(chosenTextScaleAfter(4, false), 3);
}

// Right and bottom are exclusive, so two boxes that share an edge touch without overlapping.
struct Box {
    int left;
    int top;
    int right;  // past the last pixel
    int bottom;
};

// The boxes of the text drawn since the last clearScreen, at the scale given.
std::vector<Box> textBoxesOfLastFrame(int scale) {
    std::vector<Box> boxes;
    for (const GfxCall& call : recordedCalls()) {
        if (call.op == GfxOp::clearScreen) {
            // Each clear drops the boxes of the frame before, so only the last frame's text
            // remains however many frames were recorded.
            boxes.clear();
        } else if (call.op == GfxOp::drawText && !call.text.empty()) {
            // Glyphs are 8 x 8 pixels and the width counts one cell a byte. The 27 characters of
            // "Number of Fourier Terms = 5" at scale 2 make a box 432 wide and 16 high. Text with
            // multi-byte characters would get a box wider than its picture.
            const int cell = 8 * scale;
            boxes.push_back({call.args[0], call.args[1],
                             call.args[0] + static_cast<int>(call.text.size()) * cell,
                             call.args[1] + cell});
        }
    }
    return boxes;
}

struct Sized {
    int width;
    int height;
    int larger;  // Ctrl+= pressed so many times first
};

class SizedPictureTest : public ::testing::TestWithParam<Sized> {};

// The step at 5 terms at each size: the stored picture; its labels and
// captions apart and inside the picture.
TEST_P(SizedPictureTest, LaysTheFrameOutForTheSize) {
    const Sized& sized = GetParam();
    const int width = sized.width;
    const int height = sized.height;
    const int larger = sized.larger;
    resetHeadless();
    setHeadlessWindowSize(width, height);
    // The parentheses make a count of equal keys, none when larger is 0. They go before the four
    // steps from 1 term to 5, so the last picture has both the chosen text size and 5 terms.
    std::vector<int> keys(static_cast<std::size_t>(larger), kKeyTextLarger);
    keys.insert(keys.end(), {kKeyRight, kKeyRight, kKeyRight, kKeyRight});
    setRecording(true);
    setHeadlessKeys(keys);
    std::vector<Surface> pictures;
    // Each picture is copied, because the surface passed in is drawn over by the next frame.
    setFrameSink([&pictures](const Surface& picture, GfxOp) { pictures.push_back(picture); });
    runExplorer();
    setFrameSink(nullptr);
    // One picture for the opening and one for each key: 1080 x 810 with two presses gives 7. As an
    // assertion it also guards the back() below against an empty list.
    ASSERT_EQ(pictures.size(), keys.size() + 1);
    const Surface& shown = pictures.back();
    ASSERT_EQ(shown.width, width);
    ASSERT_EQ(shown.height, height);
    // The scale enters the fixture's name only when it was set by key, so sizes with the automatic
    // scale keep the plain name.
    const std::string text = larger > 0 ? "-text-" + std::to_string(textScale()) : "";
    expectFixture(shown, "explorer-step-5-" + std::to_string(width) + "x" + std::to_string(height) +
                             text + ".png");
    const std::vector<Box> boxes = textBoxesOfLastFrame(textScale());
    // Without a least count, a frame that recorded no text would pass the checks below with
    // nothing to compare.
    ASSERT_GT(boxes.size(), 20u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= width && a.bottom <= height)
            << "text " << i << " at (" << a.left << ", " << a.top << ") leaves the picture";
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            // Two boxes overlap only if they do so both across and down. With a.right and b.left
            // both 40, b.left < a.right is false and the pair counts as apart.
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                         b.top < a.bottom)
                << "texts " << i << " and " << j << " overlap";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizedPictureTest,
                         ::testing::Values(Sized{390, 292, 0}, Sized{1600, 1200, 0},
                                           Sized{2560, 1440, 0}, Sized{1080, 810, 2}));

// A curve is a dot in every column of a frame of any width but the demo's,
// whose sampling is its own.
TEST(SizedCurveTest, EveryColumnHasItsDot) {
    for (const int width : {390, 700, 1600, 2560, 3840}) {
        resetHeadless();
        openWindow(width, width * 3 / 4, "test", 0, 0, false, true);
        const PlotFrame frame = frameOfSize(width, width * 3 / 4);
        // The second function has no value anywhere, so the dots looked for below come from the
        // first one alone.
        curve_points::plotBoth(
            frame, [](double x) { return std::sin(x); }, [](double) { return std::nan(""); });
        // The columns nearest the frame's edges are left out: the check runs from left + 2 through
        // right - 2.
        for (int column = frame.left + 2; column < frame.right - 1; ++column) {
            bool dotted = false;
            for (int row = 0; row < headlessSurface().height && !dotted; ++row) {
                dotted = pixelAt(headlessSurface(), column, row) == curve_points::kPartialSumColor;
            }
            ASSERT_TRUE(dotted) << "column " << column << " of " << width;
        }
    }
}

// D and a stroke across [-1, 1] in a picture of that width.
std::vector<int> stroke(int width = 1024) {
    // Only x is scaled, in whole numbers rounded down: 430 at a width of 1600 becomes 671. The
    // heights stay the same at every size. In the key list a pointer event is followed by its x
    // and y.
    const auto x = [width](int at1024) { return at1024 * width / 1024; };
    return {'d',    kPointerPress, x(430),          300,    kPointerMove, x(500), 200, kPointerMove,
            x(600), 400,           kPointerRelease, x(600), 400};
}

TEST(ResizedWindowTest, ShowsThePictureOfTheNewSize) {
    // The resize carries its width and height behind it in the key list. This run shows 1, 2 and 3
    // terms, then 3 again at the new size, then 4; the direct run below shows 1 to 4 at 700 x 400.
    // So the last two pictures of both must agree.
    const std::vector<Surface> resized =
        picturesFrom({kKeyRight, kKeyRight, kWindowResized, 700, 400, kKeyRight});
    resetHeadless();
    setHeadlessWindowSize(700, 400);
    setHeadlessKeys({kKeyRight, kKeyRight, kKeyRight});
    std::vector<Surface> direct;
    setFrameSink([&direct](const Surface& picture, GfxOp) { direct.push_back(picture); });
    runExplorer();
    setFrameSink(nullptr);
    EXPECT_EQ(resized.back().width, 700);
    EXPECT_TRUE(resized.back().pixels == direct.back().pixels);
    EXPECT_TRUE(resized[resized.size() - 2].pixels == direct[direct.size() - 2].pixels)
        << "the resize draws the same state afresh at once";
}

TEST(ResizedWindowTest, KeepsADrawingUnderWay) {
    // The window grows and comes back to its first size before Return ends the drawing, so any
    // rounding the resizes left in the stroke would show as a different picture.
    const std::vector<Surface> kept = picturesFrom(
        concat(stroke(), {kWindowResized, 1600, 1200, kWindowResized, 1024, 768, kKeyReturn}));
    const std::vector<Surface> drawn = picturesFrom(concat(stroke(), {kKeyReturn}));
    EXPECT_TRUE(kept.back().pixels == drawn.back().pixels);
}

// A link made at any size carries the drawing on the 1024-pixel columns, and
// opens at the demo's size with no complaint; at the size it was drawn at,
// as the same picture.
TEST(ResizedWindowTest, ADrawingsLinkOpensAtAnySize) {
    resetHeadless();
    setHeadlessWindowSize(1600, 1200);
    setHeadlessKeys(concat(stroke(1600), {kKeyReturn}));
    std::vector<Surface> drawn;
    setFrameSink([&drawn](const Surface& picture, GfxOp) { drawn.push_back(picture); });
    runExplorer();
    // The state is copied out here, before resetHeadless begins the next run.
    const std::string link = headlessPage().shownState;
    ASSERT_NE(link.find("drawing:"), std::string::npos) << link;
    resetHeadless();
    setHeadlessWindowSize(1600, 1200);
    setHeadlessLinkedState(link);
    setHeadlessKeys({});
    std::vector<Surface> reopened;
    setFrameSink([&reopened](const Surface& picture, GfxOp) { reopened.push_back(picture); });
    runExplorer();
    setFrameSink(nullptr);
    EXPECT_TRUE(reopened.back().pixels == drawn.back().pixels);
    // The pictures are not needed: this run at the demo's size is for the page's error and state
    // alone. The state must come back as the same text, so opening a link and sharing it again
    // does not change the drawing.
    picturesFrom({}, ExplorerStart{}, link);
    EXPECT_EQ(headlessPage().shownError, "");
    EXPECT_EQ(headlessPage().shownState, link);
}

// A lesson's frame keeps its time through a resize: only its time running
// out, or a key, moves the lesson on.
TEST(ResizedWindowTest, ALessonsFrameStaysThroughAResize) {
    Lesson lesson;
    std::string error;
    ASSERT_TRUE(parseLesson("function step\nterms 1..3 every 10s\n", "", lesson, error)) << error;
    resetHeadless();
    setRecording(true);
    // The two resizes must leave the lesson at 1 term; kNoKey stands for the wait running out and
    // moves it to 2, and Escape then ends it.
    setHeadlessKeys({kWindowResized, 700, 400, kWindowResized, 800, 600, kNoKey, kKeyEscape});
    std::vector<std::pair<int, std::string>> shown;  // the width, and the terms' caption
    setFrameSink([&shown](const Surface& picture, GfxOp) {
        std::string terms;
        for (const GfxCall& call : recordedCalls()) {
            if (call.op == GfxOp::drawText && call.text.rfind("Number of Fourier Terms", 0) == 0) {
                terms = call.text;
            }
        }
        shown.emplace_back(picture.width, terms);
        // Forgetting the calls after each picture keeps a caption from an earlier frame from being
        // taken for this one's.
        clearRecordedCalls();
    });
    runExplorer(ExplorerStart{}, &lesson);
    setFrameSink(nullptr);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], std::make_pair(1024, std::string("Number of Fourier Terms = 1")));
    EXPECT_EQ(shown[1], std::make_pair(700, std::string("Number of Fourier Terms = 1")));
    EXPECT_EQ(shown[2], std::make_pair(800, std::string("Number of Fourier Terms = 1")));
    EXPECT_EQ(shown[3], std::make_pair(800, std::string("Number of Fourier Terms = 2")));
}

TEST(TextSizeKeysTest, CtrlPlusAndMinusSetTheScaleFromOneToSix) {
    std::vector<int> keys{kKeyTextSmaller};
    for (int i = 0; i < 7; ++i) {
        keys.push_back(kKeyTextLarger);
    }
    std::vector<int> scales;
    resetHeadless();
    setHeadlessKeys(keys);
    setFrameSink([&scales](const Surface&, GfxOp) { scales.push_back(textScale()); });
    runExplorer();
    setFrameSink(nullptr);
    // The opening picture and the key for smaller both show 1; seven presses of larger then give 2
    // to 6 and stay at 6 twice. A press at the limit still shows a picture, hence nine entries for
    // eight keys.
    EXPECT_EQ(scales, (std::vector<int>{1, 1, 2, 3, 4, 5, 6, 6, 6}));
    const std::vector<Surface> larger = picturesFrom({kKeyTextLarger});
    EXPECT_TRUE(drewText("Number of Fourier Terms = 1"));
    EXPECT_FALSE(larger.front().pixels == larger.back().pixels);
}

// The curves from the table of harmonics, as the explorer draws them while
// only the terms change, are the dots summed afresh, as the export draws them.
TEST(TabledCurvesTest, AreTheCurvesSummedAfresh) {
    struct Case {
        const char* formula;
        Interval interval;
        SeriesKind kind;
        bool periodic;
        int width;
    };
    Interval pi;
    pi.start = 0.0;
    pi.end = 3.141592653589793;
    pi.inPi = true;
    const Case cases[] = {{"", Interval{}, SeriesKind::full, false, 1024},
                          {"abs(t) - t^2", Interval{}, SeriesKind::full, true, 1600},
                          {"t", pi, SeriesKind::sine, true, 700},
                          {"exp(t)", pi, SeriesKind::cosine, false, 2560}};
    for (const Case& c : cases) {
        ExplorerStart start;
        // An empty formula leaves the start's own function in place.
        if (c.formula[0] != '\0') {
            startWithFormula(start, c.formula);
        }
        start.shown.interval = c.interval;
        start.shown.kind = c.kind;
        start.shown.periodic = c.periodic;
        FunctionLibrary library;
        Shown shown = shownOfStart(start, library);
        resetHeadless();
        openWindow(c.width, c.width * 3 / 4, "test", 0, 0, false, true);
        const PlotFrame window = frameOfSize(c.width, c.width * 3 / 4);
        ShownWork work;
        workOut(shown, library, window, work);
        // The terms rise to 99 and then fall to 40, so the table is tried both while it grows and
        // when it holds more harmonics than are drawn. That is why the check below asks for at
        // least the terms, not exactly as many.
        for (const int terms : {1, 7, 98, 99, 40}) {
            shown.terms = terms;
            // The table kept from the terms before, and extended.
            workOut(shown, library, window, work);
            ASSERT_GE(work.curves.harmonics, terms);
            ShownWork summed = work;
            // Only the table is emptied in the copy, so the drawing has to sum the series itself
            // while everything else worked out stays the same.
            summed.curves = CurveTable{};
            drawShownFrame(window, shown, summed, 0.0);
            // A copy and not a reference, since the next drawing goes to the same surface and a
            // reference would compare the picture with itself.
            const Surface afresh = headlessSurface();
            drawShownFrame(window, shown, work, 0.0);
            EXPECT_TRUE(headlessSurface().pixels == afresh.pixels)
                << c.formula << " at " << terms << " terms, " << c.width << " wide";
        }
    }
}

}  // namespace
