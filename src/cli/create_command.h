// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

namespace zentha::cli {

// Adds "zsudoku create": new puzzles of a level, made as the book makes them.
void AddCreateCommand(CLI::App& app, int& exit_code);

}  // namespace zentha::cli
