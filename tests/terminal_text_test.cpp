// Text for a terminal: long lines broken at spaces within the columns, an
// option's row under its description, a word wider than the room between
// its characters, and what fits left as it is.
#include "cli/terminal_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalTextTest, LongLinesAreBrokenWithinTheColumns) {
    const struct {
        const char* text;
        int columns;
        const char* wrapped;
    } cases[] = {
        {"short\nlines stay\n", 20, "short\nlines stay\n"},
        {"one two three four five", 10, "one two\nthree four\nfive"},
        {"  --terms N   the terms of the sum shown", 24,
         "  --terms N   the terms\n              of the sum\n              shown"},
        {"  V     curves or coefficients", 20, "  V     curves or\n        coefficients"},
        // Chinese has no spaces: it breaks between characters, two cells each.
        {"傅里叶级数项数", 6, "傅里叶\n级数项\n数"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrappedToColumns(c.text, c.columns), c.wrapped) << c.text;
    }
}

}  // namespace
