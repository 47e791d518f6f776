// SPDX-License-Identifier: GPL-3.0-or-later
// Solving speed with the full procedure and guessing on, per puzzle file.
// Run: build/bin/solve_bench   (items_per_second = puzzles per second)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/solver.h"

namespace {

// Times SolvePuzzle on puzzle files and on two built-in 16x16 grids, with or without recording the
// procedure. Register only names the benchmarks; the library calls them from main afterwards, so a
// puzzle file is read when its benchmark runs, ahead of the timed loop. A file that cannot be
// opened, or that has no line of 81 or 256 characters, gives an empty list, which SolvePuzzles
// reports as an error before it touches the first puzzle.
std::vector<std::string> LoadPuzzles(const std::string& name) {
  std::ifstream in(std::string(ZENTHA_TEST_DATA) + "/" + name);
  std::vector<std::string> puzzles;
  std::string line;
  while (std::getline(in, line)) {
    std::replace(line.begin(), line.end(), '.', '0');
    if (line.size() == 81 || line.size() == 256) puzzles.push_back(line);
  }
  return puzzles;
}

void SolvePuzzles(benchmark::State& state, const std::vector<std::string>& puzzles,
                  bool procedure) {
  if (puzzles.empty()) {
    state.SkipWithError("no puzzles");
    return;
  }
  // The first puzzle sets the board size for the whole list, so a list must keep to one size: 256
  // characters give a 16x16 board, 81 a 9x9 one.
  zentha::Board board(puzzles.front().size() == 256 ? 4 : 3);
  board.record().set_record_steps(procedure);
  zentha::SilentHost host;
  const zentha::SolveOptions options{true, true};
  size_t next = 0;
  for (auto _ : state) {
    // The index wraps around: with 3 puzzles, iterations 0 to 3 take puzzles 0, 1, 2 and 0.
    // Loading is timed too, as each solve needs a freshly filled board.
    const std::string& puzzle = puzzles[next++ % puzzles.size()];
    board.LoadPuzzle(puzzle);
    benchmark::DoNotOptimize(zentha::SolvePuzzle(board, options, host));
    // The procedure's text is written when it is read.
    if (procedure) benchmark::DoNotOptimize(board.record().solve_log().size());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void SolveFile(benchmark::State& state, const std::string& name, bool procedure) {
  SolvePuzzles(state, LoadPuzzles(name), procedure);
}

void Register() {
  for (const char* name :
       {"sudoku9-simple.txt", "sudoku9-easy.txt", "sudoku9-intermediate.txt", "sudoku9-expert.txt",
        "sudoku9-diabolical.txt", "sudoku16-140.txt", "sudoku16-110.txt"}) {
    // Copying the pointer is enough here, because it points to a string literal that outlives
    // Register.
    benchmark::RegisterBenchmark((std::string("Solve/") + name).c_str(), [name](
                                                                             benchmark::State& s) {
      SolveFile(s, name, true);
    })->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("SolveNoProcedure/sudoku9-expert.txt", [](benchmark::State& s) {
    SolveFile(s, "sudoku9-expert.txt", false);
  })->Unit(benchmark::kMicrosecond);
  // 16x16 grids where the methods get nowhere and guessing runs them again and again: an
  // empty grid, and one whose first row holds the digit 1 twice.
  const std::string empty16(256, '0');
  std::string contradictory16 = empty16;
  contradictory16[0] = contradictory16[15] = '1';
  // The string is captured by value because the benchmark runs after Register has returned and its
  // locals are gone.
  benchmark::RegisterBenchmark("SolveNoProcedure/empty16", [empty16](benchmark::State& s) {
    SolvePuzzles(s, {empty16}, false);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SolveNoProcedure/contradictory16", [contradictory16](
                                                                       benchmark::State& s) {
    SolvePuzzles(s, {contradictory16}, false);
  })->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
