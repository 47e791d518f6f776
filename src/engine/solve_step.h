// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "engine/geometry.h"

namespace zentha {

// What one entry of the solving procedure says, as data. The score counts the steps as they
// are made; the procedure's sentences are written from them only when someone reads it.
// No cell: what a step's list of cells holds after its last cell.
inline constexpr std::int16_t kNoCell = -1;

enum class StepKind : std::uint8_t {
  kPlaced,        // a decided cell's digit struck from its block, row and column
  kPeerLeftOne,   // that strike left another cell one digit
  kHiddenSingle,  // a digit only one cell of a unit allows
  kClaimed,       // a digit of a row or column confined to one block
  kClaimStrike,   // claiming struck it from a cell and left one digit
  kPointed,       // a digit of a block confined to one row or column
  kPointStrike,   // pointing struck it from a cell of that line
  kHiddenSubset,  // n digits confined to the same n cells of a unit
  kSquare,        // four equal two-digit cells at the corners of a rectangle
  kNakedPair,     // two cells of a unit with the same two digits
  kPairStrike,    // a naked pair struck one of its digits from another cell of the unit
  kAttempt,       // every digit of a tried cell decides another cell alike
  kGuess,         // a digit guessed
  kSummary,       // the closing count of solutions and the last status; stays the last
};
inline constexpr size_t kStepKindCount = static_cast<size_t>(StepKind::kSummary) + 1;

struct SolveStep {
  StepKind kind = StepKind::kSummary;
  UnitKind unit = UnitKind::kNone;
  std::uint8_t unit_index = 0;  // the row, column or block, 0-based
  std::uint8_t digit = 0;       // the digit placed, found or struck, 0-based
  // The cells the step names, the main cell first: an attempt's decided and tried cell, a
  // square's two corners, a pair's two cells, a subset's n cells; kNoCell after the last.
  std::array<std::int16_t, 4> cells{kNoCell, kNoCell, kNoCell, kNoCell};
  DigitMask digits = 0;  // a pair's, a subset's or a tried cell's digits

  // Filled in by the board when the step is recorded.
  std::uint8_t method = 0;     // the method at work
  bool opens_method = false;   // a new method: its header comes first
  bool grid_before = false;    // and before the header, the status the previous one left
  bool solved = false;         // summary: solved without guessing
  DigitMask left = 0;          // what the main cell keeps after the step
  std::int32_t count = 0;      // cells to go after a placement; the summary's solution count
  std::int32_t grid = -1;      // the status grid written with the step, if any
};

// The cells of a step, the main cell first.
constexpr std::array<std::int16_t, 4> StepCells(int main, int second = kNoCell,
                                                int third = kNoCell, int fourth = kNoCell) {
  return {static_cast<std::int16_t>(main), static_cast<std::int16_t>(second),
          static_cast<std::int16_t>(third), static_cast<std::int16_t>(fourth)};
}

}  // namespace zentha
