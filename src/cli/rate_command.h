// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

namespace zentha::cli {

// Adds "zsudoku rate": the level of each puzzle read, with the rating's S, T and E.
void AddRateCommand(CLI::App& app, int& exit_code);

}  // namespace zentha::cli
