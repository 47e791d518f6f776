// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/game_session.h"

#include <algorithm>

#include "book/level_names.h"
#include "book/level_rating.h"
#include "book/shuffle.h"
#include "book/solution_counter.h"
#include "engine/solver.h"
#include "play/free_digits.h"
#include "play/hint.h"
#include "play/hint_check.h"
#include "play/puzzle_text.h"

namespace zentha::play {
namespace {

// Shows the player the cells a hint speaks of while its question is open.
class ShownPlaces {
 public:
  // The focus goes to `cell`, the one the question is about (none for -1).
  ShownPlaces(GameObserver& observer, int cell, const ShownCells& places) : observer_(observer) {
    if (cell >= 0) observer_.FocusRequested(cell);
    observer_.PlacesShown(places);
  }
  ~ShownPlaces() { observer_.PlacesShown({}); }
  ShownPlaces(const ShownPlaces&) = delete;
  ShownPlaces& operator=(const ShownPlaces&) = delete;

 private:
  GameObserver& observer_;
};

}  // namespace

GameSession::GameSession(Host& host, RandomSource& random, const ProgramFiles& files)
    : host_(host),
      random_(random),
      board_(options_.grid_size),
      work_board_(options_.grid_size),
      grid_(board_, host_) {
  // The book's start values come first, as at the program's start-up.
  book_.InitPuzzleBook(files.book.parent_path());
  book_.UseProgramFiles(files);
  grid_.SetLevelText(std::string(kLevelCaption));
  StartClock();
}

std::string ElapsedText(std::chrono::seconds elapsed) {
  const long long total = std::max<long long>(0, elapsed.count());
  const long long hours = total / 3600;
  const long long minutes = total / 60 % 60;
  const long long seconds = total % 60;
  auto two = [](long long value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  if (hours > 0) return std::to_string(hours) + ":" + two(minutes) + ":" + two(seconds);
  return std::to_string(minutes) + ":" + two(seconds);
}

void GameSession::set_clock(Clock clock) {
  clock_ = std::move(clock);
  StartClock();
}

void GameSession::StartClock() {
  started_ = clock_();
  hints_used_ = 0;
}

std::chrono::seconds GameSession::Elapsed() const {
  return std::chrono::duration_cast<std::chrono::seconds>(clock_() - started_);
}

void GameSession::set_observer(GameObserver* observer) { grid_.set_observer(observer); }

// ---- Cells ----

void GameSession::Write(int n, std::string_view text) {
  const Grid::UndoStep step(grid_);
  grid_.Write(n, text);
}

void GameSession::PlayerWrite(int n, std::string_view text) {
  // The puzzle's own digits are the puzzle: no key, pop-up or hint of the player's takes one.
  if (n < 0 || n >= grid_.cell_count() || grid_.IsGiven(n)) return;
  const bool was_solved = grid_.IsSolved();
  Write(n, text);
  if (!was_solved && grid_.IsSolved()) TellFinished();
}

void GameSession::TellFinished() {
  const std::string time = ElapsedText(Elapsed());
  const std::string hints = std::to_string(hints_used_);
  // The level the label names: the puzzle came from Create (Reset grid and undo keep it).
  std::optional<int> level;
  for (int i = 0; i < kLevelCount; ++i) {
    if (grid_.level_text() == std::string(kLevelCaption) + std::string(LevelNames(i))) level = i;
  }
  if (!level) {
    host_.ShowMessage(MessageText{kFinishedPattern, {time, hints}}, kProgramTitle,
                      MessageIcon::kInformation);
    return;
  }
  if (host_.AskYesNo(
          MessageText{kFinishedOfferPattern, {time, hints, std::string(LevelNames(*level))}},
          kProgramTitle, MessageIcon::kQuestion)) {
    FillLevel(*level);
  }
}

std::string GameSession::PopupDigits(int n) {
  if (!options_.right_click_help) {
    host_.ShowMessage(kRightClickOff, kDefaultTitle, MessageIcon::kNone);
    return "";
  }
  if (grid_.IsGiven(n)) return "";  // the puzzle's own digit: nothing to choose
  std::string free = FindCellFree(board_.geometry(), grid_.PuzzleString(), n);
  if (free.empty()) {
    host_.ShowMessage(kNoPossibilities, kDefaultTitle, MessageIcon::kNone);
  }
  return free;
}

bool GameSession::RightClickListsNotes(int n) const {
  return notes_mode_ && n >= 0 && n < grid_.cell_count() && grid_.entry(n) == '0';
}

// ---- Notes ----

void GameSession::SetNotesMode(bool on) {
  if (notes_mode_ == on) return;
  notes_mode_ = on;
  grid_.observer().NotesModeChanged();
}

void GameSession::ToggleNote(int n, char digit) {
  const int index = board_.geometry().DigitIndex(digit);
  // Left before the undo step opens, as a key that is no digit has nothing to take back.
  if (index < 0) return;
  const Grid::UndoStep step(grid_);
  grid_.ToggleNote(n, index);
}

void GameSession::FillNotes() {
  const Grid::UndoStep step(grid_);
  grid_.FillNotes();
}

void GameSession::ClearNotes() {
  const Grid::UndoStep step(grid_);
  grid_.ClearNotes();
}

// ---- Solve, Clear and Reset grid ----
// Every command below is one undo step, and a bulk update: it raises the busy flag so that its
// cell writes leave the side boxes alone, and refreshes them once at its end.

void GameSession::ClearGrid(bool reset_label) {
  const Grid::BulkUpdate bulk(grid_);
  grid_.ResetBoard();
  for (int n = 0; n < grid_.cell_count(); ++n) {
    grid_.Write(n, "");
    grid_.SetBlack(n, false);
  }
  grid_.ClearNotes();
  grid_.SetPuzzle(std::string(static_cast<size_t>(grid_.cell_count()), '0'));
  grid_.RefreshSideBoxes();
  if (reset_label) grid_.SetLevelText(std::string(kLevelCaption));
  StartClock();
}

void GameSession::Clear() {
  const Grid::UndoStep step(grid_);
  ClearGrid(true);
}

void GameSession::Solve() {
  bool solved = false;
  {
    const Grid::UndoStep step(grid_);
    const Grid::BulkUpdate bulk(grid_);
    grid_.ResetBoard();
    board_.SetGivens(grid_.PuzzleString());
    for (int k = 0; k < grid_.cell_count(); ++k) {
      if (grid_.entry(k) == '0') grid_.SetBlack(k, true);
    }
    SolveOptions solve_options;
    solve_options.quiet = false;
    solve_options.use_guessing = options_.use_guessing;
    solved = SolvePuzzle(board_, solve_options, host_);
    if (!solved) {
      host_.ShowMessage(options_.use_guessing ? kNotSolvedWithGuessing : kNotSolvedWithoutGuessing,
                        kDefaultTitle, MessageIcon::kNone);
    }
    for (int k = 0; k < grid_.cell_count(); ++k) {
      if (board_.CandidateCount(k) == 1) grid_.Write(k, board_.CandidateString(k));
    }
    grid_.RefreshSideBoxes();
    grid_.observer().SolveDone();
  }
  if (solved) host_.ShowMessage(kSolvedMessage, kProgramTitle, MessageIcon::kInformation);
}

void GameSession::StartFromPuzzle(const std::string& puzzle) {
  for (int k = 0; k < grid_.cell_count(); ++k) {
    const auto at = static_cast<size_t>(k);
    const char ch = at < puzzle.size() ? puzzle[at] : '0';
    grid_.Write(k, std::string(1, ch));
  }
  grid_.RecordGivens(puzzle);
  grid_.SetPuzzle(grid_.PuzzleString());
  grid_.RequestFocus(0);
  grid_.RefreshSideBoxes();
  StartClock();
}

void GameSession::ResetGrid() {
  const Grid::UndoStep step(grid_);
  const Grid::BulkUpdate bulk(grid_);
  // Has to be read before ClearGrid, which resets the board the givens are kept on.
  const std::string givens = board_.GetPuzzleString();
  // The level label stays, since the same puzzle comes back.
  ClearGrid(false);
  StartFromPuzzle(givens);
}

// ---- Puzzle files, paste and the book ----

void GameSession::LoadFields(bool sud_form, const std::optional<std::vector<std::string>>& fields) {
  const Grid::UndoStep step(grid_);
  const Grid::BulkUpdate bulk(grid_);
  ClearGrid(true);
  // A file that cannot be read is refused as a wrong one.
  WritePuzzleLines(sud_form, fields ? *fields : std::vector<std::string>());
}

void GameSession::PasteText(std::string_view text) {
  const std::vector<std::string> lines = PuzzleTextFields(text);
  const PuzzleForm form = FormOfFields(lines, board_.geometry().grid_side());
  // Decided before the undo step and the clearing, so refused text leaves no step behind either.
  if (form == PuzzleForm::kNone) {
    host_.ShowMessage(kIllegalFile, kDefaultTitle, MessageIcon::kNone);
    return;
  }
  const Grid::UndoStep step(grid_);
  const Grid::BulkUpdate bulk(grid_);
  ClearGrid(true);
  WritePuzzleLines(form == PuzzleForm::kOneLine, lines);
}

bool GameSession::WritePuzzleLines(bool sud_form, const std::vector<std::string>& lines) {
  const int count = grid_.cell_count();
  const int side = board_.geometry().grid_side();
  auto finish = [this] {
    grid_.RefreshSideBoxes();  // the rows read so far stay in the grid
    grid_.SetPuzzle(grid_.PuzzleString());
    StartClock();
  };
  auto stop = [&] {
    host_.ShowMessage(kIllegalFile, kDefaultTitle, MessageIcon::kNone);
    finish();
    return false;
  };

  if (sud_form) {
    if (lines.empty() || static_cast<int>(lines.front().size()) != count) return stop();
    const std::string& line = lines.front();
    for (int k = 0; k < count; ++k) grid_.Write(k, line.substr(static_cast<size_t>(k), 1));
  } else {
    for (int i = 0; i < side; ++i) {
      const auto row = static_cast<size_t>(i);
      if (row >= lines.size() || static_cast<int>(lines[row].size()) != side) return stop();
      for (int j = 0; j < side; ++j) {
        const char ch = lines[row][static_cast<size_t>(j)];
        grid_.Write(i * side + j, ch == '0' ? std::string() : std::string(1, ch));
      }
    }
  }
  finish();
  return true;
}

void GameSession::SaveToBook() {
  if (!grid_.HoldsPuzzle()) {
    host_.ShowMessage(kNothingToSave, kDefaultTitle, MessageIcon::kNone);
    return;
  }
  // The book hands its puzzles out as they are: a grid without exactly one solution is no
  // puzzle to hand out.
  // A grid the check cannot decide within its work is refused, never a frozen window.
  const int solutions = CountSolutions(grid_.PuzzleString(), 2, kCheckNodeBudget);
  if (solutions != 1) {
    host_.ShowMessage(solutions == 0   ? kNoSolutionNotSaved
                      : solutions < 0  ? kNotCheckedNotSaved
                                       : kSeveralSolutionsNotSaved,
                      kDefaultTitle, MessageIcon::kNone);
    return;
  }
  if (!book_.Ready(host_)) return;
  std::string puzzle = grid_.PuzzleString();
  work_board_.ResetBoard();
  book_.AddToBook(puzzle, false, work_board_, host_, random_);
  ShowWorkProcedure();
}

void GameSession::FillLevel(int level) {
  if (!book_.Ready(host_)) return;
  const Grid::UndoStep step(grid_);
  const Grid::BulkUpdate bulk(grid_);
  ClearGrid(true);
  const std::string puzzle = book_.FetchPuzzle(level, work_board_, host_, random_);
  grid_.ResetBoard();
  // Without a puzzle of the right size the command ends here: the grid stays cleared, with the
  // plain caption ClearGrid set and side boxes it has already refreshed.
  if (static_cast<int>(puzzle.size()) != grid_.cell_count()) return;
  const std::string shuffled = ShufflePuzzle(puzzle, board_.geometry().grid_size(), random_);
  StartFromPuzzle(shuffled);
  // Set last because ClearGrid put the bare caption back. The label is part of the undo state, so
  // Undo also returns the earlier level name.
  grid_.SetLevelText(std::string(kLevelCaption) + std::string(LevelNames(level)));
}

void GameSession::TestLevel() {
  if (!grid_.HoldsPuzzle()) {
    host_.ShowMessage(MessageText{kNothingToTest, {}, kTestLevelContext}, kDefaultTitle,
                      MessageIcon::kNone);
    return;
  }
  work_board_.ResetBoard();
  ReportPuzzleLevel(work_board_, grid_.PuzzleString(), kRateInteractive, host_, random_);
  ShowWorkProcedure();
}

bool GameSession::FillBook(const std::function<void()>& before,
                           const std::function<void()>& after) {
  if (!book_.Ready(host_)) return false;
  work_board_.ResetBoard();
  const bool filled = ConfirmAndFillBook(book_, work_board_, host_, random_, before, after);
  // When nothing was filled, the procedure shown so far stays.
  if (filled) ShowWorkProcedure();
  return filled;
}

void GameSession::ShowWorkProcedure() {
  if (!work_board_.record().steps().empty()) {
    grid_.ShowRatingProcedure(work_board_.record());
  }
}

// ---- Hint ----

void GameSession::Hint() { GiveHint(false); }

void GameSession::Nudge() { GiveHint(true); }

void GameSession::GiveHint(bool nudge) {
  const std::string grid = grid_.PuzzleString();
  if (grid.find('0') == std::string::npos || grid.find_first_not_of('0') == std::string::npos) {
    host_.ShowMessage(kNoHintEmptyOrFull, kDefaultTitle, MessageIcon::kNone);
    return;
  }
  // A step is only worth giving towards the one solution: first the puzzle itself and the
  // player's digits are checked against it.
  const Geometry& g = board_.geometry();
  const NextStep next =
      FindNextStep(grid_.puzzle(), grid, options_.use_guessing, host_, grid_.wording());
  switch (next.check.verdict) {
    case HintCheck::Verdict::kNoSolution:
      host_.ShowMessage(kNoSolutionMessage, kDefaultTitle, MessageIcon::kNone);
      return;
    case HintCheck::Verdict::kSeveralSolutions:
      host_.ShowMessage(kSeveralSolutionsMessage, kDefaultTitle, MessageIcon::kNone);
      return;
    case HintCheck::Verdict::kNotChecked:
      host_.ShowMessage(kNotCheckedMessage, kDefaultTitle, MessageIcon::kNone);
      return;
    case HintCheck::Verdict::kWrongDigit: {
      const int n = next.check.cell;
      const ShownPlaces shown(
          grid_.observer(), n,
          ShownCells{.places = {}, .target = n, .reasons = {}});  // shows the player where
      ++hints_used_;
      if (host_.AskYesNo(WrongDigitQuestion(g.CellRef(n), grid_.entry(n)), kDefaultTitle,
                         MessageIcon::kQuestion)) {
        PlayerWrite(n, "");
      }
      return;
    }
    case HintCheck::Verdict::kSound:
      break;
  }
  if (!next.hint) {
    host_.ShowMessage(kNothingToShow, kDefaultTitle, MessageIcon::kNone);
    return;
  }
  const play::Hint& hint = *next.hint;
  ++hints_used_;
  if (nudge) {
    // Where to look and which method, no more: the cell and its digit stay the player's to find.
    const ShownCells cells = NudgeCells(g, hint);
    const ShownPlaces shown(grid_.observer(), -1, cells);
    const std::string_view method = StepMethodName(hint.step.method);
    // A screen reader cannot see the light: it is told the lit cells by name.
    std::string names;
    for (int n : cells.places) {
      if (!names.empty()) names += ' ';
      names += g.CellRef(n);
    }
    host_.ShowMessageWithDetail(MessageText{kNudgeMessage, {MessageText{method, {}}}},
                                MessageText{kNudgeCellsSpoken, {names}}, kDefaultTitle,
                                MessageIcon::kInformation);
    return;
  }
  const ShownPlaces shown(grid_.observer(), hint.cell,
                          HintCells(g, hint));  // shows the player where
  if (host_.AskYesNo(MessageText{kPutNumberQuestion, {hint.reason}}, kDefaultTitle,
                     MessageIcon::kQuestion)) {
    PlayerWrite(hint.cell, std::string(1, hint.digit));
  }
}

std::optional<StepView> GameSession::StepAtLine(int line) const {
  return StepReplay(grid_.ProcedureRecord()).ShowLine(line);
}

void GameSession::ApplyGridSize() {
  const Grid::BulkUpdate bulk(grid_);
  board_.InitGeometry(options_.grid_size);
  work_board_.InitGeometry(options_.grid_size);
  grid_.ResetBoard();
  grid_.Rebuild();  // a new grid: the steps of the old one cannot be taken back
  StartClock();
}

}  // namespace zentha::play
