#include "cli/rate_command.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "book/level_names.h"
#include "book/level_rating.h"
#include "cli/book_cli_common.h"
#include "cli/checked_output.h"
#include "cli/cli_host.h"
#include "cli/json_line.h"
#include "cli/number_options.h"
#include "cli/puzzle_input.h"
#include "engine/board.h"

namespace zentha::cli {
namespace {

struct RateFlags {
  int runs = 10;
  SeedFlag seed;
  std::vector<std::string> files;
};

int RunRate(const RateFlags& flags) {
  CliHost host;
  RandomSource random = flags.seed.MakeSource();
  Board board;
  const int mode = flags.runs == 1 ? kRateOnce : kRateSilent;
  CheckedOutput output;
  const bool ok = ReadPuzzlesUntil(flags.files, std::cin, std::cerr, [&](const PuzzleLine& line) {
    RatingDetail detail;
    const int level = RatePuzzle(board, line.puzzle, mode, host, random, &detail);
    nlohmann::ordered_json out;
    out["puzzle"] = line.text;
    out["level"] = level;
    out["name"] = LevelNames(level);
    out["S"] = detail.s;
    out["T"] = detail.t;
    out["E"] = detail.e;
    return output.Line(JsonText(out));
  });
  const bool written = output.Finish();
  return ok && written ? 0 : 1;
}

}  // namespace

void AddRateCommand(CLI::App& app, int& exit_code) {
  auto flags = std::make_shared<RateFlags>();
  CLI::App* rate = app.add_subcommand(
      "rate",
      "Rate the level of puzzles and print one JSON object per puzzle.\n"
      "Puzzles are read as by \"zsudoku solve\". Each puzzle is solved without guessing\n"
      "after a random shuffle, ten times (or once with --runs 1); the averaged difficulty\n"
      "score S and method-trace value T give E = S x T / 100, which the thresholds of the\n"
      "grid size turn into a level from 0 (Easy) to 6 (Hardest).\n"
      "Each output line has the keys \"puzzle\", \"level\", \"name\", \"S\", \"T\" and \"E\".");
  rate->add_option("--runs", flags->runs, "Solving runs: 1 or 10 (default 10)")
      ->transform(OneOfNumbers({1, 10}));
  flags->seed.Add(rate);
  rate->add_option("FILE", flags->files, "Puzzle files; standard input when none is given");
  rate->callback([flags, &exit_code]() { exit_code = RunRate(*flags); });
}

}  // namespace zentha::cli
