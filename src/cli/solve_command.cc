#include "cli/solve_command.h"

#include <iostream>
#include <memory>

#include "cli/checked_output.h"
#include "cli/cli_host.h"
#include "cli/json_line.h"
#include "cli/puzzle_input.h"
#include "engine/board.h"
#include "engine/solver.h"

namespace zentha::cli {
namespace {

struct SolveFlags {
  bool no_guessing = false;
  bool no_procedure = false;
  bool candidates = false;
  std::vector<std::string> files;
};

// The decided digit of every cell, "0" for the others.
std::string GridString(const Board& board) {
  std::string grid(static_cast<size_t>(board.cell_count()), '0');
  for (int cell = 1; cell <= board.cell_count(); ++cell) {
    if (board.CandidateCount(cell) == 1) grid[cell - 1] = kAllDigits[LowestDigit(board.mask(cell))];
  }
  return grid;
}

int RunSolve(const SolveFlags& flags) {
  CliHost host;
  std::unique_ptr<Board> boards[2];
  SolveOptions options;
  options.quiet = true;
  options.use_guessing = !flags.no_guessing;
  CheckedOutput output;
  const bool ok = ReadPuzzlesUntil(flags.files, std::cin, std::cerr, [&](const PuzzleLine& line) {
    auto& board = boards[line.grid_size == 4 ? 1 : 0];
    if (!board) board = std::make_unique<Board>(line.grid_size);
    board->set_record_procedure(!flags.no_procedure);
    board->ResetBoard();
    for (int cell = 1; cell <= board->cell_count(); ++cell) {
      const char ch = line.puzzle[cell - 1];
      if (ch != '0') board->SetCellText(cell, std::string_view(&ch, 1));
    }
    const bool solved = SolvePuzzle(*board, options, host);
    JsonLine out;
    out.Add("puzzle", line.text)
        .Add("solved", solved)
        .Add("score", board->difficulty_score())
        .Add("trace", board->method_trace())
        .Add("grid", GridString(*board));
    if (!flags.no_procedure) out.Add("procedure", board->solve_log());
    if (flags.candidates) {
      std::vector<std::string> candidates;
      for (int cell = 1; cell <= board->cell_count(); ++cell) {
        candidates.push_back(board->CandidateString(cell));
      }
      out.Add("candidates", candidates);
    }
    return output.Line(out.Text());
  });
  const bool written = output.Finish();
  return ok && written ? 0 : 1;
}

}  // namespace

void AddSolveCommand(CLI::App& app, int& exit_code) {
  auto flags = std::make_shared<SolveFlags>();
  CLI::App* solve = app.add_subcommand(
      "solve",
      "Solve puzzles the way a person does and print one JSON object per puzzle.\n"
      "Puzzles are read one per line from the FILEs, or from standard input when none is\n"
      "given. A line holds 81 (9x9) or 256 (16x16) characters; \"0\", \".\" and any other\n"
      "character outside the grid's digits (1-9, and A-G on 16x16) are empty cells. Blanks\n"
      "around a line and a trailing carriage return are ignored; blank lines and lines\n"
      "starting with \"#\" are skipped. A line of another length is reported on standard\n"
      "error with its file and line number, the other lines are still solved, and the exit\n"
      "status is 1.\n"
      "Each output line has the keys \"puzzle\" (the line as read, trimmed), \"solved\",\n"
      "\"score\" (the difficulty score), \"trace\" (one symbol per run of a method: 1 the\n"
      "givens, 2-8 the methods), \"grid\" (every decided digit, \"0\" elsewhere),\n"
      "\"procedure\" (the solving procedure, lines ending in CR LF) and, with --candidates,\n"
      "\"candidates\" (every cell's remaining digits, cell 1 first).");
  solve->add_flag("--no-guessing", flags->no_guessing,
                  "Do not guess when the solving methods are stuck");
  solve->add_flag("--no-procedure", flags->no_procedure, "Leave out the \"procedure\" key");
  solve->add_flag("--candidates", flags->candidates,
                  "Add \"candidates\": every cell's remaining digits");
  solve->add_option("FILE", flags->files, "Puzzle files; standard input when none is given");
  solve->callback([flags, &exit_code]() { exit_code = RunSolve(*flags); });
}

}  // namespace zentha::cli
