// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include "cli/print_options.h"

namespace zentha::cli {

// Prints the puzzles the options ask for into the PDF file and lists them on standard output;
// returns the exit status. Draws the pages with Qt, so it runs in zsudoku-print, the program
// that zsudoku print runs in its own place.
int RunPrint(const PrintFlags& flags, const CLI::App& command);

}  // namespace zentha::cli
