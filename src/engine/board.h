#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace zentha {

// Numbers of the solving methods as they appear in the method trace and the procedure.
inline constexpr int kMethodNone = 0;
inline constexpr int kMethodGivens = 1;
inline constexpr int kMethodHiddenSingles = 2;
inline constexpr int kMethodClaiming = 3;
inline constexpr int kMethodPointing = 4;
inline constexpr int kMethodHiddenSubsets = 5;
inline constexpr int kMethodSquares = 6;
inline constexpr int kMethodNakedPairs = 7;
inline constexpr int kMethodAttempts = 8;
inline constexpr int kMethodGuessing = 99;

// Kinds of solving-procedure entries: 0 the closing summary, 1 a placement or a strike that
// leaves one digit, 2..8 the entries of the methods, 99 a guess.
inline constexpr int kEntrySummary = 0;
inline constexpr int kEntryPlacement = 1;
inline constexpr int kEntryGuess = 99;

// The solver's memory of one puzzle: geometry, candidates, givens, and everything a solve
// writes (the procedure, the score, the method trace and the counters). Several boards may
// exist at once; each is used from one thread.
class Board {
 public:
  explicit Board(int grid_size = 3);

  // Rebuilds the geometry for a block side of 3 or 4 (0 is read as 3). Candidates and givens
  // are emptied; the solve results keep their values until the next ResetBoard.
  void InitGeometry(int grid_size);
  // Starts a new puzzle: all digits possible everywhere, no givens, empty results.
  void ResetBoard();
  // Records the given of a cell; only a text of one character counts as a given.
  void SetCellText(int cell, std::string_view text);
  const std::string& GetPuzzleString() const { return puzzle_string_; }
  const std::string& CellText(int cell) const { return cell_text_[cell]; }

  const Geometry& geometry() const { return geometry_; }
  int grid_side() const { return geometry_.grid_side(); }
  int cell_count() const { return geometry_.cell_count(); }

  // Candidates of a cell.
  DigitMask mask(int cell) const { return candidates_[cell]; }
  void set_mask(int cell, DigitMask mask) { candidates_[cell] = mask; }
  int CandidateCount(int cell) const { return CountDigits(candidates_[cell]); }
  std::string CandidateString(int cell) const { return MaskString(candidates_[cell]); }
  std::string MaskString(DigitMask mask) const;
  const std::vector<DigitMask>& candidates() const { return candidates_; }
  void set_candidates(const std::vector<DigitMask>& candidates) { candidates_ = candidates; }

  // What a solve leaves behind.
  const std::string& solve_log() const { return solve_log_; }
  int difficulty_score() const { return difficulty_score_; }
  const std::string& method_trace() const { return method_trace_; }
  int cells_to_go() const { return cells_to_go_; }
  int solution_count() const { return solution_count_; }

  // When off, no procedure text is built (the score, trace and counters are kept as usual).
  // The level rating solves many copies and reads only the score and the trace.
  void set_record_procedure(bool on) { record_procedure_ = on; }
  bool record_procedure() const { return record_procedure_; }

  // ---- Used by the driver and the solving methods ----

  int current_method() const { return current_method_; }
  void set_current_method(int method) { current_method_ = method; }

  // Appends the symbol of the method at work to the trace unless it already ends with it.
  void AppendMethodTrace();
  // A method's trace mark: skips the append when the last mark was this method's.
  void MarkMethod() {
    if (method_mark_ != current_method_) {
      method_mark_ = current_method_;
      AppendMethodTrace();
    }
  }

  // Places the single candidate of a cell, strikes it from the cell's block, row and column,
  // and places every cell that this leaves with one digit.
  void PlaceValue(int cell);
  // One cell's earlier candidates, for setting an attempt back.
  struct Change {
    int cell;
    DigitMask mask;
  };
  // Sets a cell to one digit and makes the same placements and strikes as PlaceValue, in the
  // same order, with no procedure entries, no trace marks and no counts, recording every
  // cell it changes (first the cell itself): for attempts that are always set back.
  // on_decided(cell) is called for every cell the attempt leaves with one digit; when it
  // returns true the attempt stops there. Defined where attempts are made.
  template <typename OnDecided>
  void AttemptValue(int cell, DigitMask value, OnDecided on_decided);
  // What the last attempt changed, each cell with the candidates it had before.
  std::span<const Change> attempt_changes() const {
    return {attempt_changes_.data(), attempt_change_count_};
  }
  // Sets back what the last attempt changed.
  void UndoAttempt() {
    while (attempt_change_count_ > 0) {
      const Change& change = attempt_changes_[--attempt_change_count_];
      candidates_[change.cell] = change.mask;
    }
  }

  // Writes one entry of the solving procedure and adds its points. unit is '\0', 'R', 'C'
  // or 'B' (lower case is read as upper case); cell 0 means "no cell".
  void LogStep(int kind, char unit, int cell, std::string_view text1 = {},
               std::string_view text2 = {}, std::string_view text3 = {},
               std::string_view text4 = {}) {
    if (unit >= 'a' && unit <= 'z') unit = static_cast<char>(unit - 'a' + 'A');
    CountStep(kind, unit);
    if (record_procedure_) WriteStep(kind, unit, cell, text1, text2, text3, text4);
    last_logged_method_ = current_method_;
  }

  // Every cell decided, every row, column and block holding each digit once, and every given
  // (a cell text that is one digit) still in its cell.
  bool IsSolved() const;

  // The state that guessing and placement attempts set back.
  struct Snapshot {
    std::vector<DigitMask> candidates;
    size_t log_length = 0;
    int difficulty_score = 0;
    int cells_to_go = 0;
    int solution_count = 1;
  };
  // Saves candidates, procedure, score, cells to go and solution count; not the trace.
  void SaveSnapshot(Snapshot& snapshot) const;
  void RestoreSnapshot(const Snapshot& snapshot);

  // Driver state of one solve.
  void StartSolve();
  void set_last_logged_method(int method) { last_logged_method_ = method; }
  int last_logged_method() const { return last_logged_method_; }
  void set_guessing_used(bool used) { guessing_used_ = used; }
  bool guessing_used() const { return guessing_used_; }
  void TruncateLog(size_t length) { solve_log_.resize(length); }
  void set_difficulty_score(int score) { difficulty_score_ = score; }
  // What a placement leaves in the trace mark and the procedure state, without placing.
  void MarkPlacement() {
    if (method_mark_ != kMethodGuessing) {
      method_mark_ = kMethodGuessing;
      AppendMethodTrace();
    }
    last_logged_method_ = current_method_;
  }
  int method_mark() const { return method_mark_; }

 private:
  // The points, cells to go and solution count of a procedure entry.
  void CountStep(int kind, char unit) {
    const bool unit_none = unit == '\0';
    const bool unit_line = unit == 'R' || unit == 'C';
    const bool unit_known = unit_none || unit_line || unit == 'B';
    switch (kind) {
      case kEntryPlacement:
        if (unit_none) {
          --cells_to_go_;
        } else if (unit_known) {
          difficulty_score_ += 1;
        }
        break;
      case kMethodHiddenSingles:
        difficulty_score_ += 30;
        break;
      case kMethodClaiming:
        if (unit_line) difficulty_score_ += 100;
        break;
      case kMethodPointing:
        difficulty_score_ += unit_line ? 200 : 100;
        break;
      case kMethodHiddenSubsets:
        difficulty_score_ += 80;
        break;
      case kMethodSquares:
        difficulty_score_ += 50;
        solution_count_ = solution_count_ > INT_MAX / 2 ? INT_MAX : solution_count_ * 2;
        break;
      case kMethodNakedPairs:
        if (unit_known && !unit_none) difficulty_score_ += 50;
        break;
      case kMethodAttempts:
        difficulty_score_ += 200;
        break;
      default:  // the summary and guesses count nothing
        break;
    }
  }
  // The text of a procedure entry, after the header and status grid of a new method.
  void WriteStep(int kind, char unit, int cell, std::string_view text1, std::string_view text2,
                 std::string_view text3, std::string_view text4);
  void AppendStatusGrid();

  Geometry geometry_;
  std::vector<DigitMask> candidates_;  // indexed 1..cell_count
  std::vector<std::string> cell_text_;
  // Room for the cells left with one digit, waiting to be placed: each cell at most once.
  std::vector<int> pending_cells_;
  // Room for an attempt's changes: each cell loses at most every digit but one.
  std::vector<Change> attempt_changes_;
  size_t attempt_change_count_ = 0;
  std::string puzzle_string_;

  std::string solve_log_;
  int difficulty_score_ = 0;
  std::string method_trace_;
  int cells_to_go_ = 0;
  int solution_count_ = 1;
  int current_method_ = kMethodNone;
  int last_logged_method_ = kMethodNone;
  int method_mark_ = 0;
  bool guessing_used_ = false;

  bool record_procedure_ = true;
};

}  // namespace zentha
