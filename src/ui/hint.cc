/*
 * Finds the next digit to suggest by solving a separate board and reading the solver's log.
 * FindHint fills the board with the digits present, runs the solver and passes the log on;
 * FirstDecisionInProcedure takes the first logged setting of a cell that is still '0' in the
 * player's grid and looks back for the sentence that explains it. Solver and hint are linked by
 * text alone, so the wording matched here must stay equal to the log's.
 */
#include "ui/hint.h"

#include <vector>

#include "engine/board.h"
#include "engine/solver.h"

namespace zentha::ui {
namespace {

// The lines are views into `text`, which must outlive them. A final newline adds no empty line:
// "a\nb\n" gives two lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size test comes first, since the subtraction would wrap round for a shorter text.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// True when the entry is a method's sentence that decides cell `ref` to `digit`.
bool Decides(std::string_view line, const std::string& ref, char digit) {
  const std::string d(1, digit);
  const std::string at = "[" + ref + "]";
  return StartsWith(line, "Number " + d + " appearce only once at " + at) ||
         EndsWith(line, at + " leaves only " + d) || EndsWith(line, "gives " + d + " in " + at) ||
         StartsWith(line, "Guessing " + d + " at position " + at) ||
         StartsWith(line, "Found square from " + at);
}

}  // namespace

std::optional<Hint> FirstDecisionInProcedure(std::string_view procedure, std::string_view grid,
                                             int grid_size) {
  const Geometry geometry(grid_size);
  const std::vector<std::string_view> lines = SplitLines(procedure);
  constexpr std::string_view kSetCell = "Set cell [";
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (!StartsWith(line, kSetCell)) continue;
    const size_t close = line.find("] to ", kSetCell.size());
    // The digit follows the five characters of "] to ": in "Set cell [X] to 7", close is 11 and
    // the digit is at 16, the last index.
    if (close == std::string_view::npos || close + 5 >= line.size()) continue;
    const std::string ref(line.substr(kSetCell.size(), close - kSetCell.size()));
    const char digit = line[close + 5];
    int cell = 0;
    for (int n = 1; n <= geometry.cell_count(); ++n) {
      if (geometry.CellRef(n) == ref) cell = n;
    }
    if (cell == 0 || static_cast<size_t>(cell) > grid.size()) continue;
    if (grid[static_cast<size_t>(cell) - 1] != '0') continue;  // a given, or a digit the user has

    Hint hint{cell, digit, std::string(line)};
    // Searches backwards from the line before, so the nearest explanation wins; without one, the
    // "Set cell" line itself stays the reason.
    for (size_t j = i; j-- > 0;) {
      if (Decides(lines[j], ref, digit)) {
        hint.reason = std::string(lines[j]);
        break;
      }
    }
    return hint;
  }
  return std::nullopt;
}

std::optional<Hint> FindHint(std::string_view grid, int grid_size, bool use_guessing, Host& host) {
  Board board(grid_size);
  board.ResetBoard();
  const int count = board.cell_count();
  // Cells past the end of a short grid stay as ResetBoard left them.
  for (int cell = 1; cell <= count && static_cast<size_t>(cell) <= grid.size(); ++cell) {
    const char ch = grid[static_cast<size_t>(cell) - 1];
    if (ch != '0') board.SetCellText(cell, std::string_view(&ch, 1));
  }
  SolveOptions options;
  options.quiet = false;
  options.use_guessing = use_guessing;
  SolvePuzzle(board, options, host);
  return FirstDecisionInProcedure(board.solve_log(), grid, grid_size);
}

}  // namespace zentha::ui
