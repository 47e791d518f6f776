// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the book layer: a new puzzle by the whole create path of the book (per level and
// grid size), the ten-run rating, filing into and fetching from big books, and for comparison
// an outside generator's expert puzzles.
//
//   build/bin/book_bench                          all of it
//   build/bin/book_bench --benchmark_filter=Fetch/16
//   build/bin/book_bench --benchmark_filter=BigBook
//
// Creation runs are single iterations repeated 25 times, so the median and the 90th
// percentile are over 25 puzzles.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <vector>

#include "book/generator.h"
#include "book/level_rating.h"
#include "book/puzzle_book.h"

namespace zentha {
namespace {

constexpr int kPuzzlesPerLevel = 25;

double Percentile90(const std::vector<double>& values) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const size_t index = (sorted.size() * 9 + 9) / 10 - 1;  // nearest rank
  return sorted[std::min(index, sorted.size() - 1)];
}

// One new puzzle the way the Create command gets one from a book without puzzles of the level:
// create, check with ten runs until they agree, file it, relabel it.
void BM_Fetch(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zentha_book_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  PuzzleBook book;
  book.InitPuzzleBook(dir);
  Board board(side == 16 ? 4 : 3);
  SilentHost host;
  RandomSource random;  // from the clock: every repetition makes other puzzles
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(book.book_path());
    state.ResumeTiming();
    benchmark::DoNotOptimize(book.FetchPuzzle(level, board, host, random));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Fetch)
    ->ArgsProduct({{9, 16}, {0, 1, 2, 3, 4, 5, 6}})
    ->ArgNames({"size", "level"})
    ->Iterations(1)
    ->Repetitions(kPuzzlesPerLevel)
    ->ComputeStatistics("p90", Percentile90)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

std::vector<std::string> LoadPuzzles(const std::string& file, size_t count) {
  std::ifstream in(std::string(ZENTHA_TEST_DATA) + "/" + file);
  std::vector<std::string> puzzles;
  std::string line;
  while (puzzles.size() < count && std::getline(in, line)) {
    if (line.size() != 81 && line.size() != 256) continue;
    for (char& ch : line) ch = ch == '.' ? '0' : ch;
    puzzles.push_back(line);
  }
  return puzzles;
}

// The ten silent runs the book uses to check a puzzle's level.
void BM_RateTenRuns(benchmark::State& state, const char* file) {
  const auto puzzles = LoadPuzzles(file, 20);
  Board board(puzzles.front().size() == 256 ? 4 : 3);
  SilentHost host;
  RandomSource random(1);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RatePuzzle(board, puzzles[i++ % puzzles.size()], kRateSilent, host, random));
  }
}
BENCHMARK_CAPTURE(BM_RateTenRuns, easy9, "sudoku9-easy.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RateTenRuns, expert9, "sudoku9-expert.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RateTenRuns, diabolical9, "sudoku9-diabolical.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RateTenRuns, clues140_16, "sudoku16-140.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RateTenRuns, clues110_16, "sudoku16-110.txt")->Unit(benchmark::kMillisecond);

// ---- Big books: one section of `puzzles` 9x9 puzzles (100,000 make a book of about 9 MB).

std::filesystem::path BenchFolder() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("zentha_book_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// A book of random stored 9x9 puzzles in [3Easy], written once per size and kept for the run.
const std::string& BigBook(int puzzles) {
  static std::map<int, std::string> books;
  std::string& path = books[puzzles];
  if (!path.empty()) return path;
  path = (BenchFolder() / ("big" + std::to_string(puzzles) + ".sbk")).string();
  std::mt19937 random(puzzles);
  std::ofstream out(path, std::ios::binary);
  out << "[3Easy]\n";
  std::string stored(81, 'x');
  for (int key = 1; key <= puzzles; ++key) {
    for (char& ch : stored) ch = random() % 3 == 0 ? "HIJKLMNOP"[random() % 9] : 'x';
    out << key << '=' << stored << '\n';
  }
  out << "[3Mild]\n1=" << stored << '\n';
  return path;
}

// Filing one new Easy puzzle into a big book: the ten-run rating, the lock, reading the book,
// the count, the check that it is not there yet, the key, and the write of the whole new
// book. The book is put back before every iteration, outside the timing. Memory is measured
// on the whole program by bench/book_scale.
void BM_BigBookAdd(benchmark::State& state) {
  const int puzzles = static_cast<int>(state.range(0));
  const std::string& source = BigBook(puzzles);
  const std::string target = source + ".work";
  PuzzleBook book;
  book.set_book_path(target);
  Board board(3);
  SilentHost host;
  RandomSource random(1);
  int iteration = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
    // A puzzle of the easiest level that is not in the book yet.
    std::string puzzle(SeedSolutions(3)[iteration % 10]);
    for (size_t i = static_cast<size_t>(iteration++ / 10 % 7); i < puzzle.size(); i += 7) {
      puzzle[i] = '0';
    }
    state.ResumeTiming();
    const AddResult added = book.AddToBook(puzzle, true, board, host, random);
    if (added.outcome != AddResult::Outcome::kSaved || added.key != puzzles + 1) {
      state.SkipWithError("the puzzle was not filed as the next key");
    }
  }
  state.counters["book_MB"] = static_cast<double>(std::filesystem::file_size(source)) / 1e6;
  std::filesystem::remove(target);
}
BENCHMARK(BM_BigBookAdd)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Handing out a puzzle from a big book (nothing created).
void BM_BigBookFetch(benchmark::State& state) {
  const int puzzles = static_cast<int>(state.range(0));
  PuzzleBook book;
  book.set_book_path(BigBook(puzzles));
  book.set_auto_create(false);
  Board board(3);
  SilentHost host;
  RandomSource random(2);
  for (auto _ : state) {
    if (book.FetchPuzzle(0, board, host, random).empty()) state.SkipWithError("nothing fetched");
  }
}
BENCHMARK(BM_BigBookFetch)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

double ChildCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The yardstick: `qqwing --generate 20 --difficulty expert`, timed per puzzle in the same run.
// Skipped when the program is not installed.
void BM_QqwingExpert(benchmark::State& state) {
  if (std::system("command -v qqwing >/dev/null 2>&1") != 0) {
    state.SkipWithError("qqwing is not installed");
    return;
  }
  for (auto _ : state) {
    const double before = ChildCpuSeconds();
    const int status =
        std::system("qqwing --generate 20 --difficulty expert --one-line >/dev/null");
    if (status != 0) state.SkipWithError("qqwing failed");
    // Its processor time, per puzzle: comparable with the CPU column of the runs above, also
    // on a busy machine.
    state.SetIterationTime((ChildCpuSeconds() - before) / 20.0);
  }
}
BENCHMARK(BM_QqwingExpert)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zentha

BENCHMARK_MAIN();
