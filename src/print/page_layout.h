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
void PrintPuzzlePages(const PrintSettings& settings, int grid_size, PrintSurface& surface);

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
