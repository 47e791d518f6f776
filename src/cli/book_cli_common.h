// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "book/random_source.h"

namespace zentha::cli {

// The --seed option shared by every command that draws random numbers: without it the run is
// seeded from the clock.
struct SeedFlag {
  std::uint64_t seed = 0;
  bool given = false;
  void Add(CLI::App* command);
  // The run's seed: the one given, or else one taken from the clock.
  std::uint64_t RunSeed() const { return given ? seed : RandomSource().seed(); }
  // One source for the whole run.
  RandomSource MakeSource() const { return RandomSource(RunSeed()); }
};

// The seed of puzzle `index` (0, 1, ...) of a run that works on puzzles one by one: the run's
// seed XOR the splitmix64 finaliser of the index. Each puzzle has a random stream of its own,
// so what a puzzle gets does not depend on the thread that makes it; the finaliser of 0 is 0,
// so the first puzzle is the one a run of a single puzzle gives.
std::uint64_t PuzzleSeed(std::uint64_t run_seed, std::uint64_t index);

// A level given as its index 0..6 or its name ("Easy" .. "Hardest", any case); -1 otherwise.
int ParseLevel(const std::string& text);
// CLI11 check for a --level value.
std::string CheckLevel(const std::string& text);

// The grid size (block side) of a --size value: 9 gives 3, 16 gives 4.
inline int GridSizeOfSide(int side) { return side == 16 ? 4 : 3; }

// The folder of the running program.
std::string ProgramFolder();

// The book a command uses: `given` when it is not empty, else the book of the programs in
// program_folder (beside them, or in the user's data folder for an installed program, made
// from the starter book when it is not there). nullopt when that book cannot be used; the
// reason was told on standard error.
std::optional<std::string> BookPathOrDefault(const std::string& given,
                                             const std::string& program_folder = ProgramFolder());

// True when the command line gives --book an empty path ("--book ''", "--book="): a usage
// error, where it would otherwise read as the program's own book. Arguments after "--" are
// not options.
bool EmptyBookPathGiven(int argc, const char* const* argv);

}  // namespace zentha::cli
