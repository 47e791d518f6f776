// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zentha::cli {

// The program that does the work of "zsudoku print".
inline constexpr std::string_view kPrintProgramName = "zsudoku-print";

// Runs the print program in place of this process with zsudoku's command line, so that its
// output and exit status are zsudoku's. The program is looked for only where zsudoku's own
// files are (see HelperProgram). Returns 1 when it could not be started, after saying why.
int RunPrintProgram(int argc, char** argv);

}  // namespace zentha::cli
