// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/wording.h"
#include "engine/host.h"
#include "engine/solve_step.h"
#include "play/hint_check.h"

namespace zentha::play {

struct Hint {
  int cell = 0;        // the cell to fill
  char digit = '0';    // the digit it gets
  std::string reason;  // the procedure sentence that decided it
  SolveStep step;      // that step as data: its method, cells, unit and digits
};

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
NextStep FindNextStep(std::string_view puzzle, std::string_view grid, bool use_guessing,
                      Host& host, const Wording& wording = EnglishWording());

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
