// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_host.h"
#include "engine/board.h"

namespace zentha::cli {

// The processors this program may run on (its CPU affinity), at least 1.
int AvailableCores();

// Adds --jobs N to a command: the number of threads to work on, 1 to 1024, by default
// AvailableCores().
void AddJobsOption(CLI::App* command, int& jobs);

// What one thread works with: its own board, and a host that holds the thread's messages
// until they can be written in puzzle order.
struct ThreadBoard {
  explicit ThreadBoard(int grid_size = 3) : board(grid_size) { host.Hold(); }
  Board board;
  CliHost host;
};

}  // namespace zentha::cli
