// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cstring>
#include <system_error>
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

// A short sentence laid out in a buffer and appended to the text at once, where a piece at a
// time would grow the text and check its room for every piece: for the sentences written
// most often, a placement's and a strike's. Pieces beyond its room are not written; the
// sentences it serves stay far below it.
class SentenceBuffer {
 public:
  template <size_t kSize>
  void Put(const char (&text)[kSize]) {
    if (length_ + (kSize - 1) > kRoom) return;
    std::memcpy(buffer_ + length_, text, kSize - 1);  // of a known length: no call
    length_ += kSize - 1;
  }
  // A short text: a cell's name, a verb.
  void Add(std::string_view text) {
    for (const char ch : text) Add(ch);
  }
  void Add(char ch) {
    if (length_ < kRoom) buffer_[length_++] = ch;
  }
  void Number(long long value) {
    const auto result = std::to_chars(buffer_ + length_, buffer_ + kRoom, value);
    if (result.ec == std::errc()) length_ = static_cast<size_t>(result.ptr - buffer_);
  }
  void Digits(DigitMask mask) {
    for (DigitMask rest = mask; rest != 0; rest &= static_cast<DigitMask>(rest - 1)) {
      Add(kAllDigits[LowestDigit(rest)]);
    }
  }
  void AppendTo(std::string& out) const { out.append(buffer_, length_); }

 private:
  static constexpr size_t kRoom = 128;
  char buffer_[kRoom];
  size_t length_ = 0;
};

// A strike and what it leaves, "only" when one digit.
inline void AppendStrike(std::string& out, const StepWords& words, std::string_view verb) {
  SentenceBuffer sentence;
  sentence.Add(verb);
  sentence.Add(words.Digit());
  sentence.Put(" from [");
  sentence.Add(words.Cell());
  if (CountDigits(words.step.left) == 1) {
    sentence.Put("] leaves only ");
  } else {
    sentence.Put("] leaves ");
  }
  sentence.Digits(words.step.left);
  sentence.AppendTo(out);
}

}  // namespace zentha
