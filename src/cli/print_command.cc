// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_command.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QtGlobal>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "book/level_names.h"
#include "book/level_rating.h"
#include "book/program_files.h"
#include "book/puzzle_book.h"
#include "cli/book_cli_common.h"
#include "cli/checked_output.h"
#include "cli/cli_host.h"
#include "cli/json_line.h"
#include "cli/number_options.h"
#include "cli/puzzle_input.h"
#include "engine/board.h"
#include "print/page_layout.h"
#include "print/pdf_output.h"
#include "print/print_solutions.h"
#include "print/puzzle_collection.h"

namespace zentha::cli {
namespace {

bool Fail(const std::string& message) {
  std::cerr << "zsudoku print: " << message << "\n";
  return false;
}

// The levels of a --levels list ("0,2,5" or names) as the print window's level boxes would
// give them: each once, in index order.
bool ParseLevelList(const std::string& text, std::string& selected) {
  std::vector<bool> checked(kLevelCount, false);
  std::stringstream items(text);
  std::string item;
  bool any = false;
  while (std::getline(items, item, ',')) {
    const auto first = item.find_first_not_of(" \t");
    const auto last = item.find_last_not_of(" \t");
    const std::string level_text =
        first == std::string::npos ? std::string() : item.substr(first, last - first + 1);
    const int level = ParseLevel(level_text);
    if (level < 0) {
      return Fail("--levels: \"" + level_text + "\": " + CheckLevel(level_text));
    }
    checked[static_cast<size_t>(level)] = true;
    any = true;
  }
  if (!any) return Fail("--levels: name at least one level");
  selected = print::SelectedLevels(checked);
  return true;
}

// The options that belong to one way of choosing puzzles must not come with the other.
bool CheckFlags(const PrintFlags& flags, const CLI::App& command) {
  if (flags.from_book()) {
    if (!flags.files.empty()) return Fail("give puzzle files or --book, not both");
    if (command.count("--levels") == 0 || command.count("--count") == 0) {
      return Fail("--book needs --levels and --count");
    }
    if (flags.size == 16 && flags.per_page == 4) {
      return Fail("four puzzles to a page are for 9x9 puzzles only");
    }
    return true;
  }
  for (const char* option : {"--levels", "--count", "--random", "--size", "--no-create"}) {
    if (command.count(option) > 0) return Fail(std::string(option) + " goes with --book");
  }
  return true;
}

// Reads the puzzles of the files into the settings; with names, rates each for its caption.
// False when a line or a file was wrong (the others are still read).
bool ReadFilePuzzles(const PrintFlags& flags, print::PrintSettings& settings, int& grid_size,
                     std::vector<std::string>& origins, Host& host, RandomSource& random) {
  Board board;
  grid_size = 0;
  bool sizes_agree = true;
  const bool read = ReadPuzzles(flags.files, std::cin, std::cerr, [&](const PuzzleLine& line) {
    if (grid_size == 0) grid_size = line.grid_size;
    if (line.grid_size != grid_size) {
      std::cerr << line.source << ":" << line.line_number << ": a "
                << (line.grid_size == 4 ? "16x16" : "9x9") << " puzzle among "
                << (grid_size == 4 ? "16x16" : "9x9")
                << " puzzles; one PDF holds puzzles of one size\n";
      sizes_agree = false;
      return;
    }
    settings.print_puzzles.push_back(line.puzzle);
    origins.push_back(line.source + ":" + std::to_string(line.line_number));
    const int level = flags.names ? RatePuzzle(board, line.puzzle, kRateSilent, host, random) : 0;
    settings.print_levels += static_cast<char>('0' + level);
  });
  settings.print_count = static_cast<int>(settings.print_puzzles.size());
  return read && sizes_agree;
}

// Qt's own notes about the environment (no runtime folder, no display) mean nothing to a
// user of this command; only its errors are passed on.
void QtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::cerr << "zsudoku print: " << message.toStdString() << "\n";
  }
}

// Finds the solution of every puzzle; each one without exactly one is named on standard
// error. False when there was such a puzzle.
bool FindSolutions(print::PrintSettings& settings, const std::vector<std::string>& origins) {
  const std::vector<print::SolutionState> states = print::FindSolutions(settings);
  bool all = true;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i] == print::SolutionState::kOne) continue;
    // A puzzle the book could not hand out has been reported already.
    if (states[i] == print::SolutionState::kMissing) continue;
    std::string name = "puzzle " + std::to_string(i + 1);
    if (i < origins.size()) name += " (" + origins[i] + ")";
    Fail(name +
         (states[i] == print::SolutionState::kNone ? " has no solution"
                                                   : " has more than one solution") +
         "; no solution is printed for it");
    all = false;
  }
  return all;
}

}  // namespace

int RunPrint(const PrintFlags& flags, const CLI::App& command) {
  // Options that do not go together, and a bad level list, are usage errors.
  if (!CheckFlags(flags, command)) return 2;
  std::string selected;
  if (flags.from_book() && !ParseLevelList(flags.levels, selected)) return 2;

  CliHost host;
  RandomSource random = flags.seed.MakeSource();
  print::PrintSettings settings;
  settings.puzzles_per_page = flags.per_page;
  settings.show_level_names = flags.names;
  settings.print_solutions = flags.solutions;
  int grid_size = GridSizeOfSide(flags.size);
  std::vector<std::string> origins;  // where each puzzle of the files was read
  bool ok = true;
  if (flags.from_book()) {
    // This program runs in place of zsudoku, so the default book is zsudoku's.
    const std::optional<std::string> book_path =
        BookPathOrDefault(flags.book, ProgramFolderOfHelper(ProgramFolder()).string());
    if (!book_path) return 1;
    const std::string& path = *book_path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      Fail(path + ": no book there");
      return 1;
    }
    PuzzleBook book;
    book.set_book_path(path);
    book.set_auto_create(!flags.no_create);
    Board board(grid_size);
    settings.print_count = flags.count;
    print::CollectPuzzles(settings, selected, flags.random, book, board, host, random);
    // A level the book could not hand out prints as empty grids, as in the print window.
    for (const std::string& puzzle : settings.print_puzzles) ok &= !puzzle.empty();
  } else {
    ok = ReadFilePuzzles(flags, settings, grid_size, origins, host, random);
    const char* refusal = nullptr;
    if (settings.print_count == 0) refusal = "no puzzles to print";
    if (grid_size == 4 && flags.per_page == 4) {
      refusal = "four puzzles to a page are for 9x9 puzzles only";
    }
    if (refusal != nullptr) {
      Fail(refusal);
      return 1;
    }
  }

  if (flags.solutions) ok &= FindSolutions(settings, origins);

  // The fonts need a GUI application; it needs no display.
  static char arg0[] = "zsudoku";
  static char arg1[] = "-platform";
  static char arg2[] = "offscreen";
  char* qt_argv[] = {arg0, arg1, arg2, nullptr};
  int qt_argc = 3;
  qInstallMessageHandler(QtErrorsOnly);
  QGuiApplication application(qt_argc, qt_argv);
  const QPageSize paper(flags.paper == "Letter" ? QPageSize::Letter : QPageSize::A4);
  const QString pdf = QString::fromStdString(flags.pdf);
  const print::PdfResult result =
      print::PrintToPdf(pdf, settings, grid_size, print::PdfPageLayout(paper));
  if (!result.ok) {
    Fail(flags.pdf + ": the PDF could not be written: " + result.error.toStdString());
    return 1;
  }
  // The pages are upright; the solution pages follow the last puzzle page.
  const int puzzle_pages = (settings.print_count + flags.per_page - 1) / flags.per_page;
  const int solutions_per_page = print::SolutionsPerPage(grid_size, true);
  int solution_place = 0;
  CheckedOutput output;
  for (int i = 0; i < settings.print_count && output.ok(); ++i) {
    nlohmann::ordered_json out;
    out["page"] = i / flags.per_page + 1;
    out["puzzle"] = settings.print_puzzles[static_cast<size_t>(i)];
    if (flags.from_book() || flags.names) {
      const int level = settings.print_levels[static_cast<size_t>(i)] - '0';
      out["level"] = level;
      out["name"] = LevelNames(level);
    }
    if (flags.solutions) {
      out["number"] = i + 1;
      const std::string& solution = settings.solutions[static_cast<size_t>(i)];
      if (solution.empty()) {
        out["solution"] = nullptr;
        out["solution_page"] = nullptr;
      } else {
        out["solution"] = solution;
        out["solution_page"] = puzzle_pages + solution_place++ / solutions_per_page + 1;
      }
    }
    output.Line(JsonText(out));
  }
  const bool written = output.Finish();
  return ok && written ? 0 : 1;
}

}  // namespace zentha::cli
