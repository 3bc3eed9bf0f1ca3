// fourier-export --svg: a square's circles and errors as its tables print
// them, a shape of two curves with its path column, and the command lines
// that --svg refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/export_arguments.h"
#include "show/shape_tables.h"
#include "starts/svg_file.h"
#include "svg_curves.h"

namespace {

// Reads the tables of a shape back into numbers and checks them against what geometry says of that
// shape, then runs a list of command lines through parseExportArguments. Shapes come from SVG text
// by way of curvesOf, and the tables come back as text, which is why each test checks a heading as
// a string and the cells as doubles. The first line is dropped unread here, so a table without its
// heading would lose a row of data, and std::stod throws on a cell that does not begin with a
// number. The command line test needs real files, so it writes them first and removes them only
// after its last case.
std::vector<std::vector<double>> rowsOf(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);  // the heading
    std::vector<std::vector<double>> rows;
    while (std::getline(lines, line)) {
        std::vector<double> row;
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) {
            row.push_back(std::stod(cell));
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(ShapeTablesTest, ASquaresCirclesAreThoseOfOneFrequencyModFourFallingAsTheSquare) {
    // The square is centred on the origin, so its constant coefficient is zero. A quarter turn
    // maps it onto itself a quarter of a period along, which leaves only the frequencies of one
    // remainder modulo 4.
    const std::vector<ClosedCurve> square =
        curvesOf("<svg><rect x=\"-1\" y=\"-1\" width=\"2\" height=\"2\"/></svg>");
    const std::string table = shapeCoefficientsTable(square, 6);
    EXPECT_EQ(table.substr(0, table.find('\n')), "n,re_c_n,im_c_n,radius,phase");
    const std::vector<std::vector<double>> rows = rowsOf(table);
    ASSERT_EQ(rows.size(), 7u) << "the centre and 6 circles";
    EXPECT_EQ(rows[0][0], 0);
    EXPECT_LT(rows[0][3], 1e-12) << "centred";
    // Traced clockwise once y is up: its circles are n = -1, 3, -5, 7, -9, 11.
    const double first = rows[1][3];
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto n = static_cast<int>(rows[i][0]);
        // In C++ the remainder takes the sign of the dividend, so 4 is added and the remainder
        // taken again: n = -2 gives -1, then 3. For n = -5 and n = 3 the result is 0, for n = 1 it
        // is 2.
        EXPECT_EQ(((n + 1) % 4 + 4) % 4, 0) << n;
        // Row 1 has n = -1, so its radius is the unit for the others: at n = 3 the radius should
        // be first / 9, and times 9 over first that is 1.
        EXPECT_NEAR(rows[i][3] * n * n / first, 1.0, 1e-3) << n;
        EXPECT_NEAR(std::hypot(rows[i][1], rows[i][2]), rows[i][3], 1e-15);
    }
    // Three circles give four rows, as the row with the centre alone comes first. The comparison
    // below is strict, so each circle added has to lower the error.
    const std::vector<std::vector<double>> errors = rowsOf(shapeConvergenceTable(square, 3));
    ASSERT_EQ(errors.size(), 4u);
    for (std::size_t i = 1; i < errors.size(); ++i) {
        EXPECT_LT(errors[i][1], errors[i - 1][1]);
    }
    // By frequency, the rows are n = 0, 1, -1, 2, -2, the square's zeros among them.
    const std::vector<std::vector<double>> byFrequency =
        rowsOf(shapeCoefficientsTable(square, 4, CircleOrder::frequency));
    ASSERT_EQ(byFrequency.size(), 5u);
    for (std::size_t i = 0; i < byFrequency.size(); ++i) {
        EXPECT_EQ(byFrequency[i][0], (std::vector<double>{0, 1, -1, 2, -2})[i]);
    }
    EXPECT_LT(byFrequency[1][3], 1e-12) << "n = 1 is not one of the square's";
}

TEST(ShapeTablesTest, SeveralCurvesAreCountedInAPathColumn) {
    // One path element holds two subpaths, a square of side 2 and a triangle starting at (5, 0),
    // and each closed subpath counts as a curve of its own.
    const std::vector<ClosedCurve> two =
        curvesOf("<svg><path d=\"M0 0h2v2h-2z M5 0h1v1z\"/></svg>");
    const std::string table = shapeCoefficientsTable(two, 2);
    EXPECT_EQ(table.substr(0, table.find('\n')), "path,n,re_c_n,im_c_n,radius,phase");
    const std::vector<std::vector<double>> rows = rowsOf(table);
    // Two curves, each with its centre and 2 circles, make 6 rows. The path column counts from 1,
    // so the first row says 1 and the last says 2.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0][0], 1);
    EXPECT_EQ(rows[5][0], 2);
    // The prefix compared is 22 characters long, and the columns after it are left open.
    EXPECT_EQ(shapeConvergenceTable(two, 1).substr(0, 22), "path,circles,l2_error,");
}

TEST(ShapeTablesTest, TheCommandLinesOfAShape) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fourier-shape";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before the parser opens it.
    std::ofstream(dir / "a.svg") << "<svg><circle r=\"1\"/></svg>";
    // The samples' dialect: a header, a comment, ; and decimal commas.
    std::ofstream(dir / "p.csv") << "x;y\n0;0 # start\n1,5;0\n1,5;1\n";
    // The second line has a letter for y, which the refusal below must name by line and column.
    std::ofstream(dir / "bad.csv") << "0,0\n1,a\n";
    std::ofstream(dir / "one.csv") << "1,1\n1,1\n";
    // The cases keep bare pointers into these strings, so the strings must outlive the table and
    // stay unchanged.
    const std::string svg = (dir / "a.svg").string();
    const std::string points = (dir / "p.csv").string();
    const std::string bad = (dir / "bad.csv").string();
    const std::string one = (dir / "one.csv").string();
    const std::string out = (dir / "out").string();
    const char* s = svg.c_str();
    // In the refused cases mode and terms are fillers that are not compared; in the accepted ones
    // error is not.
    const struct {
        std::vector<const char*> args;
        bool ok;
        ExportMode mode;
        int terms;
        std::string error;
    } cases[] = {
        {{"--svg", s, "--coefficients"}, true, ExportMode::shapeCoefficients, 15, ""},
        {{"--svg", s, "--convergence"}, true, ExportMode::shapeConvergence, 99, ""},
        {{"--svg", s, "--convergence", "--terms", "7"}, true, ExportMode::shapeConvergence, 7, ""},
        {{"--points", points.c_str(), "--coefficients"},
         true,
         ExportMode::shapeCoefficients,
         15,
         ""},
        {{"--svg", s, "--terms", "50", out.c_str()}, true, ExportMode::phasorFrames, 50, ""},
        // A shape starts at the explorer's count.
        {{"--points", points.c_str(), "--view", "circle-errors", out.c_str()},
         true,
         ExportMode::explorerFrames,
         20,
         ""},
        {{"--svg", s, "--circles", "1000", out.c_str()}, true, ExportMode::phasorFrames, 1000, ""},
        {{"--svg", s, "--coefficients", "--terms", "1000"},
         true,
         ExportMode::shapeCoefficients,
         1000,
         ""},
        {{"--svg", s, "--coefficients", "--order", "frequency"},
         true,
         ExportMode::shapeCoefficients,
         15,
         ""},
        {{"--svg", s, "--order", "size", out.c_str()},
         false,
         ExportMode::demo,
         0,
         "--order size: not radius or frequency"},
        {{"--svg", s, "--sum"}, false, ExportMode::demo, 0, "--sum is not for a shape"},
        {{"--svg", s, "--view", "curves", out.c_str()},
         false,
         ExportMode::demo,
         0,
         "--view curves: a shape is drawn in the epicycles or circle-errors view"},
        {{"--svg", s, "--points", points.c_str(), "--coefficients"},
         false,
         ExportMode::demo,
         0,
         "--svg and --points each name the shape: give one"},
        {{"--svg", s, "--coefficients", "--light"},
         false,
         ExportMode::demo,
         0,
         "--light is for frames, not for --coefficients"},
        {{"--svg", s, "--coefficients", "--target", "step"},
         false,
         ExportMode::demo,
         0,
         "--target is for the curves, coefficients, convergence or phasors view, not for the "
         "epicycles"},
        {{"--svg", s, "--target", "step", out.c_str()},
         false,
         ExportMode::demo,
         0,
         "--target is for the curves, coefficients, convergence or phasors view, not for the "
         "epicycles"},
        {{"--svg", s, "--coefficients", "dir"},
         false,
         ExportMode::demo,
         0,
         "--coefficients prints to standard output and takes no DIR"},
        {{"--svg", "/nonexistent/a.svg", "--coefficients"},
         false,
         ExportMode::demo,
         0,
         "--svg /nonexistent/a.svg: there is no such file"},
        {{"--points", bad.c_str(), "--coefficients"},
         false,
         ExportMode::demo,
         0,
         "--points " + bad + ": line 2: y 'a' is not a number"},
        {{"--points", one.c_str(), "--coefficients"},
         false,
         ExportMode::demo,
         0,
         "--points " + one + ": the points are all one: a path of zero length"},
    };
    for (const auto& c : cases) {
        // The parser gets the program name in front, as main would pass it.
        std::vector<const char*> argv{"fourier-export"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // A new request for each case keeps the settings of one command line out of the next.
        ExportRequest request;
        std::string error;
        EXPECT_EQ(parseExportArguments(static_cast<int>(argv.size()), argv.data(), request, error),
                  c.ok)
            << error;
        if (!c.ok) {
            EXPECT_EQ(error, c.error);
            continue;
        }
        EXPECT_EQ(request.mode, c.mode);
        EXPECT_EQ(shownCount(request.start.shown), c.terms);
        // The order is expected to be by frequency just where that word ends the command line, so
        // a new case must keep it last. The std::string makes this compare characters, not
        // pointers.
        EXPECT_EQ(request.start.shown.byFrequency, c.args.back() == std::string("frequency"));
        EXPECT_EQ(request.start.shape.size(), 1u);
        if (c.args[0] == std::string("--points")) {
            const std::vector<Complex> expected{{0, 0}, {1.5, 0}, {1.5, 1}};
            EXPECT_EQ(request.start.shape[0].points, expected);
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
