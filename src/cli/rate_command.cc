// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/rate_command.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "book/level_names.h"
#include "book/level_rating.h"
#include "cli/book_cli_common.h"
#include "cli/checked_output.h"
#include "cli/cli_host.h"
#include "cli/jobs_option.h"
#include "cli/json_line.h"
#include "cli/number_options.h"
#include "cli/ordered_work.h"
#include "cli/output_format.h"
#include "cli/progress_line.h"
#include "cli/puzzle_input.h"
#include "engine/board.h"

namespace zentha::cli {
namespace {

// Rates the puzzles read and prints a line for each. AddRateCommand binds the options to a shared
// RateFlags, and its callback starts RunRate once they are parsed. There ReadPuzzlesUntil feeds an
// OrderedWork: its first function rates a puzzle on its worker's own board and formats the result
// with RatingText, its second prints the messages and the line and steps the progress line. The
// work must be finished before the progress line is cleared and the output closed, since results
// may still be printed until then.
struct RateFlags {
  int runs = 10;
  SeedFlag seed;
  OutputFormat format = OutputFormat::kJson;
  int jobs = 1;
  std::vector<std::string> files;
};

// What is printed for a rated puzzle, without a line end.
std::string RatingText(OutputFormat format, const PuzzleLine& line, int level,
                       const RatingDetail& detail) {
  switch (format) {
    case OutputFormat::kLine:
      return line.puzzle + " " + std::to_string(level);
    case OutputFormat::kCsv:
      return CsvRow({line.puzzle, std::to_string(level), std::string(LevelNames(level)),
                     std::to_string(detail.s), std::to_string(detail.t), NumberText(detail.e)});
    case OutputFormat::kJson:
      break;
  }
  nlohmann::ordered_json out;
  // JSON gives the line as it was read, while the other two formats give the puzzle string with
  // "0" for empty cells. An ordered_json keeps the keys in the order they are added here.
  out["puzzle"] = line.text;
  out["level"] = level;
  out["name"] = LevelNames(level);
  out["S"] = detail.s;
  out["T"] = detail.t;
  out["E"] = detail.e;
  return JsonText(out);
}

// What is printed for a puzzle: its messages on standard error, then its line.
struct Rated {
  std::string messages;
  std::string line;
};

int RunRate(const RateFlags& flags) {
  const std::uint64_t run_seed = flags.seed.RunSeed();
  // The option lets only 1 or 10 through, so every value but 1 means the ten runs here.
  const int mode = flags.runs == 1 ? kRateOnce : kRateSilent;
  // One board and host for each worker, picked by worker number, so that threads do not share them
  // while rating.
  std::vector<ThreadBoard> raters(static_cast<size_t>(flags.jobs));
  ProgressLine progress("zsudoku rate", 0);
  // Counting reads the files an extra time, so it is done only when the total will be seen.
  if (progress.shown()) progress.set_total(CountPuzzleLines(flags.files));
  CheckedOutput output;
  output.set_messages(progress.messages());
  if (flags.format == OutputFormat::kCsv) {
    output.Line(CsvRow({"puzzle", "level", "name", "S", "T", "E"}));
  }
  OrderedWork<PuzzleLine, Rated> work(
      flags.jobs,
      [&](int worker, std::uint64_t index, const PuzzleLine& line) {
        ThreadBoard& rater = raters[static_cast<size_t>(worker)];
        // The generator is made anew from the run's seed and the puzzle's index, so a rating does
        // not depend on which worker takes the puzzle or what that worker rated before.
        RandomSource random(PuzzleSeed(run_seed, index));
        RatingDetail detail;
        const int level = RatePuzzle(rater.board, line.puzzle, mode, rater.host, random, &detail);
        return Rated{rater.host.TakeHeld(), RatingText(flags.format, line, level, detail)};
      },
      [&](Rated& rated) {
        progress.messages() << rated.messages;
        // A failed write returns before Step, so that puzzle is not counted as done.
        if (!output.Line(rated.line)) return false;
        progress.Step();
        return true;
      });
  const bool ok = ReadPuzzlesUntil(flags.files, std::cin, progress.messages(),
                                   [&](const PuzzleLine& line) { return work.Add(line); });
  work.Finish();
  progress.Clear();
  // Called on its own line, not inside the "&&" below, so that the output is finished even when
  // the reading went wrong.
  const bool written = output.Finish();
  return ok && written ? 0 : 1;
}

}  // namespace

void AddRateCommand(CLI::App& app, int& exit_code) {
  // The parser keeps references to these fields after this function returns; the callback's copy
  // of the pointer keeps them alive. exit_code is held by reference and must outlive the parsing
  // too.
  auto flags = std::make_shared<RateFlags>();
  CLI::App* rate = app.add_subcommand(
      "rate",
      "Rate the level of puzzles and print one JSON object per puzzle.\n"
      "Puzzles are read as by \"zsudoku solve\". Each puzzle is solved without guessing\n"
      "after a random shuffle, ten times (or once with --runs 1); the averaged difficulty\n"
      "score S and method-trace value T give E = S x T / 100, which the thresholds of the\n"
      "grid size turn into a level from 0 (Easy) to 6 (Hardest).\n"
      "Each output line has the keys \"puzzle\", \"level\", \"name\", \"S\", \"T\" and \"E\".\n"
      "--format line prints the puzzle and its level, separated by a blank; --format csv a\n"
      "header row and then puzzle,level,name,S,T,E. Both write the puzzle as read with \"0\"\n"
      "for every empty cell.");
  rate->add_option("--runs", flags->runs, "Solving runs: 1 or 10 (default 10)")
      ->transform(OneOfNumbers({1, 10}));
  flags->seed.Add(rate);
  AddFormatOption(rate, flags->format);
  AddJobsOption(rate, flags->jobs);
  rate->add_option("FILE", flags->files, "Puzzle files; standard input when none is given");
  rate->callback([flags, &exit_code]() { exit_code = RunRate(*flags); });
}

}  // namespace zentha::cli
