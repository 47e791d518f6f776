#pragma once

#include <CLI/CLI.hpp>

namespace zentha::cli {

// The processors this program may run on (its CPU affinity), at least 1.
int AvailableCores();

// Adds --jobs N to a command: the number of threads to work on, 1 to 1024, by default
// AvailableCores().
void AddJobsOption(CLI::App* command, int& jobs);

}  // namespace zentha::cli
