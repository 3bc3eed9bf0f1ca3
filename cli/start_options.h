// The command-line options that choose what is shown, shared by
// fourier-explore and fourier-export: each setting's option of the settings'
// table (show/settings.h), and the files that bring a function or a shape,
// --samples, --svg and --points. They are read in the table's order, the view
// and the interval first, so that the function, the samples and h are read on
// the interval wherever it is given, and each is refused where the view does
// not show it. Each reader's error is what the programs print after their name.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "show/start.h"

// The options' rows, for a program's own table.
std::vector<OptionRow> startOptionRows();

// Whether any option of a shape's views is given: a shape's file, or a
// setting that applies to the epicycles alone.
bool givesShapeOption(const GivenOptions& given);

// Reads every start option given into start; false with the first error.
// Without --view the view is the epicycles where a shape's option is given.
// With a shape's file, --terms N counts its circles, as --circles N does.
bool readStartOptions(const GivenOptions& given, ExplorerStart& start, std::string& error);
