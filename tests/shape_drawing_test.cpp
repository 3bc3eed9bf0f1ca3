// A shape of one's own in the epicycles: drawn stroke by stroke with the
// pointer (its link carrying exactly the shape used), or an SVG file as the
// page's parser read it; Up and Down going round to it; and what is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/explore_arguments.h"
#include "cli/export_arguments.h"
#include "explorer/explorer_texts.h"
#include "save_dir_fixture.h"
#include "shown_pictures.h"
#include "window/keys.h"

namespace {

// Two strokes: a square's three sides, closed by the fourth, and a triangle.
const std::vector<int> kStrokes{
    kPointerPress, 300, 300, kPointerMove,    700, 300, kPointerMove,    700, 600,
    kPointerMove,  300, 600, kPointerRelease, 300, 600, kPointerPress,   450, 400,
    kPointerMove,  550, 400, kPointerMove,    500, 500, kPointerRelease, 500, 500};

// O opens the epicycles and D starts a drawing. The test then follows one drawing through its
// acceptance, its link, the round of shapes and a damaged link.
TEST(ShapeDrawingTest, DrawnStrokesAreTheShapeThatItsLinkCarries) {
    std::vector<int> keys = concat({'o', 'd'}, kStrokes);
    // This run ends before Enter, so its last picture shows the strokes still being drawn. The
    // next run repeats them and accepts them.
    const std::vector<Surface> drawing = picturesFrom(keys);
    EXPECT_TRUE(drewText("draw a closed shape, stroke by stroke: Enter uses it, Escape cancels"));
    expectFixture(drawing.back(), "shape-drawing.png");
    const std::vector<Surface> shown = picturesFrom(concat(keys, {kKeyReturn}));
    EXPECT_TRUE(drewText("shape: your drawing, 2 curves"));
    // A copy, because each later run puts its own state on the headless page and this link is
    // needed again further down.
    const std::string link = headlessPage().shownState;
    // Only the start and the end of the link are fixed here. The drawing's code between them is
    // checked by opening the link and comparing pictures.
    EXPECT_EQ(link.rfind("f=step&n=1&o=drawing:", 0), 0u) << link;
    EXPECT_NE(link.find("&c=20&v=epicycles"), std::string::npos) << link;
    EXPECT_LE(link.size(), 2048u);
    // No keys at all: whatever this run shows comes from the link alone.
    const std::vector<Surface> opened = picturesFrom({}, ExplorerStart{}, link);
    EXPECT_TRUE(opened.back().pixels == shown.back().pixels) << "the link's shape is the one used";
    EXPECT_TRUE(drewText("shape: your drawing, 2 curves"));
    // Up goes round the built-in shapes to it, and Down back.
    picturesFrom(concat(concat(keys, {kKeyReturn}), {kKeyUp}));
    // The drawing comes first in the round, so Up leaves it for the last built-in shape.
    EXPECT_EQ(headlessPage().shownState, "f=step&n=1&o=square&c=20&v=epicycles");
    picturesFrom(concat(concat(keys, {kKeyReturn}), {kKeyUp, kKeyDown}));
    // Coming back must give the very same link, so the drawing has to outlive the time another
    // shape is shown.
    EXPECT_EQ(headlessPage().shownState, link);
    // Cut short, the link is refused with why.
    const std::string cut = link.substr(0, link.find("&c=") - 8);
    picturesFrom({}, ExplorerStart{}, cut);
    EXPECT_EQ(headlessPage().shownError,
              "link: " + cut.substr(cut.find("o=")) +
                  ": the drawn shape's code is cut short: copy the whole link");
}

// A press and a release on one point make a stroke without length, which Enter does not take as a
// shape. A hint is shown instead.
TEST(ShapeDrawingTest, NothingDrawnIsNoShapeAndEscapeKeepsTheOneShown) {
    picturesFrom({'o', 'd', kPointerPress, 400, 400, kPointerRelease, 400, 400, kKeyReturn});
    EXPECT_TRUE(drewText("draw a stroke first: press, move and let go"));
    const std::vector<Surface> kept =
        picturesFrom(concat(concat({'o', 'd'}, kStrokes), {kKeyEscape}));
    // The heart is what O showed before the drawing began, so Escape must leave no trace in the
    // address or, as checked next, in the picture.
    EXPECT_EQ(headlessPage().shownState, "f=step&n=1&o=heart&c=20&v=epicycles");
    EXPECT_TRUE(kept.back().pixels == picturesFrom({'o'}).back().pixels);
    // A code that was never a drawing is told apart from one cut short, which has its own message
    // in the test above.
    picturesFrom({}, ExplorerStart{}, "v=epicycles&o=drawing:AAAA");
    EXPECT_EQ(headlessPage().shownError, "link: o=drawing:AAAA: not a drawn shape's code");
}

// The page's records (analysis/svg_document.h), | for US and ^ for RS.
std::string svgFile(const std::string& name, const std::string& bytes, std::string records) {
    // Lets the records be written readably in this file. It also means that no text in them can
    // hold a | or ^ of its own.
    std::replace(records.begin(), records.end(), '|', '\x1f');
    std::replace(records.begin(), records.end(), '^', '\x1e');
    return name + "\n" + bytes + "\n" + records;
}

TEST(ShapeDrawingTest, ThePagesSvgFileIsTheShapeOrIsRefused) {
    // Lines set by an earlier test must not be left waiting for this one.
    setHeadlessLines({});
    resetHeadless();
    const std::string star = svgFile(
        "star.svg", "120", "<|svg|1^<|polygon|2|points|50,0 61,35 98,35 68,57 79,91 50,70^>^>");
    // Runs the explorer afresh with one file key for each file, so the files are taken in the
    // order given. It returns every picture shown on the way.
    const auto shownWith = [](const std::vector<std::string>& files) {
        resetHeadless();
        setRecording(true);
        setHeadlessLines(files);
        setHeadlessKeys(std::vector<int>(files.size(), kKeySvgFile));
        std::vector<Surface> pictures;
        setFrameSink([&pictures](const Surface& picture, GfxOp) { pictures.push_back(picture); });
        runExplorer(ExplorerStart{});
        // The sink holds a reference to the local list, so it has to go before the function
        // returns. A later picture would otherwise be added to a list that no longer exists.
        setFrameSink(nullptr);
        return pictures;
    };
    const std::vector<Surface> shown = shownWith({star});
    EXPECT_TRUE(drewText("shape: star.svg"));
    // The shape is shown, yet a message is expected as well: a link cannot carry an SVG file's
    // shape, and the user is told so.
    EXPECT_EQ(headlessPage().shownError, shapeNotLinked(Words{}));
    EXPECT_EQ(headlessPage().shownState, "f=step&n=1") << "the address keeps the shape before it";
    // One case for each kind of refusal. 4194305 bytes is one more than 4 * 1024 * 1024, the
    // smallest size that is too large. In M0 0 L1 1e999 the number beyond the limit starts at the
    // ninth character, hence column 9.
    const struct {
        std::string file;
        const char* error;
    } refused[] = {
        {svgFile("bad.svg", "10", "!|error on line 1 at column 2: boom"),
         "bad.svg: not XML: error on line 1 at column 2: boom"},
        {svgFile("big.svg", "4194305", ""), "big.svg: larger than 4 MB"},
        {svgFile("none.svg", "40", "<|svg|1|viewBox|0 0 1 1^>"),
         "none.svg: no closed shape: no path, polygon, polyline, rect, circle or ellipse of any "
         "length"},
        {svgFile("nan.svg", "40", "<|svg|1^<|path|3|d|M0 0 L1 1e999 z^>^>"),
         "nan.svg: line 3, path: d: column 9: a number beyond 1000000000"},
    };
    for (const auto& r : refused) {
        // The star is loaded first in the same run, so a refused file has something to replace,
        // and the last picture shows that it did not.
        const std::vector<Surface> kept = shownWith({star, r.file});
        EXPECT_EQ(headlessPage().shownError, r.error);
        EXPECT_TRUE(kept.back().pixels == shown.back().pixels) << "the star kept: " << r.error;
    }
}

}  // namespace

namespace {

// fourier-export --svg FILE --terms 12 DIR: its frames are the explorer's
// pictures of the same file as its circles turn, at the same moments.
TEST(ShapeDrawingTest, ASvgFilesExportedTurnIsTheExplorers) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "svg-turn";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string svg = (dir / "l.svg").string();
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before either command reads it.
    std::ofstream(svg) << "<svg viewBox=\"0 0 10 10\"><path d=\"M1 1h2v6h4v2h-6z\"/>"
                          "<circle cx=\"7\" cy=\"3\" r=\"2\"/></svg>";
    const std::string out = (dir / "out").string();
    // The list holds bare pointers into svg and out, so both strings must stay alive and unchanged
    // until the arguments are parsed.
    const std::vector<const char*> exported{"fourier-export", "--svg", svg.c_str(),
                                            "--terms",        "12",    out.c_str()};
    ExportRequest request;
    std::string error;
    ASSERT_TRUE(
        parseExportArguments(static_cast<int>(exported.size()), exported.data(), request, error))
        << error;
    ASSERT_TRUE(exportPhasorFrames(request.start, out, error)) << error;
    const std::vector<const char*> explored{"fourier-explore", "--svg", svg.c_str(), "--terms",
                                            "12"};
    ExploreRequest start;
    ASSERT_TRUE(
        parseExploreArguments(static_cast<int>(explored.size()), explored.data(), start, error))
        << error;
    // A turn is 60 frames exported and 100 steps explored: frame 4 is step 5.
    const std::vector<Surface> shown =
        picturesFrom({' ', kNoKey, kNoKey, kNoKey, kNoKey, kNoKey}, start.start);
    for (const auto& [frame, step] : {std::pair{1, 0}, std::pair{4, 5}}) {
        Surface back;
        // The 0 is written into the name, so this works only for frames 1 to 9.
        ASSERT_TRUE(readPalettePng(out + "/frame-0" + std::to_string(frame) + ".png", back, error))
            << error;
        EXPECT_TRUE(back.pixels == shown.at(static_cast<std::size_t>(step) + 1).pixels)
            << "frame " << frame;
    }
    std::filesystem::remove_all(dir);
}

// A shape's views own their files: S, K and W save the shape's picture, its
// circles and a drawing's points.
using ShapeSaveTest = SaveDirTest;

// Gives the line without its line break. A file that cannot be opened gives an empty string, so
// comparing it with a header fails rather than stops the test.
std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

TEST_F(ShapeSaveTest, SKAndWSaveTheShape) {
    ::testing::internal::CaptureStdout();
    // Right adds one circle to the 20 that a shape starts with, hence the 21 in both names.
    picturesFrom({'o', kKeyRight, 's', 'k'});
    const std::vector<Surface> drawn =
        picturesFrom(concat(concat({'o', 'd'}, kStrokes), {kKeyReturn, 'w', 'k'}));
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "fourier-shape-heart-21.png"));
    EXPECT_EQ(firstLine(dir_ / "fourier-shape-heart-21.csv"), "n,re_c_n,im_c_n,radius,phase");
    // The drawing's names carry its digest, found from the table's.
    const std::filesystem::directory_iterator files(dir_);
    // The digest is not known beforehand, so the table is found by what surrounds it. The ending
    // with 20, the number of circles, tells it from the points file, whose name ends with the
    // digest.
    const auto table = std::find_if(begin(files), end(files), [](const auto& entry) {
        const std::string name = entry.path().filename().string();
        return name.rfind("fourier-shape-drawing-", 0) == 0 && name.ends_with("-20.csv");
    });
    // Must stop the test here: the lines below read through the iterator, which points at nothing
    // if no file matched.
    ASSERT_NE(table, end(files));
    // The path column tells which curve a circle belongs to. The heart's table above has none,
    // being a single curve.
    EXPECT_EQ(firstLine(table->path()), "path,n,re_c_n,im_c_n,radius,phase") << "two strokes";
    // The six characters after the prefix. The points file must carry the same ones, so that both
    // files can be seen to belong to one drawing.
    const std::string digest =
        table->path().filename().string().substr(std::string("fourier-shape-drawing-").size(), 6);
    const std::filesystem::path pointsFile = dir_ / ("fourier-shape-drawing-" + digest + ".csv");
    ASSERT_TRUE(std::filesystem::exists(pointsFile));
    EXPECT_EQ(firstLine(pointsFile), "path,x,y");
}

}  // namespace
