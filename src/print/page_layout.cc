// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_layout.h"

#include <algorithm>
#include <string>

#include "book/level_names.h"

namespace zentha::print {
namespace {

// Any value other than 2 or 4, such as 0 or 3, gives one puzzle a page. The result also bounds the
// index into the four grid centres in PrintPuzzlePages, so a new value needs a branch and room
// there.
int NormalPerPage(int per_page) { return per_page == 2 || per_page == 4 ? per_page : 1; }

// The level digit of puzzle i (0-based); a missing or non-digit character counts as 0.
int LevelOf(const std::string& levels, int i) {
  if (i >= static_cast<int>(levels.size())) return 0;
  const char ch = levels[static_cast<size_t>(i)];
  return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

// With `centred`, `anchor_x` is the middle of the text; without it, the text's right end. Font
// size and weight stay changed on return, so the page loops set their own font again before the
// next grid.
void PrintFooter(PrintSurface& surface, const PageWords& words, int page, double anchor_x,
                 bool centred) {
  const std::string text = words.page + std::to_string(page);
  surface.SetFontSize(kFooterFontSize);
  surface.SetFontBold(false);
  const double width = surface.TextWidth(text);
  surface.SetCurrentX(centred ? anchor_x - width / 2 : anchor_x - width);
  // The text's top sits two text heights above the bottom edge, which leaves one blank text height
  // beneath it.
  surface.SetCurrentY(surface.ScaleHeight() - 2 * surface.TextHeight(text));
  surface.PrintText(text);
}

// A name in `words` wins; a level beyond that list falls back to LevelNames.
std::string LevelCaption(const PageWords& words, int level) {
  const auto index = static_cast<size_t>(level);
  return words.level_caption + (index < words.level_names.size() ? words.level_names[index]
                                                                 : std::string(LevelNames(level)));
}

// The frame and block borders thick, the other lines thin; lines that would reach the bottom
// (right) edge of the printable area are left out.
void DrawGridLines(PrintSurface& surface, double top, double left, double cell, int grid_size) {
  const int n = grid_size * grid_size;
  const double side = n * cell;
  // Every vertical line ends at the same bottom, so one test keeps or drops them all together; the
  // horizontals are tested the same way against the right edge. Digits and captions are drawn by
  // the callers either way.
  if (top + side < surface.ScaleHeight()) {
    for (int j = 0; j <= n; ++j) {
      surface.SetLineWidth(j % grid_size == 0 ? kThickLine : kThinLine);
      surface.DrawLine(left + j * cell, top, left + j * cell, top + side, kBlack);
    }
  }
  if (left + side < surface.ScaleWidth()) {
    for (int j = 0; j <= n; ++j) {
      surface.SetLineWidth(j % grid_size == 0 ? kThickLine : kThinLine);
      surface.DrawLine(left, top + j * cell, left + side, top + j * cell, kBlack);
    }
  }
}

// Solution grids across a page: three 9 x 9, two 16 x 16.
int SolutionColumns(int grid_size) { return grid_size == 3 ? 3 : 2; }

// "Puzzle 7" at the left end of the caption's line under a grid, in the caption's font.
void DrawPuzzleNumber(PrintSurface& surface, double top, double left, double cell, int number,
                      int grid_size, const PageWords& words) {
  // Expects the digit font to be current, as DrawPuzzle leaves it. Dividing by the same 2.5 as the
  // level caption puts both texts on one line; the size is put back at the end.
  const double font_size = surface.FontSize();
  surface.SetFontSize(font_size / 2.5);
  const std::string text = words.puzzle + std::to_string(number);
  surface.SetCurrentX(left);
  surface.SetCurrentY(top + grid_size * grid_size * cell + surface.TextHeight(text));
  surface.PrintText(text);
  surface.SetFontSize(font_size);
}

}  // namespace

// Must run before the page is measured, because the layout's margins are in centimetres.
// PrintSolutionPages doesn't call it and relies on its caller having done so.
void SetPrinterScale(PrintSurface& surface) {
  surface.SetSolidLines();
  surface.SetCentimetreScale();
}

void PrintPuzzlePages(const PrintSettings& settings, int grid_size, PrintSurface& surface) {
  if (settings.print_count < 1) return;
  SetPrinterScale(surface);
  // The 3 cm are the 2 cm left margin and 1 cm on the right; the 2 cm of height are 1 cm above and
  // 1 cm below.
  const double w = surface.ScaleWidth() - 3;
  const double h = surface.ScaleHeight() - 2;
  const double w2 = w / 2, w4 = w2 / 2, h2 = h / 2, h4 = h2 / 2;
  const int n = grid_size * grid_size;
  const int per_page = NormalPerPage(settings.puzzles_per_page);

  // Grid centres, left to right and top to bottom; margins of 2 cm left and 1 cm at the top.
  struct Point {
    double x, y;
  };
  Point centres[4] = {};
  double cell = 0;
  if (per_page == 1) {
    // On a 21 x 29.7 cm page w is 18 and h is 27.7, so a 9 x 9 cell is 2 cm and the grid runs from
    // 2 to 20 cm across, short of the right edge.
    cell = std::min(w, h) / n;
    centres[0] = {w2 + 2, h2 + 1};
  } else if (per_page == 2) {
    // The factor keeps 15% of the tighter dimension free. On the same page h2 is 13.85, the cell
    // about 1.31 cm and the grid about 11.8 cm high, with about 1 cm of its share left above and
    // below.
    cell = std::min(w, h2) / n * 0.85;
    centres[0] = {w2 + 2, h4 + 1};
    centres[1] = {w2 + 2, h2 + h4 + 1};
  } else {
    cell = std::min(w2, h2) / n * 0.85;
    centres[0] = {w4 + 2, h4 + 1};
    centres[1] = {w2 + w4 + 2, h4 + 1};
    centres[2] = {w4 + 2, h2 + h4 + 1};
    centres[3] = {w2 + w4 + 2, h2 + h4 + 1};
  }
  const double half = n * cell / 2;

  int place = 0;  // puzzles on the current page
  int page = 1;
  for (int i = 0; i < settings.print_count; ++i) {
    surface.SetFontBold(true);
    // Set anew for each puzzle, since a footer leaves a smaller, lighter font behind.
    surface.SetFontSize(cell * 20);
    // With fewer puzzles than `print_count`, the remaining places get an empty grid.
    const std::string_view puzzle = i < static_cast<int>(settings.print_puzzles.size())
                                        ? std::string_view(settings.print_puzzles[i])
                                        : std::string_view();
    const Point& centre = centres[place];
    DrawPuzzle(surface, centre.y - half, centre.x - half, cell, puzzle,
               LevelOf(settings.print_levels, i), grid_size, settings.show_level_names,
               settings.words);
    // The number is the one DrawSolution puts in its heading, so a reader can match a puzzle with
    // its solution.
    if (settings.print_solutions) {
      DrawPuzzleNumber(surface, centre.y - half, centre.x - half, cell, i + 1, grid_size,
                       settings.words);
    }
    // With five puzzles at four a page, the fourth brings the footer and a new page, and the fifth
    // leaves `place` at 1 for the footer after the loop.
    if (++place < per_page) continue;
    PrintFooter(surface, settings.words, page, w2, true);
    surface.NewPage();
    place = 0;
    ++page;
  }
  // A last page that is not full has not had its footer yet. It ends at the middle of the
  // page rather than standing centred on it.
  if (place != 0) PrintFooter(surface, settings.words, page, w2, false);
  if (settings.print_solutions && SolutionPlaces(settings, grid_size) > 0) {
    // After a full last page the loop has already started a new one and raised `page`, so only a
    // part-filled page needs it here.
    if (place != 0) {
      surface.NewPage();
      ++page;
    }
    PrintSolutionPages(settings, grid_size, page, surface);
  }
  surface.EndDoc();
}

// For grid size 3 this gives nine upright and six on its side; for 4 it gives four either way.
int SolutionsPerPage(int grid_size, bool portrait) {
  const int columns = SolutionColumns(grid_size);
  return columns * (portrait ? columns : 2);
}

// Counts solutions of exactly the full length, 81 characters for grid size 3. The test must match
// the one in PrintSolutionPages, or the caller could open a solution section with nothing in it.
int SolutionPlaces(const PrintSettings& settings, int grid_size) {
  const size_t cells = static_cast<size_t>(grid_size * grid_size * grid_size * grid_size);
  int places = 0;
  for (int i = 0; i < settings.print_count && i < static_cast<int>(settings.solutions.size());
       ++i) {
    places += settings.solutions[static_cast<size_t>(i)].size() == cells ? 1 : 0;
  }
  return places;
}

// Starts drawing on the current page, which must be blank, and numbers it `first_page`. Ending the
// document is left to the caller.
void PrintSolutionPages(const PrintSettings& settings, int grid_size, int first_page,
                        PrintSurface& surface) {
  const double w = surface.ScaleWidth() - 3;
  const double h = surface.ScaleHeight() - 2;
  const int n = grid_size * grid_size;
  const size_t cells = static_cast<size_t>(n * n);
  // Three (9 x 9) or two (16 x 16) across, as many down on an upright page, two down on a
  // page lying on its side; each grid centred in its share, 2 cm in from the left and 1 cm
  // from the top, as on the puzzle pages.
  const int columns = SolutionColumns(grid_size);
  const int per_page = SolutionsPerPage(grid_size, h >= w);
  const double column_width = w / columns;
  const double row_height = h / (per_page / columns);
  const double cell = std::min(column_width, row_height) / n * 0.85;
  const double half = n * cell / 2;

  int place = 0;
  int page = first_page;
  for (int i = 0; i < settings.print_count && i < static_cast<int>(settings.solutions.size());
       ++i) {
    const std::string& solution = settings.solutions[static_cast<size_t>(i)];
    // A skipped solution uses up no place but keeps its number: if the second is missing, the
    // third moves into the second place and is still headed 3.
    if (solution.size() != cells) continue;
    const std::string_view puzzle = i < static_cast<int>(settings.print_puzzles.size())
                                        ? std::string_view(settings.print_puzzles[i])
                                        : std::string_view();
    // Place 4 with three columns is column 1, row 1; the integer division by `columns` gives the
    // row, and 0.5 moves to the middle of the share.
    const double centre_x = column_width * (place % columns + 0.5) + 2;
    const double centre_y = row_height * (place / columns + 0.5) + 1;
    DrawSolution(surface, centre_y - half, centre_x - half, cell, puzzle, solution,
                 LevelOf(settings.print_levels, i), grid_size, settings.show_level_names, i + 1,
                 settings.words);
    if (++place < per_page) continue;
    PrintFooter(surface, settings.words, page, w / 2, true);
    surface.NewPage();
    place = 0;
    ++page;
  }
  // As on the puzzle pages, the footer of a last page that is not full ends at the middle.
  if (place != 0) PrintFooter(surface, settings.words, page, w / 2, false);
}

void DrawSolution(PrintSurface& surface, double top, double left, double cell,
                  std::string_view puzzle, std::string_view solution, int level, int grid_size,
                  bool show_level_names, int number, const PageWords& words) {
  const int n = grid_size * grid_size;
  const double side = n * cell;
  const double digit_size = cell * 20;
  DrawGridLines(surface, top, left, cell, grid_size);

  surface.SetTextColour(kBlack);
  surface.SetFontBold(true);
  surface.SetFontSize(digit_size);
  const std::string heading = words.solution + std::to_string(number);
  surface.SetCurrentX(left + side / 2 - surface.TextWidth(heading) / 2);
  surface.SetCurrentY(top - 1.25 * surface.TextHeight(heading));
  surface.PrintText(heading);

  if (show_level_names) {
    surface.SetFontBold(false);
    surface.SetFontSize(digit_size * 0.8);
    const std::string text = LevelCaption(words, level);
    surface.SetCurrentX(left + side / 2 - surface.TextWidth(text) / 2);
    surface.SetCurrentY(top + side + surface.TextHeight(text) / 4);
    surface.PrintText(text);
  }

  // The level caption may have shrunk the font, and the digits are measured with the current one.
  surface.SetFontSize(digit_size);
  const int cells = std::min(n * n, static_cast<int>(solution.size()));
  for (int k = 0; k < cells; ++k) {
    const std::string_view digit = solution.substr(static_cast<size_t>(k), 1);
    // A character counts as given only where puzzle and solution agree. A blank, a differing clue
    // or a position past the puzzle's end is printed grey and light.
    const bool given = static_cast<size_t>(k) < puzzle.size() && puzzle.substr(k, 1) == digit;
    // Weight comes before measuring, because bold text can be wider and the digit would sit off
    // centre.
    surface.SetFontBold(given);
    surface.SetTextColour(given ? kBlack : kFilledGrey);
    const int r = k / n, c = k % n;
    surface.SetCurrentX(left + c * cell + cell / 2 - surface.TextWidth(digit) / 2);
    surface.SetCurrentY(top + r * cell + cell / 2 - surface.TextHeight(digit) / 2);
    surface.PrintText(digit);
  }
  // PrintFooter sets no colour, so a grey left here would carry over to the footer.
  surface.SetTextColour(kBlack);
}

// Clues are printed in the size, weight and colour current on entry; the caller sets the first
// two.
void DrawPuzzle(PrintSurface& surface, double top, double left, double cell,
                std::string_view puzzle, int level, int grid_size, bool show_level_names,
                const PageWords& words) {
  const int n = grid_size * grid_size;
  const double side = n * cell;
  DrawGridLines(surface, top, left, cell, grid_size);

  if (show_level_names) {
    const double font_size = surface.FontSize();
    surface.SetFontSize(font_size / 2.5);
    const std::string text = LevelCaption(words, level);
    surface.SetCurrentX(left + side / 2 - surface.TextWidth(text) / 2);
    surface.SetCurrentY(top + side + surface.TextHeight(text));
    surface.PrintText(text);
    surface.SetFontSize(font_size);
  }

  const int cells = std::min(n * n, static_cast<int>(puzzle.size()));
  for (int k = 0; k < cells; ++k) {
    const std::string_view clue = puzzle.substr(static_cast<size_t>(k), 1);
    // Only "0" marks an empty cell; other characters are printed as they are.
    if (clue == "0") continue;
    const int r = k / n, c = k % n;
    surface.SetCurrentX(left + c * cell + cell / 2 - surface.TextWidth(clue) / 2);
    surface.SetCurrentY(top + r * cell + cell / 2 - surface.TextHeight(clue) / 2);
    surface.PrintText(clue);
  }
}

}  // namespace zentha::print
