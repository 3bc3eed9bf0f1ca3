// --svg FILE or --points FILE: a shape of the user's own for the epicycles,
// for fourier-explore and fourier-export. An SVG file's shapes (svg_file.h),
// or a file of x,y rows (samples.h's parsePoints), one closed curve.
#pragma once

#include <string>
#include <vector>

#include "analysis/closed_curve.h"
#include "cli/command_line.h"

// Whether the command line names a shape: --svg or --points.
bool givesShape(const GivenOptions& given);

// The shape that the command line names, its curves and its caption name
// (the file's name without its folders). False, with "--points FILE: line 3:
// x 'a' is not a number" or the like, where it cannot be read or is not one,
// and where both are given.
bool readShapeArguments(const GivenOptions& given, std::vector<ClosedCurve>& curves,
                        std::string& name, std::string& error, const Words& words = Words{});
