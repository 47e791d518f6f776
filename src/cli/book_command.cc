// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/book_command.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "book/generator.h"
#include "book/level_names.h"
#include "book/level_rating.h"
#include "book/profile_file.h"
#include "book/profile_view.h"
#include "book/puzzle_book.h"
#include "book/solution_counter.h"
#include "cli/book_cli_common.h"
#include "cli/checked_output.h"
#include "cli/cli_host.h"
#include "cli/jobs_option.h"
#include "cli/json_line.h"
#include "cli/number_options.h"
#include "cli/ordered_work.h"
#include "cli/puzzle_input.h"
#include "engine/board.h"

namespace zentha::cli {
namespace {

struct BookFlags {
  std::string book;
  std::string level;
  int size = 9;
  int jobs = 1;
  bool no_create = false;
  SeedFlag seed;
  std::vector<std::string> files;

  std::optional<std::string> BookPath() const { return BookPathOrDefault(book); }
};

// The grid size and level of a program section ("3Easy" .. "4Hardest"); false otherwise.
bool ParseSection(const std::string& name, int& grid_size, int& level) {
  if (name.size() < 2 || (name[0] != '3' && name[0] != '4')) return false;
  for (int l = 0; l < kLevelCount; ++l) {
    if (name.compare(1, std::string::npos, LevelNames(l)) == 0) {
      grid_size = name[0] - '0';
      level = l;
      return true;
    }
  }
  return false;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Looks through the book before a command uses it; false when it cannot be read at all.
bool WarnAboutBook(const std::string& path) {
  if (!ProfileFileExists(path)) return true;  // the first puzzle written creates it
  const BookScan scan = ScanBook(path);
  for (const std::string& problem : scan.problems) std::cerr << problem << "\n";
  if (!scan.readable) std::cerr << path << ": the book was not changed\n";
  return scan.readable;
}

const char* OutcomeText(AddResult::Outcome outcome) {
  switch (outcome) {
    case AddResult::Outcome::kSaved:
      return "saved";
    case AddResult::Outcome::kAlreadyInBook:
      return "already in book";
    case AddResult::Outcome::kWriteFailed:
      return "write failed";
  }
  return "";
}

// What fill, fetch and add share: the book at its path, the run's random source, a board and
// a host that writes messages to standard error.
struct BookRun {
  BookRun(const BookFlags& flags, int grid_size, const std::string& path)
      : random(flags.seed.MakeSource()), board(grid_size) {
    book.set_book_path(path);
  }
  CliHost host;
  RandomSource random;
  Board board;
  PuzzleBook book;
};

// The book for a command, after its problems were told; nullptr when it cannot be read at all.
std::unique_ptr<BookRun> OpenBook(const BookFlags& flags, int grid_size) {
  const std::optional<std::string> path = flags.BookPath();
  if (!path) return nullptr;
  auto run = std::make_unique<BookRun>(flags, grid_size, *path);
  // A book a crash left half written is put back before anything reads it.
  if (!run->book.Ready(run->host) || !WarnAboutBook(*path)) return nullptr;
  return run;
}

// A new puzzle for the book and the level its ten-run rating found, or the messages telling
// why there is none.
struct FillPuzzle {
  std::string messages;
  std::optional<std::string> puzzle;
  int level = 0;
  long long ms = 0;
};

// As PuzzleBook::FillBook, level by level, the count of a level read once before its
// additions; the puzzles of a level are made and rated on every thread and filed in order by
// this one, the book's one writer. Puzzle k (0, 1, ...) of level L is the run's puzzle
// 15 L + k for its random numbers.
int RunFill(const BookFlags& flags) {
  const std::unique_ptr<BookRun> run = OpenBook(flags, GridSizeOfSide(flags.size));
  if (!run) return 1;
  const int grid_size = run->board.geometry().grid_size();
  const std::uint64_t run_seed = flags.seed.RunSeed();
  std::vector<ThreadBoard> workers(static_cast<size_t>(flags.jobs), ThreadBoard(grid_size));
  bool write_failed = false;
  bool level_missed = false;
  const auto fill_start = std::chrono::steady_clock::now();
  for (int level = 0; level < kLevelCount && !write_failed; ++level) {
    const std::string section = BookSection(grid_size, level);
    const int n = NumKeys(run->book.book_path(), section, run->host);
    const int wanted = n < kBookTarget ? kBookTarget - n : 0;
    int done = 0;
    OrderedWork<int, FillPuzzle> work(
        std::max(1, std::min(flags.jobs, wanted)),
        [&](int worker, std::uint64_t, int number) {
          ThreadBoard& maker = workers[static_cast<size_t>(worker)];
          RandomSource random(PuzzleSeed(run_seed, static_cast<std::uint64_t>(level) * kBookTarget +
                                                       static_cast<std::uint64_t>(number)));
          const auto start = std::chrono::steady_clock::now();
          FillPuzzle made;
          made.puzzle = CreateRatedPuzzle(level, maker.board, maker.host, random);
          if (made.puzzle) {
            made.level =
                RatePuzzle(maker.board, *made.puzzle, kRateInteractive, maker.host, random);
          }
          made.ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
          made.messages = maker.host.TakeHeld();
          return made;
        },
        [&](FillPuzzle& made) {
          std::cerr << made.messages;
          // Told to the user; the other levels may still be reachable.
          if (!made.puzzle) return !(level_missed = true);
          const AddResult added =
              run->book.FileRatedPuzzle(*made.puzzle, made.level, grid_size, true, run->host);
          std::cerr << "fill " << section << " " << ++done << "/" << wanted << ": "
                    << OutcomeText(added.outcome) << " in " << BookSection(grid_size, added.level);
          if (added.outcome == AddResult::Outcome::kSaved) std::cerr << " as key " << added.key;
          std::cerr << " (" << made.ms << " ms)" << std::endl;
          // The failure was reported; more puzzles would only fail the same way.
          write_failed = added.outcome == AddResult::Outcome::kWriteFailed;
          return !write_failed;
        });
    for (int number = 0; number < wanted && work.Add(number); ++number) {
    }
    work.Finish();
  }
  const auto total = std::chrono::steady_clock::now() - fill_start;
  std::cerr << "fill: done in " << std::chrono::duration<double>(total).count() << " s"
            << std::endl;
  return write_failed || level_missed ? 1 : 0;
}

int RunFetch(const BookFlags& flags) {
  const std::unique_ptr<BookRun> run = OpenBook(flags, GridSizeOfSide(flags.size));
  if (!run) return 1;
  run->book.set_auto_create(!flags.no_create);
  const int level = ParseLevel(flags.level);
  const std::string puzzle = run->book.FetchPuzzle(level, run->board, run->host, run->random);
  if (puzzle.empty()) return 1;
  nlohmann::ordered_json out;
  out["puzzle"] = puzzle;
  out["level"] = level;
  out["name"] = LevelNames(level);
  out["key"] = run->book.last_fetched().key;
  CheckedOutput output;
  const bool written = output.Line(JsonText(out), true) && output.Finish();
  // A new puzzle that could not be filed is still handed out; the host said why it was not
  // filed.
  return written && !run->book.last_filing_failed() ? 0 : 1;
}

int RunAdd(const BookFlags& flags) {
  // The rating gives the board each puzzle's grid size.
  const std::unique_ptr<BookRun> run = OpenBook(flags, 3);
  if (!run) return 1;
  bool failed = false;
  bool refused = false;
  CheckedOutput output;
  const bool ok = ReadPuzzlesUntil(flags.files, std::cin, std::cerr, [&](const PuzzleLine& line) {
    if (failed) return false;  // after a failed write the book is left alone
    // The book hands its puzzles out as they are: one that cannot be solved, or can be solved
    // in more than one way, is not filed.
    // A puzzle the check cannot decide within its work is refused too, never a hang.
    const int solutions = CountSolutions(line.puzzle, 2, kCheckNodeBudget);
    if (solutions != 1) {
      std::cerr << line.source << ":" << line.line_number
                << (solutions == 0  ? ": the puzzle has no solution"
                    : solutions < 0 ? ": the puzzle could not be checked for one solution in time"
                                    : ": the puzzle has more than one solution")
                << "; it was not added\n";
      refused = true;
      return true;
    }
    std::string puzzle = line.puzzle;
    const AddResult added = run->book.AddToBook(puzzle, false, run->board, run->host, run->random);
    nlohmann::ordered_json out;
    out["puzzle"] = line.text;
    out["level"] = added.level;
    out["name"] = LevelNames(added.level);
    out["result"] = OutcomeText(added.outcome);
    out["key"] = added.key;
    failed |= added.outcome == AddResult::Outcome::kWriteFailed;
    // Without its output nobody learns what was filed: no more puzzles go in.
    return output.Line(JsonText(out), true);
  });
  const bool written = output.Finish();
  return ok && written && !failed && !refused ? 0 : 1;
}

int RunList(const BookFlags& flags) {
  const std::optional<std::string> book = flags.BookPath();
  if (!book) return 1;
  const std::string& path = *book;
  if (!ProfileFileExists(path)) {
    std::cerr << path << ": no book there\n";
    return 1;
  }
  const BookScan scan = ScanBook(path);
  for (const std::string& problem : scan.problems) std::cerr << problem << "\n";
  CheckedOutput output;
  for (const BookScan::Section& section : scan.sections) {
    nlohmann::ordered_json out;
    out["book"] = path;
    out["section"] = section.name;
    out["puzzles"] = section.puzzles;
    out["damaged"] = section.damaged;
    if (!output.Line(JsonText(out))) break;
  }
  const bool written = output.Finish();
  return written && scan.readable && scan.problems.empty() ? 0 : 1;
}

}  // namespace

BookScan ScanBook(const std::string& path) {
  BookScan scan;
  const ProfileView book = ProfileView::Read(path);
  if (book.state() != ProfileView::State::kRead) {
    scan.problems.push_back(path + ": cannot read the book");
    return scan;
  }
  int grid_size = 0;
  int level = -1;
  for (size_t index = 0; index < book.line_count(); ++index) {
    const std::string_view line = book.line(index);
    auto where = [&] { return path + ":" + std::to_string(index + 1) + ": "; };
    if (const std::optional<std::string_view> name = SectionHeaderName(line)) {
      scan.sections.push_back({std::string(*name), 0, 0});
      if (!ParseSection(scan.sections.back().name, grid_size, level)) {
        grid_size = 0;
        scan.problems.push_back(where() + "section " + std::string(line) +
                                " is not one of the book's");
      }
      continue;
    }
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';' || text.front() == '#') continue;
    if (!IsKeyLine(line)) {
      scan.problems.push_back(where() + "neither a section nor a key line");
      continue;
    }
    if (scan.sections.empty()) {
      scan.problems.push_back(where() + "a key line before the first section");
      continue;
    }
    BookScan::Section& section = scan.sections.back();
    ++section.puzzles;
    if (grid_size == 0) continue;
    const auto equals = line.find('=');
    // As a fetch reads it: blanks and one pair of enclosing quotes are not the puzzle's.
    const std::string_view value = KeyLineValue(line);
    if (!IsStoredPuzzle(value, grid_size)) {
      ++section.damaged;
      scan.problems.push_back(where() + "key " + std::string(Trim(line.substr(0, equals))) +
                              " of [" + section.name + "] is not a stored " +
                              (grid_size == 4 ? "16x16" : "9x9") + " puzzle (" +
                              std::to_string(value.size()) + " characters)");
    }
  }
  scan.readable = true;
  return scan;
}

void AddBookCommand(CLI::App& app, int& exit_code) {
  auto flags = std::make_shared<BookFlags>();
  CLI::App* book = app.add_subcommand(
      "book",
      "Work with the puzzle book: by default Sudokubook.sbk beside the program, or for an\n"
      "installed program in $XDG_DATA_HOME/zentha-sudoku (~/.local/share/zentha-sudoku).");
  book->require_subcommand(1);
  auto add_book_option = [&](CLI::App* command) {
    command->add_option("--book", flags->book,
                        "The book file (default: the program's book, see \"zsudoku book --help\")");
  };
  auto add_size_option = [&](CLI::App* command) {
    command->add_option("--size", flags->size, "Grid side: 9 or 16 (default 9)")
        ->transform(OneOfNumbers({9, 16}));
  };

  CLI::App* fill = book->add_subcommand(
      "fill",
      "Top up every level of one grid size to 15 puzzles, as the options window does.\n"
      "Prints a progress line per puzzle on standard error. Can take long for 16x16.");
  add_book_option(fill);
  add_size_option(fill);
  flags->seed.Add(fill);
  AddJobsOption(fill, flags->jobs);
  fill->callback([flags, &exit_code]() { exit_code = RunFill(*flags); });

  CLI::App* fetch = book->add_subcommand(
      "fetch",
      "Hand out a puzzle of a level as the Create command does (digits relabelled), creating\n"
      "and filing a new one when the book has none. Prints {\"puzzle\", \"level\", \"name\",\n"
      "\"key\"}; key 0 means a newly created puzzle.");
  fetch->add_option("--level", flags->level, "Level: 0 to 6, or Easy .. Hardest")
      ->required()
      ->check(CheckLevel);
  add_book_option(fetch);
  add_size_option(fetch);
  fetch->add_flag("--no-create", flags->no_create,
                  "Do not create a puzzle when the book has none of the level");
  flags->seed.Add(fetch);
  fetch->callback([flags, &exit_code]() { exit_code = RunFetch(*flags); });

  CLI::App* add = book->add_subcommand(
      "add",
      "Rate each puzzle read (as \"zsudoku solve\" reads them) and file it under its level,\n"
      "unless that section holds it already. Prints {\"puzzle\", \"level\", \"name\",\n"
      "\"result\", \"key\"}; result is \"saved\", \"already in book\" or \"write failed\".\n"
      "A puzzle without exactly one solution is reported with its file and line and not\n"
      "added; the exit status is then 1.");
  add_book_option(add);
  flags->seed.Add(add);
  add->add_option("FILE", flags->files, "Puzzle files; standard input when none is given");
  add->callback([flags, &exit_code]() { exit_code = RunAdd(*flags); });

  CLI::App* list = book->add_subcommand(
      "list",
      "Print {\"book\", \"section\", \"puzzles\", \"damaged\"} for every section of the book\n"
      "(\"book\" is the path of the book read), and on\n"
      "standard error every line that is not what the book expects, with its line number.");
  add_book_option(list);
  list->callback([flags, &exit_code]() { exit_code = RunList(*flags); });
}

}  // namespace zentha::cli
