// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "book/level_names.h"
#include "book/profile_file.h"
#include "book/program_files.h"
#include "book/random_source.h"
#include "engine/board.h"
#include "engine/host.h"

namespace zentha {

// Puzzles a book filling tops every level of a grid size up to.
inline constexpr int kBookTarget = 15;
// The book's file name in the program's folder.
inline constexpr std::string_view kBookFileName = "Sudokubook.sbk";

// Stored form of a puzzle in the book: the i-th digit of "123456789ABCDEFG" becomes the i-th
// letter of "HIJKLMNOPQRSTUVW", an empty cell becomes "x".
inline constexpr std::string_view kPlaceholderLetters = "HIJKLMNOPQRSTUVW";
inline constexpr char kEmptyCellLetter = 'x';

// Turns a puzzle string into its stored form, in place, and returns it.
std::string EncodeBookPuzzle(std::string& puzzle);
// True when the text is a well-formed stored puzzle of the grid size (3 or 4): the right
// length, and only that size's placeholder letters and the empty-cell letter.
bool IsStoredPuzzle(std::string_view stored, int grid_size);
// Turns a stored puzzle back into a puzzle string; the i-th placeholder letter becomes the
// digit perm[i] (1-based index into the digit set), the empty-cell letter "0". Without a
// permutation every letter becomes its own digit.
std::string DecodeBookPuzzle(std::string_view stored, const std::vector<int>& perm = {});

// The book section of a grid size and level: "3Easy" .. "4Hardest".
std::string BookSection(int grid_size, int level);

// The puzzle last handed out by FetchPuzzle; key 0 means a newly created one.
struct LastFetched {
  int level = 0;
  int key = 0;
  bool operator==(const LastFetched&) const = default;
};

// What AddToBook did with a puzzle.
struct AddResult {
  enum class Outcome { kSaved, kAlreadyInBook, kWriteFailed };
  Outcome outcome = Outcome::kSaved;
  int level = 0;  // the level the rating found, whose section it went to
  int key = 0;    // the key it was written under (kSaved only)
};

// Progress of a book filling, one call per puzzle added (or found to be in the book already).
using FillProgress = std::function<void(int level, int done, int wanted, const AddResult& added)>;

// The book of ready puzzles: one profile file with a section per grid size and level. The
// active grid size is always the board's: pass the board the program solves with.
class PuzzleBook {
 public:
  PuzzleBook() = default;

  // Start-up values: the book path (the program's folder + "/Sudokubook.sbk"), automatic
  // creation on, nothing fetched yet.
  void InitPuzzleBook(const std::filesystem::path& program_folder);

  // The book of the program's files: its path, and how it is readied before each use (see
  // Ready).
  void UseProgramFiles(const ProgramFiles& files);
  // Readies the book for a command that reads or writes it, as both programs do before each
  // use: a book in the user's data folder that is gone (removed while the program runs) is
  // made again from the starter book (PrepareUserBook). False when the book cannot be used;
  // the user was told why.
  bool Ready(Host& host) const;

  const std::string& book_path() const { return book_path_; }
  void set_book_path(std::string path) { book_path_ = std::move(path); }
  bool auto_create() const { return auto_create_; }
  void set_auto_create(bool on) { auto_create_ = on; }
  const LastFetched& last_fetched() const { return last_fetched_; }
  // True when the last FetchPuzzle created a puzzle and could not file it (the user was told;
  // the puzzle was still handed out).
  bool last_filing_failed() const { return last_filing_failed_; }
  // How long filing a puzzle waits for another program that is filing into the same book.
  void set_lock_wait(std::chrono::milliseconds wait) { lock_wait_ = wait; }

  // A puzzle string of the level for the board's grid size, digits relabelled at random;
  // "" when the book has none and automatic creation is off ("There are no puzzles for this
  // level"), or when the stored value is not a whole puzzle of the size (told to the user as
  // damaged). A newly created puzzle is filed first.
  std::string FetchPuzzle(int level, Board& board, Host& host, RandomSource& random);

  // Rates the puzzle (interactive: "Checking level" shows, ten runs) and files it under the
  // level found, unless that section already holds it. On return `puzzle` holds the stored
  // form. Unless quiet, tells the user "Puzzle saved as <level>" or "This puzzle is already in
  // the book". A failed write is always reported, and leaves the book as it was. The book's
  // lock is held from the count to the write, so writers in other programs or threads never
  // lose each other's puzzles.
  AddResult AddToBook(std::string& puzzle, bool quiet, Board& board, Host& host,
                      RandomSource& random);
  // AddToBook for a puzzle of the grid size (3 or 4) whose level was found already: for
  // callers that rate on other threads and file on one.
  AddResult FileRatedPuzzle(std::string& puzzle, int level, int grid_size, bool quiet, Host& host);

  // True when the stored puzzle is a value of the level's section (board grid size given).
  bool IsInBook(std::string_view stored, int level, int grid_size, Host& host) const;

  // Tops up every level's section of the board's grid size to 15 puzzles.
  void FillBook(Board& board, Host& host, RandomSource& random,
                const FillProgress& progress = nullptr);

 private:
  std::string book_path_ = std::string(kBookFileName);
  ProgramFiles files_;  // empty when the book was given by its path alone
  bool auto_create_ = true;
  LastFetched last_fetched_;
  bool last_filing_failed_ = false;
  std::chrono::milliseconds lock_wait_ = kProfileLockWait;
};

// The book-filling command of the options window: asks "Create book" (Yes/No), and on Yes
// runs FillBook. `before` and `after` hide and show the calling window; returns true when the
// book was filled.
bool ConfirmAndFillBook(PuzzleBook& book, Board& board, Host& host, RandomSource& random,
                        const std::function<void()>& before = nullptr,
                        const std::function<void()>& after = nullptr);

}  // namespace zentha
