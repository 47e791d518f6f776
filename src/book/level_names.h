// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace zentha {

// Levels are numbered 0 ("Easy") to 6 ("Hardest") everywhere: the level menu, the rating,
// the generator, the book and the print window.
inline constexpr int kLevelCount = 7;
inline constexpr int kHardestLevel = kLevelCount - 1;

inline constexpr std::array<std::string_view, kLevelCount> kLevelNameTable = {
    "Easy", "Mild", "Moderate", "Difficult", "Hard", "Harder", "Hardest"};

// The name of a level index ("Easy" .. "Hardest"); "" for an index outside 0..6.
constexpr std::string_view LevelNames(int level) {
  return level >= 0 && level < kLevelCount ? kLevelNameTable[level] : std::string_view();
}

// The application's default message title.
inline constexpr std::string_view kDefaultTitle = "Zentha Sudoku";
// The title of the message that a book or profile file is missing.
inline constexpr std::string_view kFileNotFoundTitle = "File Not Found";

}  // namespace zentha
