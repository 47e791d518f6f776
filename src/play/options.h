// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentha::play {

// The options of one run. They are never stored: every run starts with these values. Whether
// new puzzles are created when the book runs short is the book's own setting.
struct Options {
  int grid_size = 3;              // block side: 3 (9 x 9) or 4 (16 x 16)
  bool use_guessing = true;       // the solver may guess when its methods are stuck
  bool right_click_help = false;  // a right click on a cell lists its possible digits
  bool show_procedure = false;    // Solve shows the solving procedure afterwards
};

}  // namespace zentha::play
