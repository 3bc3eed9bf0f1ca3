// The command line's --function EXPR, shared by fourier-explore and
// fourier-export.
#pragma once

#include <string>

// True when text compiles as a target on the explorer's interval and panel
// widths. Otherwise error is what the programs print after their name:
// "--function: column C: message", then the expression, then a line with a ^
// under the column (no such lines for an error without a column).
bool checkFunctionArgument(const std::string& text, std::string& error);
