// SVG files as curves: the XML read with its namespaces, groups' transforms
// and what is only defined passed over; no external entity is read; and the
// files that are refused, with why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/curve_sampling.h"
#include "starts/svg_file.h"
#include "svg_curves.h"

namespace {

// Short SVG texts go in, and the curves that come out, or the exact words of the refusal, are
// compared with what is expected. The reader is entered in three ways: text through readSvgText,
// records through walkOfRecords and then curvesOfWalk, and files on disk through readSvgFile. The
// curves from records are held against those from the same text, so the two ways must stay in
// step. kHead opens the svg element without closing it, so a case adds its body and the end tag;
// its 62 characters count in the columns of the expected errors.
const std::string kHead = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">";

TEST(SvgFileTest, TheDrawnShapesWithTheirGroupsTransforms) {
    const std::vector<ClosedCurve> curves =
        curvesOf(kHead +
                 "<defs><path d=\"M0 0h50v50z\"/></defs>"
                 "<g transform=\"translate(10 0)\"><g transform=\"scale(2)\">"
                 "<polygon points=\"0,0 1,0 1,1\"/></g></g>"
                 "<rect width=\"3\" height=\"1\"/></svg>");
    // The curves are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(curves.size(), 2u) << "the defs' path is not drawn";
    EXPECT_EQ(curves[0].points.size(), 3u);
    // The inner transform goes first: (1,1) is scaled to (2,2), then moved to (12,2). SVG's y runs
    // down and the curves' runs up, which makes it 12 - 2i.
    EXPECT_LT(std::abs(curves[0].points[2] - Complex(12, -2)), 1e-12);
    EXPECT_NEAR(curveLength(curves[1]), 8.0, 1e-12);
    // A prefixed namespace names the same elements.
    EXPECT_EQ(curvesOf("<s:svg xmlns:s=\"http://www.w3.org/2000/svg\"><s:circle r=\"1\"/></s:svg>")
                  .size(),
              1u);
}

TEST(SvgFileTest, WhatIsRefusedAndWhy) {
    // Lines and columns count from 1. In the second case the head takes 62 characters and the path
    // tag 20, so the end tag starts at column 83 and its name, where the mismatch is reported, at
    // 85. For a path's d the column is counted within the attribute: "M0 0 L1" has 7 characters,
    // and the missing number is reported at 8, just past its end.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"not xml at all", "not XML: line 1, column 1: syntax error"},
        {kHead + "<path d=\"M0 0h1v1z\"></svg>", "not XML: line 1, column 85: mismatched tag"},
        {kHead + "</svg>",
         "no closed shape: no path, polygon, polyline, rect, circle or ellipse of any length"},
        {kHead + "<path d=\"M1 1 L1 1\"/></svg>",
         "no closed shape: no path, polygon, polyline, rect, circle or ellipse of any length"},
        {kHead + "\n<path d=\"M0 0 L1\"/></svg>", "line 2, path: d: column 8: a number expected"},
        {"<!DOCTYPE svg [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + kHead +
             "<text>&x;</text></svg>",
         "not XML: line 1, column 125: error in processing external entity reference"},
        {kHead + "<rect width=\"1\" height=\"1\"/>\n<text>Hi</text></svg>",
         "line 2, text: convert the text to a path"},
        {kHead + "<g id=\"g\"><use href=\"#g\"/></g></svg>",
         "line 1, use: href=\"#g\" uses itself"},
    };
    for (const auto& c : cases) {
        std::vector<ClosedCurve> curves;
        std::string error;
        EXPECT_FALSE(readSvgText(c.text, curves, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

std::string separated(std::string text) {
    // Every | and ^ is replaced, so neither can stand for itself in a text passed through here.
    std::replace(text.begin(), text.end(), '|', '\x1f');
    std::replace(text.begin(), text.end(), '^', '\x1e');
    return text;
}

// The page's reader hands its walk as records; read back, they give what
// expat's reading of the same text gives, bit for bit.
// What a browser would hide is not drawn, and what a use draws is, at its
// place: each case's shapes, by the left edge of each.
TEST(SvgFileTest, HiddenElementsAreLeftOutAndUsedOnesDrawn) {
    // Left open at the end, so that a case can add attributes before at() closes the element. The
    // % gives way to x, which is also the left edge, as the width is counted from there.
    const std::string square = "<rect x=\"%\" width=\"1\" height=\"1\"";
    const auto at = [&square](int x, const std::string& more) {
        std::string element = square;
        element.replace(element.find('%'), 1, std::to_string(x));
        return element + more + "/>";
    };
    // The bodies are put between kHead and the end tag, and lefts follows the order of drawing. A
    // use of an unknown id draws nothing and is no error. In the symbol's case the rect starts at
    // the viewBox's own corner, so scaling it to the use's size leaves its left edge at the use's
    // x, 1 and 20. Text that is hidden or only defined does not cause the refusal that drawn text
    // does.
    const struct {
        std::string body;
        std::vector<double> lefts;
    } cases[] = {
        {at(0, " display=\"none\"") + at(2, ""), {2}},
        {at(0, " style=\"fill: red; display : none\"") + at(2, ""), {2}},
        {"<style>/* hidden */ .h, #gone { display: none } rect.v { visibility: visible }</style>" +
             at(0, " class=\"a h\"") + at(1, " id=\"gone\"") + at(2, ""),
         {2}},
        // A style attribute outweighs a rule, and a rule an attribute.
        {"<style>.s { display: none }</style>" + at(0, " class=\"s\" style=\"display: inline\"") +
             at(1, " class=\"s\" display=\"inline\""),
         {0}},
        // A hidden layer hides all it holds; visibility is inherited and can be undone.
        {"<g style=\"display:none\">" + at(0, "") + "</g><g visibility=\"hidden\">" + at(1, "") +
             at(2, " visibility=\"visible\"") + "</g>",
         {2}},
        {"<defs>" + at(0, " id=\"r\"") + "</defs><use href=\"#r\" x=\"5\"/>" +
             "<use xlink:href=\"#r\" transform=\"translate(10)\" "
             "xmlns:xlink=\"http://www.w3.org/1999/xlink\"/><use href=\"#nothing\"/>",
         {5, 10}},
        // A file of uses of a symbol, sized by the use.
        {"<symbol id=\"s\" viewBox=\"0 0 1 1\">" + at(0, "") +
             "</symbol><use href=\"#s\" x=\"1\" width=\"4\" height=\"4\"/>"
             "<use href=\"#s\" x=\"20\"/>",
         {1, 20}},
        {"<text display=\"none\">hidden</text><defs><text>defined</text></defs>" + at(3, ""), {3}},
    };
    for (const auto& c : cases) {
        const std::vector<ClosedCurve> curves = curvesOf(kHead + c.body + "</svg>");
        std::vector<double> lefts;
        for (const ClosedCurve& curve : curves) {
            const std::vector<Complex> outline = curveOutline(curve);
            lefts.push_back(
                std::min_element(outline.begin(), outline.end(), [](Complex a, Complex b) {
                    return a.real() < b.real();
                })->real());
        }
        // Compared without a tolerance: the places are small whole numbers, which a double holds
        // exactly.
        EXPECT_EQ(lefts, c.lefts) << c.body;
    }
}

TEST(SvgFileTest, ThePagesRecordsReadAsTheFile) {
    // Four curves are drawn: the ellipse, the used circle, and two from the path, whose d holds
    // two closed parts. The rect is hidden by its class, and the circle in defs counts only
    // through its use.
    const std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" width=\"30\">\n"
        "<style>.off { display: none }</style>"
        "<defs><circle id=\"c\" r=\"4\"/></defs><g transform=\"rotate(30)\">\n"
        "<ellipse rx=\"2\" ry=\"1\"/><rect class=\"off\" width=\"1\" height=\"1\"/></g>"
        "<use href=\"#c\" x=\"3\"/><path d=\"M0 0h5v5zm6 0h1v1z\"/></svg>";
    // | for US and ^ for RS, to be read.
    const std::string records = separated(
        "<|svg|1|viewBox|0 0 10 10|width|30^<|style|2^=|.off { display: none }^>^"
        "<|defs|2^<|circle|2|id|c|r|4^>^>^"
        "<|g|2|transform|rotate(30)^<|ellipse|3|rx|2|ry|1^>^<|rect|3|class|off|width|1|height|1^>^>"
        "^"
        "<|use|3|href|#c|x|3^>^<|path|3|d|M0 0h5v5zm6 0h1v1z^>^>");
    const std::vector<ClosedCurve> expected = curvesOf(text);
    SvgWalk walk;
    std::string error;
    ASSERT_TRUE(walkOfRecords(records, walk, error)) << error;
    std::vector<ClosedCurve> curves;
    ASSERT_TRUE(curvesOfWalk(walk, curves, error)) << error;
    ASSERT_EQ(curves.size(), 4u);
    ASSERT_EQ(expected.size(), 4u);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Exact equality, not nearness: both ways have to do the same arithmetic in the same
        // order.
        EXPECT_EQ(curves[i].points, expected[i].points) << "curve " << i;
    }
    const std::string notOne = "not XML: the page's reader gave a record that is not one";
    // A ! record carries the page's own parse error, which is passed on after "not XML: ". The
    // others break the form: no kind of record, an attribute without its value, and an end with
    // nothing open. The first message is made a std::string so that all the pairs have one type,
    // as the braced list needs.
    for (const auto& [bad, message] :
         {std::pair{"!|error on line 2 at column 3: boom",
                    std::string("not XML: error on line 2 at column 3: boom")},
          std::pair{"svg", notOne}, std::pair{"<|svg|1|viewBox", notOne}, std::pair{">", notOne}}) {
        EXPECT_FALSE(walkOfRecords(separated(bad), walk, error)) << bad;
        EXPECT_EQ(error, message);
    }
}

TEST(SvgFileTest, AFileIsReadWholeWithinItsLimit) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fourier-svg-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path star = dir / "star.svg";
    // The unnamed stream is closed at the end of the statement, so the whole text is on disk
    // before it is read.
    std::ofstream(star) << kHead
                        << "<polygon points=\"50,0 61,35 98,35 68,57 79,91 50,70\"/></svg>";
    std::vector<ClosedCurve> curves;
    std::string error;
    EXPECT_TRUE(readSvgFile(star.string(), curves, error)) << error;
    EXPECT_EQ(curves.size(), 1u);
    // A byte-order mark first, as Windows editors save it, is passed over.
    const std::filesystem::path marked = dir / "marked.svg";
    std::ofstream(marked) << "\xEF\xBB\xBF" << kHead
                          << "<polygon points=\"50,0 61,35 98,35 68,57 79,91 50,70\"/></svg>";
    // A vector of its own, so that the star read before cannot make up the count.
    std::vector<ClosedCurve> markedCurves;
    EXPECT_TRUE(readSvgFile(marked.string(), markedCurves, error)) << error;
    EXPECT_EQ(markedCurves.size(), 1u);
    const std::filesystem::path large = dir / "large.svg";
    // One byte over the limit. Blanks are no SVG either, so the expected message also shows that
    // the size is judged before the content.
    std::ofstream(large) << std::string(kLargestSvgFile + 1, ' ');
    EXPECT_FALSE(readSvgFile(large.string(), curves, error));
    EXPECT_EQ(error, large.string() + ": larger than 4 MB");
    EXPECT_FALSE(readSvgFile((dir / "none.svg").string(), curves, error));
    EXPECT_EQ(error, (dir / "none.svg").string() + ": there is no such file");
    const std::filesystem::path packed = dir / "packed.svgz";
    // The first two bytes mark gzip and the third its deflate method. The zeros come from a
    // std::string because a literal would end at the first of them.
    std::ofstream(packed) << "\x1f\x8b\x08" << std::string(20, '\0');
    EXPECT_FALSE(readSvgFile(packed.string(), curves, error));
    EXPECT_EQ(error, packed.string() + ": it is compressed SVG (.svgz): save it as plain SVG");
    // The checks above are all EXPECT, which lets the test go on after a failure, so the directory
    // is still removed.
    std::filesystem::remove_all(dir);
}

}  // namespace
