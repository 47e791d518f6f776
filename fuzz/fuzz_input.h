// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns fuzzer bytes into the inputs the targets hand to the program.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace zentha::fuzz {

// The first byte of an engine input chooses the grid size (bit 0: 16x16) and the switches
// (bit 1: guessing on); the rest are the cells.
struct PuzzleInput {
  int grid_size = 3;
  bool use_guessing = false;
  std::string puzzle;  // exactly cell-count characters of "0" and the size's digits
};

// A byte that is already a cell character of the size (a digit, "0" or ".") is taken as it
// is, so puzzle texts make readable seeds; any other byte is folded onto "0" and the digits.
// Missing cells (all of them in an empty input) are empty; bytes beyond the last cell are ignored.
inline PuzzleInput ReadPuzzleInput(const std::uint8_t* data, std::size_t size) {
  PuzzleInput input;
  const std::uint8_t mode = size > 0 ? data[0] : 0;
  input.grid_size = (mode & 1) != 0 ? 4 : 3;
  input.use_guessing = (mode & 2) != 0;
  const int side = input.grid_size * input.grid_size;
  const int cells = side * side;
  const std::string_view digits = std::string_view(kAllDigits).substr(0, side);
  input.puzzle.assign(static_cast<std::size_t>(cells), '0');
  for (std::size_t k = 0; k < static_cast<std::size_t>(cells) && k + 1 < size; ++k) {
    const char ch = static_cast<char>(data[k + 1]);
    if (ch == '0' || ch == '.') continue;
    if (digits.find(ch) != std::string_view::npos) {
      input.puzzle[k] = ch;
    } else {
      const int index = data[k + 1] % (side + 1);
      input.puzzle[k] = index == 0 ? '0' : digits[static_cast<std::size_t>(index) - 1];
    }
  }
  return input;
}

}  // namespace zentha::fuzz
