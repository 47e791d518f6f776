// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/solve_command.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "cli/checked_output.h"
#include "cli/cli_host.h"
#include "cli/jobs_option.h"
#include "cli/json_line.h"
#include "cli/ordered_work.h"
#include "cli/output_format.h"
#include "cli/progress_line.h"
#include "cli/puzzle_input.h"
#include "engine/board.h"
#include "engine/method_table.h"
#include "engine/solver.h"
#include "engine/step_words.h"
#include "play/step_view.h"

namespace zentha::cli {
namespace {

// Implements the solve command: command-line options are bound to one SolveFlags, and the callback
// set by AddSolveCommand passes them to RunSolve, whose result becomes the exit code. RunSolve
// reads puzzle lines, gathers them into batches and gives these to OrderedWork, whose worker
// callback solves each line with that worker's own Solver. SolveLine loads the puzzle into a
// reused board, solves it and builds the text in the chosen format, reading the grid, score, trace
// and steps back from the board and its record. A second callback prints the held messages and the
// finished line, and can stop the run by returning false.
struct SolveFlags {
  bool no_guessing = false;
  bool no_procedure = false;
  bool candidates = false;
  bool steps = false;
  OutputFormat format = OutputFormat::kJson;
  int jobs = 1;
  std::vector<std::string> files;

  // Only the JSON lines carry the procedure; without it a solve is quicker.
  bool procedure() const { return !no_procedure && format == OutputFormat::kJson; }
  // Does not depend on no_procedure, so the steps can be asked for while the procedure text is
  // left out.
  bool with_steps() const { return steps && format == OutputFormat::kJson; }
};

// The decided digit of every cell, "0" for the others.
std::string GridString(const Board& board) {
  // Filled with "0" first, so the loop writes only the decided cells and the string has one
  // character per cell.
  std::string grid(static_cast<size_t>(board.cell_count()), '0');
  for (int cell = 0; cell < board.cell_count(); ++cell) {
    if (board.CandidateCount(cell) == 1) grid[cell] = kAllDigits[LowestDigit(board.mask(cell))];
  }
  return grid;
}

// Decided cells are listed too, so a string's position in the result is its cell number.
std::vector<std::string> Candidates(const Board& board) {
  std::vector<std::string> candidates;
  for (int cell = 0; cell < board.cell_count(); ++cell) {
    candidates.push_back(board.CandidateString(cell));
  }
  return candidates;
}

// A unit in the procedure's words: "row A", "column 5", "block D1" (a block by its first cell).
std::string UnitName(const Geometry& g, const play::StepUnit& unit) {
  // Indexes count from 0: row index 0 is "row A", column index 4 is "column 5", and block index 3
  // on a 9x9 grid is "block D1", whose first cell starts the fourth row.
  switch (unit.kind) {
    case UnitKind::kRow:
      return std::string("row ") + static_cast<char>('A' + unit.index);
    case UnitKind::kColumn:
      return "column " + std::to_string(unit.index + 1);
    case UnitKind::kBlock:
      return "block " + g.CellRef(g.BlockCell(unit.index, 0));
    // A step view's unit of no kind gets the empty name returned below the switch.
    case UnitKind::kNone:
      break;
  }
  return "";
}

// Per cell, in cell order, the digits of a mask that are not 0: {"A1": "23", ...}.
nlohmann::ordered_json DigitsPerCell(const Geometry& g, const std::vector<DigitMask>& masks) {
  // Made an object explicitly, because a default json value is null: with no digits to list the
  // output is {} and not null. The ordered type keeps the cells in the order they are added.
  nlohmann::ordered_json cells = nlohmann::ordered_json::object();
  for (int cell = 0; cell < g.cell_count(); ++cell) {
    const DigitMask mask = masks[static_cast<size_t>(cell)];
    if (mask == 0) continue;
    std::string digits;
    AppendDigits(digits, mask);
    cells[g.CellRef(cell)] = digits;
  }
  return cells;
}

nlohmann::ordered_json CellNames(const Geometry& g, const std::vector<int>& cells) {
  // An explicit array, so that an empty list is printed as [] and not as null.
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  for (int cell : cells) names.push_back(g.CellRef(cell));
  return names;
}

// Every step of the procedure as data, the step-through of the procedure window draws from.
nlohmann::ordered_json Steps(const SolveRecord& record) {
  const Geometry& g = record.geometry();
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  const play::StepReplay replay(record);
  replay.ForEach(replay.step_count(), [&](const play::StepView& view) {
    // The view holds what the replay worked out for the step; the kind and the sentence come from
    // the kept step itself, found by the view's index.
    const SolveStep& step = record.steps()[view.step];
    nlohmann::ordered_json object;
    object["method"] = view.method;
    object["method_name"] = play::StepMethodName(view.method);
    object["kind"] = play::StepKindName(step.kind);
    object["cells"] = CellNames(g, view.named);
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    for (const play::StepUnit& unit : view.units) units.push_back(UnitName(g, unit));
    object["units"] = units;
    // A negative cell means that the step places nothing. The key is still written, as null, so
    // that every step object has the same keys.
    if (view.placed_cell >= 0) {
      object["placed"] = {{"cell", g.CellRef(view.placed_cell)},
                          {"digit", std::string(1, kAllDigits[view.placed_digit])}};
    } else {
      object["placed"] = nullptr;
    }
    object["struck"] = DigitsPerCell(g, view.struck);
    object["reasons"] = CellNames(g, view.reasons);
    object["proving"] = DigitsPerCell(g, view.proving);
    object["score"] = view.score;
    object["sentence"] = play::StepLine(record, step);
    steps.push_back(std::move(object));
    return true;
  });
  return steps;
}

// The names must stay in the order in which SolveLine fills its CSV fields, with the optional
// candidates last in both.
std::string CsvHeader(const SolveFlags& flags) {
  std::vector<std::string> names = {"puzzle", "solved", "score", "trace", "grid"};
  if (flags.candidates) names.push_back("candidates");
  return CsvRow(names);
}

// What a worker solves with: boards of both sizes, made when first needed, and a host.
struct Solver {
  // Holding starts before the first solve, so that the worker can take each puzzle's messages with
  // TakeHeld and pass them on with its line.
  Solver() { host.Hold(); }
  std::unique_ptr<Board> boards[2];
  CliHost host;
  // The longest line written so far, room for the next one.
  size_t longest_line = 0;
};

// Puzzles handed to a thread at once.
constexpr size_t kSolveBatch = 16;

// What is printed for a puzzle: its messages on standard error, then its line.
struct Solved {
  std::string messages;
  std::string line;
};

// Solves one puzzle line and returns what is printed for it, without a line end.
std::string SolveLine(const SolveFlags& flags, const PuzzleLine& line, Solver& solver) {
  // A reference to the slot, so that the board made on the next line stays with the solver for
  // later puzzles of that size.
  auto& board = solver.boards[line.grid_size == 4 ? 1 : 0];
  if (!board) board = std::make_unique<Board>(line.grid_size);
  // Set before loading and solving, because LogStep keeps a step only while the record asks for
  // it. Either output needs the steps: --no-procedure with --steps still records them.
  board->record().set_record_steps(flags.procedure() || flags.with_steps());
  // Loading begins with ResetBoard, which clears the candidates, givens and record left by the
  // previous puzzle on this board.
  board->LoadPuzzle(line.puzzle);
  SolveOptions options;
  options.quiet = true;
  options.use_guessing = !flags.no_guessing;
  const bool solved = SolvePuzzle(*board, options, solver.host);
  switch (flags.format) {
    case OutputFormat::kLine:
      return GridString(*board);
    case OutputFormat::kCsv: {
      // The puzzle field is the converted string with "0" for empty cells, whereas the JSON line
      // below carries the text as read.
      std::vector<std::string> fields = {line.puzzle, solved ? "true" : "false",
                                         std::to_string(board->record().difficulty_score()),
                                         board->record().method_trace(), GridString(*board)};
      if (flags.candidates) {
        std::string cells;
        for (const std::string& digits : Candidates(*board)) {
          if (!cells.empty()) cells += ' ';
          cells += digits;
        }
        fields.push_back(cells);
      }
      return CsvRow(fields);
    }
    case OutputFormat::kJson:
      break;
  }
  JsonLine out;
  out.Reserve(solver.longest_line);
  out.Add("puzzle", line.text)
      .Add("solved", solved)
      .Add("score", board->record().difficulty_score())
      .Add("trace", board->record().method_trace())
      .Add("grid", GridString(*board));
  if (flags.procedure()) {
    // Written straight into the line, its CR LF line ends as JSON escapes.
    out.AddWritten("procedure", [&board](std::string& text) {
      board->record().AppendProcedure(text, "\\r\\n");
    });
  }
  if (flags.candidates) out.Add("candidates", Candidates(*board));
  if (flags.with_steps()) out.AddJson("steps", Steps(board->record()));
  std::string text = std::move(out).TakeText();
  // The mark only rises: after lines of 900 and then 700 characters, the next one still reserves
  // 900.
  solver.longest_line = std::max(solver.longest_line, text.size());
  return text;
}

// Returns 0 only when all input was read without complaint and all output was written. A puzzle
// that stays unsolved does not change the status.
int RunSolve(const SolveFlags& flags) {
  // One solver per worker, picked by the worker's number, since a board may be used from one
  // thread only.
  std::vector<Solver> solvers(static_cast<size_t>(flags.jobs));
  ProgressLine progress("zsudoku solve", 0);
  // Counting goes through the files an extra time, so it is done only when the progress line is
  // shown.
  if (progress.shown()) progress.set_total(CountPuzzleLines(flags.files));
  CheckedOutput output;
  output.set_messages(progress.messages());
  // Written before any work is handed out, so the header comes first and appears even when there
  // are no puzzles.
  if (flags.format == OutputFormat::kCsv) output.Line(CsvHeader(flags));
  // A puzzle is solved in well under a millisecond: the threads take them a batch at a time,
  // so that handing them over costs little beside the solving.
  using Batch = std::vector<PuzzleLine>;
  OrderedWork<Batch, std::vector<Solved>> work(
      flags.jobs,
      [&](int worker, std::uint64_t, const Batch& batch) {
        Solver& solver = solvers[static_cast<size_t>(worker)];
        std::vector<Solved> solved(batch.size());
        for (size_t i = 0; i < batch.size(); ++i) {
          solved[i].line = SolveLine(flags, batch[i], solver);
          // Taken after every line, so that messages stay with the puzzle that caused them and do
          // not run into the next one's.
          solved[i].messages = solver.host.TakeHeld();
        }
        return solved;
      },
      [&](std::vector<Solved>& batch) {
        for (const Solved& solved : batch) {
          progress.messages() << solved.messages;
          if (!output.Line(solved.line)) return false;
          progress.Step();
        }
        return true;
      });
  Batch batch;
  const bool ok =
      ReadPuzzlesUntil(flags.files, std::cin, progress.messages(), [&](const PuzzleLine& line) {
        batch.push_back(line);
        // Reading goes on while the batch is short; a full one is handed over, leaving an empty
        // batch, and Add's answer decides whether reading continues. With 40 puzzles, two batches
        // of 16 leave here and the last 8 are added after the loop.
        return batch.size() < kSolveBatch || work.Add(std::exchange(batch, {}));
      });
  if (!batch.empty()) work.Add(std::move(batch));
  // Must come before the progress line is cleared and the output finished, since the writing
  // callback uses both.
  work.Finish();
  progress.Clear();
  // Called on its own line, because inside the condition below a failed read would skip it.
  const bool written = output.Finish();
  return ok && written ? 0 : 1;
}

// The methods in the order the solver tries them, with their numbers in the trace.
std::string MethodList() {
  // Built from the solver's own table, so the help text follows any change to the methods, their
  // numbers or their order.
  std::string text = "The methods, tried in this order:";
  for (const SolvingMethod& method : kSolvingMethods) {
    text += "\n  ";
    text += std::to_string(method.number);
    text += "  ";
    text += method.name;
  }
  return text;
}

}  // namespace

void AddSolveCommand(CLI::App& app, int& exit_code) {
  // Shared, because the options write into these flags and the callback reads them after this
  // function has returned; the callback's copy of the pointer keeps them alive.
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
      "\"score\" (the difficulty score), \"trace\" (the number of each method as it takes\n"
      "its turn, see below), \"grid\" (every decided digit, \"0\" elsewhere),\n"
      "\"procedure\" (the solving procedure, lines ending in CR LF) and, with --candidates,\n"
      "\"candidates\" (every cell's remaining digits, cell 1 first) and, with --steps,\n"
      "\"steps\" (every step of the procedure as data, see the manual page).\n"
      "--format line prints only the grid, one line per puzzle. --format csv prints a header\n"
      "row and then puzzle,solved,score,trace,grid (and candidates, the cells' digits\n"
      "separated by blanks), with \"puzzle\" written as read with \"0\" for every empty cell;\n"
      "neither has the procedure or the steps.\n" +
          MethodList());
  solve->add_flag("--no-guessing", flags->no_guessing,
                  "Do not guess when the solving methods are stuck");
  solve->add_flag("--no-procedure", flags->no_procedure, "Leave out the \"procedure\" key");
  solve->add_flag("--candidates", flags->candidates,
                  "Add \"candidates\": every cell's remaining digits");
  solve->add_flag("--steps", flags->steps,
                  "Add \"steps\": every step of the procedure with its cells, units, placed digit, "
                  "struck candidates and sentence");
  AddFormatOption(solve, flags->format);
  AddJobsOption(solve, flags->jobs);
  solve->add_option("FILE", flags->files, "Puzzle files; standard input when none is given");
  // The exit code is captured by reference, so the caller's variable must still exist when the
  // command line is parsed.
  solve->callback([flags, &exit_code]() { exit_code = RunSolve(*flags); });
}

}  // namespace zentha::cli
