// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentha::print {

// The print window offers counts up to this; a larger typed count is taken as this.
inline constexpr int kMaxPrintCount = 500;

// The words the pages print: the caption under a grid, the level names in it, the page
// number's word and, when solutions are printed, the words before a puzzle's and a solution's
// number. English unless the window sets the player's language.
struct PageWords {
  std::string level_caption = "level : ";
  std::vector<std::string> level_names;  // by level; none: the English names
  std::string page = "Page ";
  std::string puzzle = "Puzzle ";
  std::string solution = "Solution ";
};

// What the next print job prints. The print commands fill it; it keeps its last values
// between jobs, so the print window opens with the count, puzzles per page and caption
// choice of the last job.
struct PrintSettings {
  int print_count = 1;
  // Puzzle strings of the active grid size, one per puzzle to print; "" prints an empty grid.
  std::vector<std::string> print_puzzles;
  // Character i is the decimal digit of the level of puzzle i.
  std::string print_levels;
  int puzzles_per_page = 1;  // 1, 2 or 4
  bool show_level_names = false;
  // After the puzzle pages, pages of their solutions; every puzzle then carries its number.
  bool print_solutions = false;
  // With print_solutions: the one solution of puzzle i, "" where it has none or several (it
  // gets no place on the solution pages). FindSolutions fills it for each job.
  std::vector<std::string> solutions;
  PageWords words;
};

// The start values. Runs at start-up and whenever the grid is rebuilt for another size.
void InitPrintSettings(PrintSettings& settings);

// The leading number of a text as a user typed it: blanks skipped, then an optional sign,
// digits, a fraction and an exponent; 0 when the text does not start with a number.
double LeadingNumber(std::string_view text);

// A typed number of puzzles: rounded to the nearest whole number (halves to even) and taken
// as kMaxPrintCount above that. Anything that rounds below 1 means nothing to print.
int PrintCountFromText(std::string_view text);

}  // namespace zentha::print
