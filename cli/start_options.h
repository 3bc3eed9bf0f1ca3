// The command-line options that choose what is shown, shared by
// fourier-explore and fourier-export: a row each, with its reader into a
// start (show/start.h). They are read in the table's order: the interval
// first, so that the function, the samples and h are read on it wherever it
// is given. Each reader's error is what the programs print after their name.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "show/start.h"

struct StartOption {
    OptionRow option;
    bool (*read)(const std::string& value, ExplorerStart& start, std::string& error);
};

const std::vector<StartOption>& startOptions();

// The rows of the start options named, for a program's own table.
std::vector<OptionRow> startOptionRows(const std::vector<const char*>& names);

// Reads every start option given into start; false with the first error.
bool readStartOptions(const GivenOptions& given, ExplorerStart& start, std::string& error);
