// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/create_command.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "book/generator.h"
#include "book/level_names.h"
#include "cli/book_cli_common.h"
#include "cli/checked_output.h"
#include "cli/cli_host.h"
#include "cli/jobs_option.h"
#include "cli/json_line.h"
#include "cli/number_options.h"
#include "cli/ordered_work.h"
#include "cli/output_format.h"
#include "cli/progress_line.h"
#include "engine/board.h"

namespace zentha::cli {
namespace {

// Prints newly made puzzles of one level, one line each. The command's callback hands the parsed
// flags to RunCreate, which spreads the puzzle indexes over workers. A worker makes a puzzle with
// its own board, its own host and a random source seeded from the run seed and the index, so the
// result doesn't depend on which worker made it. The second lambda takes each Created, shows its
// messages and prints its line; when it returns false, the run is to end early with status 1.
struct CreateFlags {
  std::string level;
  int size = 9;
  int count = 1;
  SeedFlag seed;
  OutputFormat format = OutputFormat::kJson;
  int jobs = 1;
};

// What is printed for a new puzzle, without a line end.
std::string PuzzleText(OutputFormat format, const std::string& puzzle, int level, double ms) {
  switch (format) {
    case OutputFormat::kLine:
      return puzzle + " " + std::to_string(level);
    case OutputFormat::kCsv:
      // The fields must stay in the order of the header row that RunCreate prints.
      return CsvRow(
          {puzzle, std::to_string(level), std::string(LevelNames(level)), NumberText(ms)});
    case OutputFormat::kJson:
      break;
  }
  // An ordered_json keeps keys in the order they are assigned, so these lines set the order in the
  // output.
  nlohmann::ordered_json out;
  out["puzzle"] = puzzle;
  out["level"] = level;
  out["name"] = LevelNames(level);
  out["ms"] = ms;
  return JsonText(out);
}

// A new puzzle, or the messages telling why there is none.
struct Created {
  std::string messages;
  std::optional<std::string> puzzle;
  double ms = 0;
};

int RunCreate(const CreateFlags& flags) {
  const std::uint64_t run_seed = flags.seed.RunSeed();
  const int level = ParseLevel(flags.level);
  // Never more workers than puzzles: --jobs 8 with --count 3 gives 3. With --count 0 the inner min
  // gives 0, and max raises it to 1.
  const int jobs = std::max(1, std::min(flags.jobs, flags.count));
  // Each element is a copy of one ThreadBoard whose host is already on hold, so the copies hold
  // their messages back too.
  std::vector<ThreadBoard> creators(static_cast<size_t>(jobs),
                                    ThreadBoard(GridSizeOfSide(flags.size)));
  ProgressLine progress("zsudoku create", static_cast<std::uint64_t>(flags.count));
  CheckedOutput output;
  output.set_messages(progress.messages());
  // The result can be ignored here: after a failed write, later calls of Line and Finish return
  // false as well. With --count 0 the header is still written, by Finish.
  if (flags.format == OutputFormat::kCsv) output.Line(CsvRow({"puzzle", "level", "name", "ms"}));
  bool created_all = true;
  OrderedWork<int, Created> work(
      jobs,
      [&](int worker, std::uint64_t index, int) {
        ThreadBoard& creator = creators[static_cast<size_t>(worker)];
        RandomSource random(PuzzleSeed(run_seed, index));
        const auto start = std::chrono::steady_clock::now();
        Created created;
        // As the book makes a new puzzle: create, then ask again until ten runs agree.
        created.puzzle = CreateRatedPuzzle(level, creator.board, creator.host, random);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        created.ms = std::chrono::duration<double, std::milli>(elapsed).count();
        // Emptied after every puzzle; otherwise this worker's next puzzle would carry these
        // messages again.
        created.messages = creator.host.TakeHeld();
        return created;
      },
      [&](Created& created) {
        progress.messages() << created.messages;
        // The messages told why the level could not be reached; the next puzzles would fail
        // the same way.
        if (!created.puzzle) return created_all = false;
        // Flushed line by line, since puzzles can take long to make.
        if (!output.Line(PuzzleText(flags.format, *created.puzzle, level, created.ms), true)) {
          return false;
        }
        progress.Step();
        return true;
      });
  // Add does all the work of the loop, which ends early once it returns false. The value i itself
  // is ignored by the worker, which uses the index.
  for (int i = 0; i < flags.count && work.Add(i); ++i) {
  }
  work.Finish();
  progress.Clear();
  // Called on its own line so that it runs even when a puzzle failed: after && it would be
  // skipped, and a CSV header still waiting in the output would be lost.
  const bool written = output.Finish();
  return created_all && written ? 0 : 1;
}

}  // namespace

void AddCreateCommand(CLI::App& app, int& exit_code) {
  // Shared with the callback, because the options write into these flags during parsing, after
  // this function has returned.
  auto flags = std::make_shared<CreateFlags>();
  CLI::App* create = app.add_subcommand(
      "create",
      "Create new puzzles of a level, each with exactly one solution, and print one JSON\n"
      "object per puzzle with the keys \"puzzle\" (empty cells \"0\"), \"level\", \"name\"\n"
      "and \"ms\" (the time it took). Each puzzle is made as the book makes a new one: a\n"
      "built-in solved grid is thinned until one rating run gives the level, and that is\n"
      "repeated until a ten-run rating agrees.\n"
      "--format line prints the puzzle and its level, separated by a blank; --format csv a\n"
      "header row and then puzzle,level,name,ms.");
  create->add_option("--level", flags->level, "Level: 0 to 6, or Easy .. Hardest")
      ->required()
      ->check(CheckLevel);
  create->add_option("--size", flags->size, "Grid side: 9 or 16 (default 9)")
      ->transform(OneOfNumbers({9, 16}));
  create->add_option("--count", flags->count, "Number of puzzles (default 1)")
      ->type_name("N")
      ->transform(WholeNumber(0, std::numeric_limits<int>::max()));
  flags->seed.Add(create);
  AddFormatOption(create, flags->format);
  // Replaces the default of 1 in CreateFlags with the number of available cores.
  AddJobsOption(create, flags->jobs);
  create->callback([flags, &exit_code]() { exit_code = RunCreate(*flags); });
}

}  // namespace zentha::cli
