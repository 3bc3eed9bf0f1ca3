// Text from a user in the programs' messages: its control bytes written out,
// so that a message never steers the terminal, and a formula's mark still
// under the character it names.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "analysis/interval.h"
#include "analysis/samples.h"
#include "cli/function_argument.h"
#include "starts/printable.h"
#include "starts/samples_file.h"

namespace {

TEST(PrintableTest, ControlBytesAreWrittenOut) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"abs(t)", "abs(t)"},
        {"\x01", "\\x01"},
        {"a\x1b[2Jb", "a\\x1b[2Jb"},
        {"tab\there", "tab\\x09here"},
        {"\x7f", "\\x7f"},
        {"line\nbreak", "line\nbreak"},                    // a message's own line breaks stay
        {"caf\xc3\xa9 \xcf\x80", "caf\xc3\xa9 \xcf\x80"},  // UTF-8 is text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printable(c.text), c.shown) << c.shown;
    }
}

TEST(PrintableTest, AFormulasMarkStandsUnderTheCharacterAsShown) {
    std::string error;
    ASSERT_FALSE(checkFunctionArgument("sin(\x01t", Interval{}, error));
    EXPECT_EQ(error,
              "--function: column 5: unexpected a control character\n"
              "sin(\\x01t\n"
              "    ^");
    ASSERT_FALSE(checkFunctionArgument("t + \x02", Interval{}, error));
    EXPECT_EQ(error.substr(error.find('\n')), "\nt + \\x02\n    ^");
}

TEST(PrintableTest, ASamplesFilesMessageShowsItsBytes) {
    const std::string path = ::testing::TempDir() + "/control.csv";
    std::ofstream(path) << "t,f\n-1,0\n0,a\x1b"
                           "b\n1,1\n";
    Samples samples;
    std::string error;
    ASSERT_FALSE(readSamplesArgument(path, Interval{}, samples, error));
    EXPECT_NE(printable(error).find("f 'a\\x1bb' is not a number"), std::string::npos)
        << printable(error);
}

}  // namespace
