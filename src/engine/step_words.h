// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/solve_step.h"

namespace zentha {

// What the sentence of a recorded step is written from: the step and the grid's cell names.
struct StepWords {
  const Geometry& geometry;
  const SolveStep& step;

  // The name of the i-th cell the step names, "A1" .. "P16".
  const std::string& Cell(size_t i = 0) const { return geometry.CellRef(step.cells[i]); }
  char Digit() const { return kAllDigits[step.digit]; }
};

// Appends a text whose length is known where it is written, without counting it again.
template <size_t kSize>
void Put(std::string& out, const char (&text)[kSize]) {
  out.append(text, kSize - 1);
}

inline void AppendNumber(std::string& out, long long value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// The digits of a mask from the lowest, with the separator between two of them.
inline void AppendDigits(std::string& out, DigitMask mask, std::string_view separator = {}) {
  for (DigitMask rest = mask; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
    if (rest != mask) out += separator;
    out += kAllDigits[LowestDigit(rest)];
  }
}

// A row by its letter, a column by its number from 1.
inline void AppendLineName(std::string& out, const SolveStep& step) {
  if (step.unit == UnitKind::kRow) {
    out += static_cast<char>('A' + step.unit_index);
  } else {
    AppendNumber(out, step.unit_index + 1);
  }
}

// " in row A", " in column 3", or the block's words, for the unit a step names.
inline void AppendUnitName(std::string& out, const StepWords& words,
                           std::string_view block_words) {
  if (words.step.unit == UnitKind::kRow) {
    Put(out, "] in row ");
    AppendLineName(out, words.step);
  } else if (words.step.unit == UnitKind::kColumn) {
    Put(out, "] in column ");
    AppendLineName(out, words.step);
  } else {
    out += block_words;
    out += words.geometry.CellRef(words.geometry.BlockCell(words.step.unit_index, 0));
  }
}

// A strike and what it leaves, "only" when one digit.
inline void AppendStrike(std::string& out, const StepWords& words, std::string_view verb) {
  out += verb;
  out += words.Digit();
  Put(out, " from [");
  out += words.Cell();
  out += CountDigits(words.step.left) == 1 ? "] leaves only " : "] leaves ";
  AppendDigits(out, words.step.left);
}

}  // namespace zentha
