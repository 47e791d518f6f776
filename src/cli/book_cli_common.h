#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <memory>
#include <string>

#include "book/random_source.h"

namespace zentha::cli {

// The --seed option shared by every command that draws random numbers: without it the run is
// seeded from the clock.
struct SeedFlag {
  std::uint64_t seed = 0;
  bool given = false;
  void Add(CLI::App* command);
  RandomSource MakeSource() const { return given ? RandomSource(seed) : RandomSource(); }
};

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
// from the starter book on first use; a problem with that is told on standard error).
std::string BookPathOrDefault(const std::string& given,
                              const std::string& program_folder = ProgramFolder());

}  // namespace zentha::cli
