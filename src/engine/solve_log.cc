// The solving procedure: entry texts, points and the status grid.
#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/board.h"

namespace zentha {
namespace {

// The buffer holds a 64-bit value in full: a sign and at most 19 digits make 20 characters, so
// to_chars cannot run out of room and its error code is not checked.
void AppendNumber(std::string& out, long long value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

constexpr std::string_view kNewLine = "\r\n";

}  // namespace

// The kind picks the sentence. Within several kinds the unit separates a pattern found in a row,
// column or block from the strike that follows ('\0'), and the meaning of the texts changes with
// the kind. Digits are read from the live candidates, so the cell must already hold what the
// sentence should report.
void Board::WriteStep(int kind, char unit, int cell, std::string_view text1, std::string_view text2,
                      std::string_view text3, std::string_view text4) {
  const bool unit_none = unit == '\0';
  const bool unit_line = unit == 'R' || unit == 'C';
  const bool unit_known = unit_none || unit_line || unit == 'B';
  // Taken before any header, so the length check at the end counts a header as output, while a
  // call that writes nothing adds no blank line.
  const size_t start = solve_log_.size();
  std::string& log = solve_log_;

  // A new method writes the board as the previous one left it, then its header.
  if (current_method_ != last_logged_method_ && current_method_ != kMethodNone) {
    // Drawn from the candidates as they stand now: the step that opens a method has to be logged
    // before that method's first strike.
    if (last_logged_method_ != kMethodNone) AppendStatusGrid();
    log += kNewLine;
    if (kind == kEntryGuess) {
      log += "Solving using guessing";
    } else {
      log += "Solving using method ";
      AppendNumber(log, current_method_);
    }
    log += kNewLine;
  }

  // Looked up on use, so kinds whose sentence names no cell never read the index.
  auto ref = [&]() -> const std::string& { return geometry_.CellRef(cell); };
  // Appends the cell's candidate digits to the procedure.
  auto append_cand = [&]() {
    // Shifts a copy, lowest digit first: mask 0b101 appends kAllDigits[0] and kAllDigits[2].
    DigitMask rest = candidates_[cell];
    for (int d = 0; rest != 0; ++d, rest >>= 1) {
      if (rest & 1u) log += kAllDigits[d];
    }
  };
  // A strike that left the cell one digit, as placements and claiming word it.
  auto removing_leaves_only = [&]() {
    // The wording is fixed and no count is checked, so the cell must be down to one digit by now.
    log += "Removing ";
    log += text1;
    log += " from [";
    log += ref();
    log += "] leaves only ";
    append_cand();
  };
  // "leaves " or "leaves only " and what is left of the cell.
  auto leaves = [&]() {
    log += "removing ";
    log += text1;
    log += " from [";
    log += ref();
    log += CandidateCount(cell) == 1 ? "] leaves only " : "] leaves ";
    append_cand();
  };

  switch (kind) {
    case kEntrySummary: {
      log += kNewLine;
      log += IsSolved() && !guessing_used_ ? "number of possible solution is "
                                           : "minimum possible solution is ";
      AppendNumber(log, solution_count_);
      log += kNewLine;
      log += "Last status";
      log += kNewLine;
      AppendStatusGrid();
      // Leaves early because the grid ends with its own line break.
      return;
    }
    case kEntryPlacement:
      if (unit_none) {
        log += "Set cell [";
        log += ref();
        log += "] to ";
        append_cand();
        log += ": Removing ";
        append_cand();
        log += " from related row, column & block (";
        // Printed as it stands; nothing here lowers it for this cell.
        AppendNumber(log, cells_to_go_);
        log += " to go)";
      } else if (unit_known) {
        removing_leaves_only();
      }
      break;
    case kMethodHiddenSingles:
      if (unit_known && !unit_none) {
        log += "Number ";
        log += text1;
        log += " appearce only once at [";
        log += ref();
        if (unit == 'R') {
          log += "] in row ";
          // A reference is read as one row character and then the column: "C12" gives row C and,
          // below, column 12.
          log += ref().front();
        } else if (unit == 'C') {
          log += "] in column ";
          log += std::string_view(ref()).substr(1);
        } else {
          log += "] in block [";
          log += text2;
          log += "]";
        }
      }
      break;
    case kMethodClaiming:
      if (unit_none) {
        removing_leaves_only();
      } else if (unit_line) {
        log += "Number ";
        log += text1;
        log += " could only exist in block [";
        // The cell stands for its block here, and text2 names the line.
        log += ref();
        log += unit == 'R' ? "] in row " : "] in column ";
        log += text2;
      }
      break;
    case kMethodPointing:
      if (unit_none) {
        leaves();
      } else if (unit_line) {
        log += "in block [";
        log += ref();
        log += "] number ";
        log += text1;
        log += unit == 'R' ? " could only be in row " : " could only be in column ";
        log += text2;
      }
      break;
    case kMethodHiddenSubsets:
      log += text1;
      break;
    case kMethodSquares:
      log += "Found square from [";
      log += text1;
      log += "] to [";
      log += text2;
      log += "]";
      break;
    case kMethodNakedPairs:
      if (unit_none) {
        leaves();
      } else if (unit_known) {
        log += "found ";
        log += text1;
        log += " in cell [";
        log += text2;
        log += "] and [";
        log += text3;
        if (unit == 'R') {
          log += "] in row ";
          log += text3.substr(0, 1);
        } else if (unit == 'C') {
          log += "] in column ";
          // substr(1) throws on an empty view, hence the test; substr(0, 1) in the row case does
          // not.
          log += text3.empty() ? text3 : text3.substr(1);
        } else {
          log += "] in Block ";
          log += text4;
        }
      }
      break;
    case kMethodAttempts:
      log += "Putting ";
      // One character per candidate: "157" becomes "1 or 5 or 7". text2 is the cell tried, while
      // the reference names the cell that was decided.
      for (size_t i = 0; i < text3.size(); ++i) {
        if (i > 0) log += " or ";
        log += text3[i];
      }
      log += " in [";
      log += text2;
      log += "] gives ";
      log += text1;
      log += " in [";
      log += ref();
      log += "]";
      break;
    case kEntryGuess:
      log += "Guessing ";
      log += text1;
      log += " at position [";
      log += ref();
      log += "]";
      break;
    default:
      break;
  }

  // An entry that holds only a header is written as well.
  if (solve_log_.size() != start) log += kNewLine;
}

void Board::AppendStatusGrid() {
  const int side = grid_side();
  // At least 6, so the blanks after a two-digit column number never come out negative: 6 - 3 - 2
  // leaves 1.
  int width = 6;
  for (int cell = 1; cell <= cell_count(); ++cell) {
    width = std::max(width, CandidateCount(cell));
  }
  const int half = width / 2;
  std::string& log = solve_log_;

  log += "\r\n |";
  for (int k = 1; k <= side; ++k) {
    const int digits = k < 10 ? 1 : 2;
    log.append(static_cast<size_t>(half), ' ');
    AppendNumber(log, k);
    log.append(static_cast<size_t>(width - half - digits), ' ');
  }
  log += kNewLine;
  log.append(static_cast<size_t>(side * width), '-');
  log += kNewLine;

  for (int j = 0; j < side; ++j) {
    // An offset rather than a pointer, since appending the blanks may move the string's storage.
    // The digits then overwrite those blanks.
    const size_t line_start = log.size();
    log += static_cast<char>('A' + j);
    log += '|';
    log.append(static_cast<size_t>(side * width), ' ');
    for (int k = 0; k < side; ++k) {
      const DigitMask mask = candidates_[geometry_.RowCol(j, k)];
      const int length = CountDigits(mask);
      // The 2 skips the letter and bar. With width 6, three digits in column k = 2 start at 2 + 12
      // + 3 - 1 = 16, two places into their field.
      size_t at = line_start + 2 + static_cast<size_t>(k * width + half - length / 2);
      DigitMask rest = mask;
      for (int d = 0; rest != 0; ++d, rest >>= 1) {
        if (rest & 1u) log[at++] = kAllDigits[d];
      }
    }
    log += kNewLine;
  }
}

}  // namespace zentha
