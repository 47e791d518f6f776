// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentha::play {

// What the puzzle reader takes from one line of a file or of pasted text: leading blanks
// skipped, then up to the first comma (or a quoted text without its quotes), trailing blanks
// and line ends dropped.
std::string ReadField(std::string_view line);

// The fields of pasted text, one per line, without the empty lines at its end.
std::vector<std::string> PuzzleTextFields(std::string_view text);

// How puzzle lines give a grid of the side: one line of every cell (the .sud form), one line
// per row, or neither.
enum class PuzzleForm { kOneLine, kRows, kNone };
PuzzleForm FormOfFields(const std::vector<std::string>& fields, int side);

}  // namespace zentha::play
