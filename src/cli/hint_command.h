// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

namespace zentha::cli {

// Adds "zsudoku hint": the next step of each puzzle read, as the window's Hint gives it.
void AddHintCommand(CLI::App& app, int& exit_code);

}  // namespace zentha::cli
