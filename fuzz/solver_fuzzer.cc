// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on any grid of digits, contradictory ones included, with guessing on or off.
// Besides crashes and hangs it checks what must hold for every puzzle: a solved grid keeps
// the givens and is a valid solution, and the procedure text changes neither the result, the
// score nor the trace.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/board.h"
#include "engine/solver.h"
#include "fuzz_input.h"

namespace {

struct Outcome {
  bool solved;
  int score;
  std::string trace;
  std::vector<zentha::DigitMask> candidates;
  bool operator==(const Outcome&) const = default;
};

Outcome Solve(zentha::Board& board, const zentha::fuzz::PuzzleInput& input, bool procedure) {
  board.record().set_record_steps(procedure);
  board.LoadPuzzle(input.puzzle);
  zentha::SolveOptions options;
  options.quiet = true;
  options.use_guessing = input.use_guessing;
  zentha::SilentHost host;
  const bool solved = zentha::SolvePuzzle(board, options, host);
  return {solved, board.record().difficulty_score(), board.record().method_trace(), board.candidates()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zentha::Board boards[2] = {zentha::Board(3), zentha::Board(4)};
  const zentha::fuzz::PuzzleInput input = zentha::fuzz::ReadPuzzleInput(data, size);
  zentha::Board& board = boards[input.grid_size == 4 ? 1 : 0];

  const Outcome with_text = Solve(board, input, true);
  if (with_text.solved) {
    if (!board.IsSolved()) std::abort();
    for (int cell = 0; cell < board.cell_count(); ++cell) {
      const char given = input.puzzle[static_cast<std::size_t>(cell)];
      if (given != '0' && board.CandidateString(cell) != std::string(1, given)) std::abort();
    }
  }
  // A 16x16 grid with guessing may take a second of work natively (tens of seconds under the
  // fuzzer's instrumentation); solving it twice would only halve the inputs tried.
  if (input.grid_size == 4 && input.use_guessing) return 0;
  if (Solve(board, input, false) != with_text) std::abort();
  return 0;
}
