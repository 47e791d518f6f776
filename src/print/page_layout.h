// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "print/print_settings.h"
#include "print/print_surface.h"

namespace zentha::print {

// Line widths of the grids, in device pixels: the frame and block borders, the other lines.
inline constexpr int kThickLine = 8;
inline constexpr int kThinLine = 1;
// The footer's font size in points.
inline constexpr double kFooterFontSize = 8;

// Solid lines, measured in centimetres.
void SetPrinterScale(PrintSurface& surface);

// One print job of the settings' puzzles on the surface: PuzzlesPerPage grids to a page, each
// centred in its share of the page, with a page number at the foot of every page. Puzzles are
// of the grid size (block side 3 or 4). Nothing at all happens when the count is below 1. A
// PuzzlesPerPage other than 2 or 4 is taken as 1.
//
// With print_solutions, every puzzle carries its number ("Puzzle 7") at the left end of its
// caption's line, and after the puzzle pages come the pages of the solutions in the settings
// (PrintSolutionPages), their page numbers running on; without a solution to print there are
// none.
void PrintPuzzlePages(const PrintSettings& settings, int grid_size, PrintSurface& surface);

// Solutions to a page: three by three 9 x 9 grids on an upright page, three by two on a page
// lying on its side; two by two 16 x 16 grids.
int SolutionsPerPage(int grid_size, bool portrait);
// The solutions of the settings that get a place: those of the grid's cell count.
int SolutionPlaces(const PrintSettings& settings, int grid_size);

// The solution pages: the settings' solutions in puzzle order, SolutionsPerPage to a page in
// columns and rows, each grid centred in its share and 0.85 of it, filled left to right and
// top to bottom; a puzzle without a solution is passed over. Pages are numbered from
// first_page on, as the puzzle pages are.
void PrintSolutionPages(const PrintSettings& settings, int grid_size, int first_page,
                        PrintSurface& surface);

// One solved grid with its top-left corner at (left, top): the lines as DrawPuzzle draws them,
// "Solution <number>" centred above it in bold at the digits' size (cell x 20 points), with
// show_level_names the level caption under it at 0.8 of that size, and every digit of the
// solution: the puzzle's givens bold and black, the digits filled in plain and grey.
void DrawSolution(PrintSurface& surface, double top, double left, double cell,
                  std::string_view puzzle, std::string_view solution, int level, int grid_size,
                  bool show_level_names, int number, const PageWords& words = PageWords{});

// One grid with its top-left corner at (left, top) and cells of the given side, in
// centimetres: thick frame and block borders, thin lines between, the clues of the puzzle
// centred in their cells in the current font ("0" and characters past the end of the puzzle
// are empty cells) and, with show_level_names, the caption "level : <name>" under the grid.
// A grid that would reach the bottom (right) edge of the printable area loses its vertical
// (horizontal) lines; its clues and caption are still printed.
void DrawPuzzle(PrintSurface& surface, double top, double left, double cell,
                std::string_view puzzle, int level, int grid_size, bool show_level_names,
                const PageWords& words = PageWords{});

}  // namespace zentha::print
