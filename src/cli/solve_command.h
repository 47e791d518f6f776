// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

namespace zentha::cli {

// Adds "zsudoku solve" to the application; the command sets `exit_code` when it runs.
void AddSolveCommand(CLI::App& app, int& exit_code);

}  // namespace zentha::cli
