#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/host.h"

namespace zentha::play {

struct Hint {
  int cell = 0;        // the cell to fill, 1-based
  char digit = '0';    // the digit it gets
  std::string reason;  // the procedure sentence that decided it
};

// Solves the grid's digits on a board of its own (the caller's board, procedure and givens
// are not touched) and returns the first step of that solve that decides a cell which is
// empty in the grid; std::nullopt when the solve decides none. grid is a puzzle string of the
// grid size (3 or 4). The solve shows its busy window through the host.
std::optional<Hint> FindHint(std::string_view grid, int grid_size, bool use_guessing, Host& host);

// The first cell, empty in grid, that the board's recorded solve places, with the step that
// decided it: the method's sentence when one names that decision, otherwise the "Set cell"
// entry.
std::optional<Hint> FirstDecision(const Board& board, std::string_view grid);

}  // namespace zentha::play
