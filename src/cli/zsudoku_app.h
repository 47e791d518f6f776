// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/print_options.h"

namespace zentha::cli {

// Reads zsudoku's command line and runs its command; returns the exit status. print does the
// work of "zsudoku print"; without it there is no print command.
int RunZsudoku(int argc, char** argv, const PrintRunner& print);

}  // namespace zentha::cli
