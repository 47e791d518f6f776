// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/puzzle_book.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "book/deferred_messages.h"
#include "book/file_messages.h"
#include "book/generator.h"
#include "book/level_rating.h"
#include "book/profile_file.h"
#include "engine/geometry.h"

namespace zentha {
namespace {

int SideOfLength(size_t length) { return length == 81 ? 9 : 16; }

// The relabelling of a puzzle that leaves the book: perm[i] (1-based) is the digit the i-th
// placeholder letter becomes. Each entry is drawn again while it repeats an earlier one.
std::vector<int> DrawPermutation(int side, RandomSource& random) {
  std::vector<int> perm;
  perm.reserve(static_cast<size_t>(side));
  for (int i = 0; i < side; ++i) {
    int value = random.UniformInt(1, side);
    while (std::find(perm.begin(), perm.end(), value) != perm.end()) {
      value = random.UniformInt(1, side);
    }
    perm.push_back(value);
  }
  return perm;
}

// IsInBook on a book already read: the count of the section (which tells a missing book or
// section), then its values.
bool ViewHolds(const ProfileView& view, std::string_view section, std::string_view stored,
               Host& host) {
  return view.NumKeys(section, host) > 0 && view.SectionHoldsValue(section, stored);
}

}  // namespace

void PuzzleBook::UseProgramFiles(const ProgramFiles& files) {
  files_ = files;
  book_path_ = files.book.string();
}

bool PuzzleBook::Ready(Host& host) const {
  const MessageText problem = PrepareUserBook(files_);
  if (!problem.empty()) {
    host.ShowMessage(problem, kDefaultTitle, MessageIcon::kCritical);
    return false;
  }
  // A book a crash left half written is put back before anything reads it.
  return RestoreInterruptedWrite(book_path_, host, lock_wait_);
}

std::string EncodeBookPuzzle(std::string& puzzle) {
  const int side = SideOfLength(puzzle.size());
  for (char& ch : puzzle) {
    const auto digit = kAllDigits.substr(0, static_cast<size_t>(side)).find(ch);
    if (digit != std::string_view::npos) {
      ch = kPlaceholderLetters[digit];
    } else if (ch == '0') {
      ch = kEmptyCellLetter;
    }
  }
  return puzzle;
}

bool IsStoredPuzzle(std::string_view stored, int grid_size) {
  const int side = grid_size * grid_size;
  if (stored.size() != static_cast<size_t>(side * side)) return false;
  // Which bytes a stored puzzle of the size may hold; books are checked line by line, so
  // this is looked up rather than searched.
  std::array<bool, 256> allowed{};
  allowed[static_cast<unsigned char>(kEmptyCellLetter)] = true;
  for (char letter : kPlaceholderLetters.substr(0, static_cast<size_t>(side))) {
    allowed[static_cast<unsigned char>(letter)] = true;
  }
  return std::all_of(stored.begin(), stored.end(),
                     [&](char ch) { return allowed[static_cast<unsigned char>(ch)]; });
}

std::string DecodeBookPuzzle(std::string_view stored, const std::vector<int>& perm) {
  const int side = SideOfLength(stored.size());
  std::string puzzle(stored);
  for (char& ch : puzzle) {
    const auto letter = kPlaceholderLetters.substr(0, static_cast<size_t>(side)).find(ch);
    if (letter != std::string_view::npos) {
      const int digit = letter < perm.size() ? perm[letter] : static_cast<int>(letter) + 1;
      ch = kAllDigits[static_cast<size_t>(digit - 1)];
    } else if (ch == kEmptyCellLetter) {
      ch = '0';
    }
  }
  return puzzle;
}

std::string BookSection(int grid_size, int level) {
  return std::to_string(grid_size) + std::string(LevelNames(level));
}

void PuzzleBook::InitPuzzleBook(const std::filesystem::path& program_folder) {
  book_path_ = (program_folder / kBookFileName).string();
  auto_create_ = true;
  last_fetched_ = LastFetched();
  last_filing_failed_ = false;
}

std::string PuzzleBook::FetchPuzzle(int level, Board& board, Host& host, RandomSource& random) {
  // No other level has a section, and a new puzzle could never rate as one.
  last_filing_failed_ = false;
  if (level < 0 || level >= kLevelCount) return "";
  const int grid_size = board.geometry().grid_size();
  const std::string section = BookSection(grid_size, level);
  // Read once, without the lock: a book is only ever replaced whole, by rename.
  const ProfileView view = ProfileView::Read(book_path_);
  const int n = view.NumKeys(section, host);
  bool create = false;
  std::string stored;
  if (n == 0) {
    if (!auto_create_) {
      host.ShowMessage("There are no puzzles for this level", kDefaultTitle, MessageIcon::kNone);
      return "";
    }
    create = true;
  } else {
    const int k = random.UniformInt(1, n);
    if (auto_create_ && last_fetched_ == LastFetched{level, k}) {
      create = true;  // never the same puzzle twice in a row
    } else {
      last_fetched_ = LastFetched{level, k};
      const std::string key = view.GetKey(section, k - 1, host);
      // One character more than the longest puzzle: a longer value, cut, could look whole.
      stored = view.GetKeyValue(section, key, host, kMaxProfileValue + 1);
      // A key without a value is as damaged as a value that is not a puzzle.
      if (!IsStoredPuzzle(stored, grid_size)) {
        host.ShowMessage(
            MessageText{file_messages::kDamagedPuzzle, {key, std::string(section), book_path_}},
            kDefaultTitle, MessageIcon::kCritical);
        return "";
      }
    }
  }
  if (create) {
    std::optional<std::string> puzzle = CreateRatedPuzzle(level, board, host, random);
    if (!puzzle) return "";  // told to the user
    last_filing_failed_ =
        AddToBook(*puzzle, true, board, host, random).outcome == AddResult::Outcome::kWriteFailed;
    stored = *puzzle;
    last_fetched_ = LastFetched{level, 0};
  }
  if (stored.empty()) return "";
  const int side = grid_size * grid_size;
  return DecodeBookPuzzle(stored, DrawPermutation(side, random));
}

bool PuzzleBook::IsInBook(std::string_view stored, int level, int grid_size, Host& host) const {
  return ViewHolds(ProfileView::Read(book_path_), BookSection(grid_size, level), stored, host);
}

AddResult PuzzleBook::AddToBook(std::string& puzzle, bool quiet, Board& board, Host& host,
                                RandomSource& random) {
  const int level = RatePuzzle(board, puzzle, kRateInteractive, host, random);
  return FileRatedPuzzle(puzzle, level, board.geometry().grid_size(), quiet, host);
}

AddResult PuzzleBook::FileRatedPuzzle(std::string& puzzle, int level, int grid_size, bool quiet,
                                      Host& host) {
  AddResult result;
  result.level = level;
  const std::string section = BookSection(grid_size, result.level);
  MessageText failure;
  {
    // From the count to the write the book is locked, so that no other writer's puzzle is
    // lost or gets the same key; what the user is told waits until the lock is given back.
    DeferredMessages held(host);
    // While another program files into the book, "Checking level" stays up.
    bool waited = false;
    ProfileChange change = OpenForChange(book_path_, lock_wait_, [&] {
      waited = true;
      host.ShowBusy(BusyWindow::kChecking);
      host.ProcessEvents();
    });
    if (waited) host.CloseBusy(BusyWindow::kChecking);
    if (!change.restored.empty()) {
      held.ShowMessage(change.restored, kDefaultTitle, MessageIcon::kInformation);
    }
    EncodeBookPuzzle(puzzle);
    // Decided again from the book as it is when another program changed it meanwhile; what
    // the count and the look-up tell the user is told once.
    SilentHost silent;
    Host* told = &held;
    failure = CommitChange(change, [&](const ProfileView& view) -> std::optional<KeyValue> {
      Host& host_now = *std::exchange(told, &silent);
      const int n = view.NumKeys(section, host_now);
      if (ViewHolds(view, section, puzzle, host_now)) {
        result.outcome = AddResult::Outcome::kAlreadyInBook;
        return std::nullopt;
      }
      // The new key is the count + 1. In a book whose keys are not 1 to n that number may be
      // taken; the next free number is used then, compared as the write compares key names,
      // so no puzzle is overwritten.
      result.outcome = AddResult::Outcome::kSaved;
      result.key = view.FreeKeyNumber(section, n + 1);
      return KeyValue{section, std::to_string(result.key), puzzle};
    });
    if (!failure.empty()) result.outcome = AddResult::Outcome::kWriteFailed;
    change.lock.Release();
    held.Show();
  }
  switch (result.outcome) {
    case AddResult::Outcome::kAlreadyInBook:
      if (!quiet) {
        host.ShowMessage("This puzzle is already in the book", kDefaultTitle, MessageIcon::kNone);
      }
      break;
    case AddResult::Outcome::kWriteFailed:
      result.key = 0;
      ShowWriteFailure(book_path_, failure, host);
      break;
    case AddResult::Outcome::kSaved:
      if (!quiet) {
        host.ShowMessage(MessageText{"Puzzle saved as %1", {std::string(LevelNames(result.level))}},
                         kDefaultTitle, MessageIcon::kNone);
      }
      break;
  }
  return result;
}

}  // namespace zentha
