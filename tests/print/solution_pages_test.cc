// SPDX-License-Identifier: GPL-3.0-or-later
// The solution pages after the puzzle pages, on a surface that records every call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/page_layout.h"
#include "print/print_solutions.h"
#include "recording_surface.h"

namespace zentha::print {
namespace {

using testing::RecordingSurface;

const std::string kPuzzle9 =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string kSolution9 =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// One clue: many solutions.
const std::string kOpen9 = std::string(80, '0') + "1";

struct Point {
  double x, y;
};

// The top-left corners of the grids drawn on the pages from `first_page` on, read from the
// first vertical line of each.
std::vector<Point> GridCorners(const RecordingSurface& surface, int grid_size, int first_page) {
  const size_t lines_per_grid = 2 * static_cast<size_t>(grid_size * grid_size + 1);
  std::vector<Point> corners;
  for (size_t i = 0; i < surface.lines.size(); i += lines_per_grid) {
    if (surface.lines[i].page >= first_page) {
      corners.push_back({surface.lines[i].x1, surface.lines[i].y1});
    }
  }
  return corners;
}

std::vector<RecordingSurface::Text> OnPage(const std::vector<RecordingSurface::Text>& texts,
                                           int page) {
  std::vector<RecordingSurface::Text> found;
  for (const auto& t : texts) {
    if (t.page == page) found.push_back(t);
  }
  return found;
}

// Nine 9 x 9 solutions on an upright page, six on a page lying on its side, four 16 x 16:
// each grid centred in its share of the page, 0.85 of the share's smaller side.
TEST(SolutionPages, PlacesOnUprightAndSidewaysPages) {
  struct Case {
    double width, height;
    int grid_size;
    double share_width, share_height;
    int columns, per_page;
  };
  // Printable areas of 21 x 29 cm (W = 18, H = 27) and 29 x 21 cm (W = 26, H = 19).
  const std::vector<Case> cases = {
      {21, 29, 3, 6, 9, 3, 9},
      {29, 21, 3, 26.0 / 3, 9.5, 3, 6},
      {21, 29, 4, 9, 13.5, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", grid size " +
                 std::to_string(c.grid_size));
    const int n = c.grid_size * c.grid_size;
    const std::string solution(static_cast<size_t>(n * n), '1');
    PrintSettings settings;
    settings.print_count = c.per_page + 1;  // a full page of solutions and one more
    settings.puzzles_per_page = 1;
    settings.print_puzzles.assign(static_cast<size_t>(settings.print_count), "");
    settings.print_solutions = true;
    settings.solutions.assign(static_cast<size_t>(settings.print_count), solution);
    RecordingSurface surface(c.width, c.height);
    PrintPuzzlePages(settings, c.grid_size, surface);

    const int first = settings.print_count + 1;  // the first solution page
    const std::vector<Point> corners = GridCorners(surface, c.grid_size, first);
    ASSERT_EQ(corners.size(), static_cast<size_t>(c.per_page + 1));
    const double cell = std::min(c.share_width, c.share_height) / n * 0.85;
    const double half = n * cell / 2;
    for (int k = 0; k <= c.per_page; ++k) {
      const int place = k % c.per_page;
      const double x = c.share_width * (place % c.columns + 0.5) + 2 - half;
      const double y = c.share_height * (place / c.columns + 0.5) + 1 - half;
      EXPECT_NEAR(corners[static_cast<size_t>(k)].x, x, 0.02) << "solution " << k + 1;
      EXPECT_NEAR(corners[static_cast<size_t>(k)].y, y, 0.02) << "solution " << k + 1;
    }
    EXPECT_EQ(OnPage(surface.TextsStartingWith("Solution "), first).size(),
              static_cast<size_t>(c.per_page));
    EXPECT_EQ(OnPage(surface.TextsStartingWith("Solution "), first + 1).size(), 1u);
    // The digits at the digit size of the grid, as on the puzzle pages.
    EXPECT_NEAR(surface.TextsStartingWith("1").back().size, cell * 20, 1e-9);
  }
}

// Numbers, headings, givens told apart, a puzzle without one solution passed over, page
// numbers running on and level captions under the solutions.
TEST(SolutionPages, NumberedAndHeadedWithTheGivensBold) {
  PrintSettings settings;
  settings.print_count = 3;
  settings.puzzles_per_page = 2;
  settings.print_puzzles = {kPuzzle9, kOpen9, kPuzzle9};
  settings.print_levels = "025";
  settings.show_level_names = true;
  settings.print_solutions = true;
  EXPECT_EQ(FindSolutions(settings), (std::vector<SolutionState>{SolutionState::kOne,
                                                                 SolutionState::kSeveral,
                                                                 SolutionState::kOne}));
  EXPECT_EQ(settings.solutions, (std::vector<std::string>{kSolution9, "", kSolution9}));
  RecordingSurface surface(21, 29);
  PrintPuzzlePages(settings, 3, surface);

  // Every puzzle carries its number at the left end of its caption's line.
  const auto numbers = surface.TextsStartingWith("Puzzle ");
  const auto captions = surface.TextsStartingWith("level : ");
  ASSERT_EQ(numbers.size(), 3u);
  const std::vector<Point> puzzle_corners = GridCorners(surface, 3, 1);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(numbers[k].text, "Puzzle " + std::to_string(k + 1));
    EXPECT_NEAR(numbers[k].x, puzzle_corners[k].x, 1e-9);
    EXPECT_NEAR(numbers[k].y, captions[k].y, 1e-9);
    EXPECT_NEAR(numbers[k].size, captions[k].size, 1e-9);
  }
  // Puzzle 2 has no solution page place: solutions 1 and 3 share the third page.
  const auto headings = surface.TextsStartingWith("Solution ");
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_EQ(headings[0].text, "Solution 1");
  EXPECT_EQ(headings[1].text, "Solution 3");
  EXPECT_EQ(headings[1].page, 3);
  EXPECT_TRUE(headings[0].bold);
  std::vector<std::string> footers;
  for (const auto& t : surface.TextsStartingWith("Page ")) footers.push_back(t.text);
  EXPECT_EQ(footers, (std::vector<std::string>{"Page 1", "Page 2", "Page 3"}));

  // The givens bold and black, the filled digits plain and grey.
  const auto on_solutions = OnPage(surface.texts, 3);
  int given = 0, filled = 0;
  for (const auto& t : on_solutions) {
    if (t.text.size() != 1) continue;
    if (t.bold && t.colour == kBlack) ++given;
    if (!t.bold && t.colour == kFilledGrey) ++filled;
  }
  EXPECT_EQ(given, 2 * 30);
  EXPECT_EQ(filled, 2 * 51);
  // The level captions under the solutions too, and the footer in black again.
  const auto solution_captions = OnPage(captions, 3);
  ASSERT_EQ(solution_captions.size(), 2u);
  EXPECT_EQ(solution_captions[1].text, "level : Harder");
  EXPECT_GT(solution_captions[0].y, headings[0].y + 9 * 0.5);
  EXPECT_EQ(surface.texts.back().colour, kBlack);

  // Without a solution to print there are no solution pages.
  settings.solutions = {"", "", ""};
  RecordingSurface none(21, 29);
  PrintPuzzlePages(settings, 3, none);
  EXPECT_TRUE(none.TextsStartingWith("Solution").empty());
  EXPECT_EQ(none.page, 2);
  EXPECT_EQ(none.TextsStartingWith("Puzzle ").size(), 3u);
}

}  // namespace
}  // namespace zentha::print
