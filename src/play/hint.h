// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/host.h"
#include "engine/solve_step.h"
#include "engine/wording.h"
#include "play/grid.h"
#include "play/hint_check.h"
#include "play/step_view.h"

namespace zentha::play {

struct Hint {
  int cell = 0;           // the cell to fill
  char digit = '0';       // the digit it gets
  std::string reason;     // the procedure sentence that decided it
  SolveStep step;         // that step as data: its method, cells, unit and digits
  size_t step_index = 0;  // its place among the steps of the hint's solve
  // The step as the grid shows it: what it lights, strikes and rests on; none when the hint is
  // the cell's true digit instead of a guess the solve took back.
  std::optional<StepView> view;
};

// The cells a hint lights: the unit and the cells its step names, the cell it fills, and the
// cells that prove it (the placed digit that rules a candidate out, a square's corners, ...).
ShownCells HintCells(const Geometry& geometry, const Hint& hint);
// For a nudge: only where the next step is, the unit (or, without one, the cells it names and
// rests on), all in one colour, without the cell it fills.
ShownCells NudgeCells(const Geometry& geometry, const Hint& hint);

// The cells a hint speaks of, in cell order: the cell it fills, the cells its step names and
// every cell of the unit its reason is about.
std::vector<int> HintPlaces(const Geometry& geometry, const Hint& hint);

// What Hint finds for a grid: the check of the grid against the puzzle's one solution and, when
// the grid is sound, the next step, always one the grid accepts (std::nullopt when the solve
// decides no empty cell). `puzzle` holds the puzzle's own digits ("0" for every cell when all
// of the grid's digits are the puzzle's), `grid` what the grid shows.
struct NextStep {
  HintCheck check;
  std::optional<Hint> hint;
};
NextStep FindNextStep(std::string_view puzzle, std::string_view grid, bool use_guessing, Host& host,
                      const Wording& wording = EnglishWording());

// Solves the grid's digits on a board of its own (the caller's board, procedure and givens
// are not touched) and returns the first step of that solve that decides a cell which is
// empty in the grid; std::nullopt when the solve decides none. grid is a puzzle string of the
// grid size (3 or 4). The solve shows its busy window through the host.
std::optional<Hint> FindHint(std::string_view grid, int grid_size, bool use_guessing, Host& host,
                             const Wording& wording = EnglishWording());

// The first cell, empty in grid, that the board's recorded solve places, with the step that
// decided it: the method's sentence when one names that decision, otherwise the "Set cell"
// entry.
std::optional<Hint> FirstDecision(const Board& board, std::string_view grid,
                                  const Wording& wording = EnglishWording());

}  // namespace zentha::play
