// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_surface.h"

namespace zentha::print {
namespace {

using testing::RecordingSurface;

// A printable area of 21 x 29 cm: W = 18, H = 27, so W2 = 9, W4 = 4.5, H2 = 13.5, H4 = 6.75.
constexpr double kWidth = 21;
constexpr double kHeight = 29;

const std::string kPuzzle9 =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

PrintSettings Settings(int count, int per_page, const std::string& puzzle = kPuzzle9) {
  PrintSettings settings;
  settings.print_count = count;
  settings.puzzles_per_page = per_page;
  settings.print_puzzles.assign(static_cast<size_t>(count), puzzle);
  settings.print_levels.assign(static_cast<size_t>(count), '3');
  return settings;
}

struct Corner {
  double left, top;
};

// The top-left corners of the grids drawn, read from the first vertical line of each.
std::vector<Corner> GridCorners(const RecordingSurface& surface, int grid_size) {
  const size_t lines_per_grid = 2 * static_cast<size_t>(grid_size * grid_size + 1);
  std::vector<Corner> corners;
  for (size_t i = 0; i < surface.lines.size(); i += lines_per_grid) {
    corners.push_back({surface.lines[i].x1, surface.lines[i].y1});
  }
  return corners;
}

TEST(PrintPuzzlePages, NothingHappensBelowOnePuzzle) {
  for (const int count : {0, -3}) {
    RecordingSurface surface(kWidth, kHeight);
    PrintSettings settings = Settings(0, 1);
    settings.print_count = count;
    PrintPuzzlePages(settings, 3, surface);
    EXPECT_TRUE(surface.calls.empty());
    EXPECT_TRUE(surface.lines.empty());
    EXPECT_TRUE(surface.texts.empty());
  }
}

// Cell sizes and grid places for every number to a page, on both grid sizes.
TEST(PrintPuzzlePages, CellsAndPlacesByPuzzlesPerPage) {
  struct Case {
    int per_page;
    int grid_size;
    double cell;
    std::vector<Corner> centres;
  };
  const std::vector<Case> cases = {
      {1, 3, 18.0 / 9, {{11, 14.5}}},
      // H2 (13.5) is smaller than W (18): the grids are 0.85 x H2 high and wide.
      {2, 3, 13.5 / 9 * 0.85, {{11, 7.75}, {11, 21.25}}},
      {4, 3, 9.0 / 9 * 0.85, {{6.5, 7.75}, {15.5, 7.75}, {6.5, 21.25}, {15.5, 21.25}}},
      {1, 4, 18.0 / 16, {{11, 14.5}}},
      {2, 4, 13.5 / 16 * 0.85, {{11, 7.75}, {11, 21.25}}},
      {4, 4, 9.0 / 16 * 0.85, {{6.5, 7.75}, {15.5, 7.75}, {6.5, 21.25}, {15.5, 21.25}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("per page " + std::to_string(c.per_page) + ", grid size " +
                 std::to_string(c.grid_size));
    const int n = c.grid_size * c.grid_size;
    const std::string puzzle = std::string(static_cast<size_t>(n * n - 1), '0') + "1";
    RecordingSurface surface(kWidth, kHeight);
    PrintPuzzlePages(Settings(c.per_page, c.per_page, puzzle), c.grid_size, surface);

    const std::vector<Corner> corners = GridCorners(surface, c.grid_size);
    ASSERT_EQ(corners.size(), c.centres.size());
    const double half = n * c.cell / 2;
    for (size_t k = 0; k < corners.size(); ++k) {
      EXPECT_NEAR(corners[k].left, c.centres[k].left - half, 1e-9) << "grid " << k + 1;
      EXPECT_NEAR(corners[k].top, c.centres[k].top - half, 1e-9) << "grid " << k + 1;
    }
    // Each grid's one clue, in the bold font of cell x 20 points, centred in the last cell.
    const auto clues = surface.TextsStartingWith("1");
    ASSERT_EQ(clues.size(), c.centres.size());
    const double size = c.cell * 20;
    EXPECT_NEAR(clues[0].size, size, 1e-9);
    EXPECT_TRUE(clues[0].bold);
    const double width = size * RecordingSurface::kCharWidthPerPoint;
    const double height = size * RecordingSurface::kLineHeightPerPoint;
    EXPECT_NEAR(clues[0].x, corners[0].left + (n - 1) * c.cell + c.cell / 2 - width / 2, 1e-9);
    EXPECT_NEAR(clues[0].y, corners[0].top + (n - 1) * c.cell + c.cell / 2 - height / 2, 1e-9);
    EXPECT_EQ(surface.page, 2);  // one full page, then the page that stays empty
  }
}

TEST(PrintPuzzlePages, ThickFrameAndBlockBordersThinLinesBetween) {
  for (const int grid_size : {3, 4}) {
    const int n = grid_size * grid_size;
    RecordingSurface surface(kWidth, kHeight);
    PrintPuzzlePages(Settings(1, 1, ""), grid_size, surface);
    ASSERT_EQ(surface.lines.size(), static_cast<size_t>(2 * (n + 1)));
    const double cell = 18.0 / n;
    for (int j = 0; j <= n; ++j) {
      const RecordingSurface::Line& vertical = surface.lines[static_cast<size_t>(j)];
      const RecordingSurface::Line& horizontal = surface.lines[static_cast<size_t>(n + 1 + j)];
      const int width = j % grid_size == 0 ? 8 : 1;
      EXPECT_EQ(vertical.width, width) << "vertical line " << j;
      EXPECT_EQ(horizontal.width, width) << "horizontal line " << j;
      EXPECT_EQ(vertical.colour, kBlack);
      EXPECT_NEAR(vertical.x1, 2 + j * cell, 1e-9);
      EXPECT_NEAR(vertical.y2 - vertical.y1, 18, 1e-9);
      EXPECT_NEAR(horizontal.y1, 5.5 + j * cell, 1e-9);
      EXPECT_NEAR(horizontal.x2 - horizontal.x1, 18, 1e-9);
    }
    EXPECT_TRUE(surface.texts.size() == 1) << "an empty puzzle prints only its footer";
  }
}

TEST(PrintPuzzlePages, OnePerPageFootsEveryPageCentred) {
  RecordingSurface surface(kWidth, kHeight);
  PrintPuzzlePages(Settings(2, 1), 3, surface);
  EXPECT_EQ(surface.calls, (std::vector<std::string>{"SetSolidLines", "SetCentimetreScale",
                                                     "NewPage", "NewPage", "EndDoc"}));
  const auto footers = surface.TextsStartingWith("Page ");
  ASSERT_EQ(footers.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    const RecordingSurface::Text& footer = footers[static_cast<size_t>(k)];
    EXPECT_EQ(footer.text, "Page " + std::to_string(k + 1));
    EXPECT_EQ(footer.page, k + 1);
    EXPECT_EQ(footer.size, 8);
    EXPECT_FALSE(footer.bold);
    EXPECT_NEAR(footer.x, 9 - 6 * 8 * 0.02 / 2, 1e-9);  // centred on W2
    EXPECT_NEAR(footer.y, kHeight - 2 * 8 * 0.03, 1e-9);
  }
}

TEST(PrintPuzzlePages, PartialLastPageFooterEndsAtTheMiddle) {
  RecordingSurface surface(kWidth, kHeight);
  PrintPuzzlePages(Settings(5, 4), 3, surface);
  EXPECT_EQ(std::count(surface.calls.begin(), surface.calls.end(), "NewPage"), 1);
  EXPECT_EQ(surface.calls.back(), "EndDoc");
  const auto footers = surface.TextsStartingWith("Page ");
  ASSERT_EQ(footers.size(), 2u);
  const double width = 6 * 8 * 0.02;
  EXPECT_EQ(footers[0].text, "Page 1");
  EXPECT_NEAR(footers[0].x, 9 - width / 2, 1e-9);
  EXPECT_EQ(footers[1].text, "Page 2");
  EXPECT_EQ(footers[1].page, 2);
  EXPECT_NEAR(footers[1].x, 9 - width, 1e-9);
  // The fifth grid stands in the first place of the second page.
  const std::vector<Corner> corners = GridCorners(surface, 3);
  ASSERT_EQ(corners.size(), 5u);
  EXPECT_NEAR(corners[4].left, corners[0].left, 1e-9);
  EXPECT_NEAR(corners[4].top, corners[0].top, 1e-9);
  EXPECT_EQ(surface.lines.back().page, 2);
}

TEST(PrintPuzzlePages, CaptionsUnderTheGridsWhenAsked) {
  PrintSettings settings = Settings(2, 1);
  settings.print_levels = "4";  // the second puzzle has no digit: level 0
  settings.show_level_names = true;
  RecordingSurface surface(kWidth, kHeight);
  PrintPuzzlePages(settings, 3, surface);
  const auto captions = surface.TextsStartingWith("level : ");
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[0].text, "level : Hard");
  EXPECT_EQ(captions[1].text, "level : Easy");
  // cell 2: digits of 40 points, the caption at 40 / 2.5 = 16, centred one line below.
  EXPECT_NEAR(captions[0].size, 16, 1e-9);
  EXPECT_NEAR(captions[0].x, 2 + 9 - 12 * 16 * 0.02 / 2, 1e-9);
  EXPECT_NEAR(captions[0].y, 5.5 + 18 + 16 * 0.03, 1e-9);
  // The digits after the caption are back at full size.
  EXPECT_NEAR(surface.texts.back().size, 8, 1e-9);  // the footer
  EXPECT_NEAR(surface.TextsStartingWith("5")[0].size, 40, 1e-9);

  settings.show_level_names = false;
  RecordingSurface plain(kWidth, kHeight);
  PrintPuzzlePages(settings, 3, plain);
  EXPECT_TRUE(plain.TextsStartingWith("level").empty());
}

TEST(PrintPuzzlePages, CluesAsTheyAreAndEmptyCellsEmpty) {
  // A 16 x 16 puzzle: "0" stays empty, letters print as they are.
  std::string puzzle(256, '0');
  puzzle[0] = 'A';
  puzzle[17] = 'G';
  puzzle[255] = '9';
  PrintSettings settings = Settings(3, 2, puzzle);
  settings.print_puzzles[1] = "";    // a puzzle the book could not give
  settings.print_puzzles.resize(2);  // and one missing altogether
  RecordingSurface surface(kWidth, kHeight);
  PrintPuzzlePages(settings, 4, surface);
  std::vector<std::string> clues;
  for (const auto& t : surface.texts) {
    if (t.size > 8) clues.push_back(t.text);
  }
  EXPECT_EQ(clues, (std::vector<std::string>{"A", "G", "9"}));
  EXPECT_EQ(GridCorners(surface, 4).size(), 3u);  // every grid is drawn
}

TEST(DrawPuzzle, GridReachingAnEdgeLosesLinesButKeepsClues) {
  struct Case {
    double top, left;
    int vertical, horizontal;
  };
  // A 9 x 9 grid of 2 cm cells is 18 cm wide and high, on a 21 x 29 cm page.
  const std::vector<Case> cases = {
      {5, 2, 10, 10},  // inside
      {11, 2, 0, 10},  // its bottom at 29 is not above the page's bottom: no vertical lines
      {5, 3, 10, 0},   // its right edge at 21 is not inside the page: no horizontal lines
      {12, 4, 0, 0},
  };
  for (const Case& c : cases) {
    RecordingSurface surface(kWidth, kHeight);
    surface.SetFontSize(40);
    DrawPuzzle(surface, c.top, c.left, 2, kPuzzle9, 0, 3, true);
    const auto vertical = std::count_if(surface.lines.begin(), surface.lines.end(),
                                        [](const auto& line) { return line.x1 == line.x2; });
    const auto horizontal = static_cast<int>(surface.lines.size()) - vertical;
    EXPECT_EQ(vertical, c.vertical) << "top " << c.top << ", left " << c.left;
    EXPECT_EQ(horizontal, c.horizontal) << "top " << c.top << ", left " << c.left;
    EXPECT_EQ(surface.texts.size(), 31u);  // 30 clues and the caption
  }
}

}  // namespace
}  // namespace zentha::print
