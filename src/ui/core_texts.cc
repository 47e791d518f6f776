// SPDX-License-Identifier: GPL-3.0-or-later
//
// The fixed texts that the game and the book hand to the window as plain strings: the messages
// and questions with their titles, the level label's caption and the level names. The window
// translates them where it shows them, looking them up by their English text; this list is
// where the translation tools find them. Each is copied exactly as the game or the book writes
// it, the program's own spellings ("Illigal", "succesfully", "someware", "possebilities",
// "geussing", ...) included: a copy that differs by one byte is never looked up, so copies of
// shared constants are checked against them. Messages made around a file name, a digit or a
// level name are here as patterns with %1, %2.
#include <QtGlobal>
#include <algorithm>
#include <string_view>

#include "book/file_messages.h"
#include "book/level_names.h"
#include "engine/method_table.h"
#include "play/session_messages.h"

namespace zentha::ui {
namespace {

// The titles of the book's messages.
constexpr std::string_view kDefaultTitleText = QT_TRANSLATE_NOOP("Messages", "Zentha Sudoku");
constexpr std::string_view kFileNotFoundTitleText = QT_TRANSLATE_NOOP("Messages", "File Not Found");
[[maybe_unused]] constexpr const char* kOtherTitles[] = {
    QT_TRANSLATE_NOOP("Messages", "Section Not Found."),
    QT_TRANSLATE_NOOP("Messages", "Create book"),
};

// What the game session says, its title included, in the order of play::kSessionMessages.
constexpr std::string_view kSessionMessageTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "Zentha Sudoku 2.0"),
    QT_TRANSLATE_NOOP("Messages", "Puzzle solved succesfully."),
    QT_TRANSLATE_NOOP("Messages",
                      "the digit %1 is not possible here.\r\nIt must already have been used in "
                      "this row,column or 3x3 block"),
    QT_TRANSLATE_NOOP("Messages", "Right click not activated"),
    QT_TRANSLATE_NOOP("Messages",
                      "You must have made an error someware\r\nThere are no possebilities here"),
    QT_TRANSLATE_NOOP("Messages",
                      "Could not solve this puzzle\r\n"
                      "This one is extremely difficult, is impossible or has multiple solutions"),
    QT_TRANSLATE_NOOP("Messages",
                      "Could not solve this puzzle\r\n"
                      "Push 'reset grid' and try it again with option 'use geussing'"),
    QT_TRANSLATE_NOOP("Messages", "Illigal puzzle file"),
    QT_TRANSLATE_NOOP("Messages", "There is nothing to be saved"),
    QT_TRANSLATE_NOOP("Messages", "This puzzle has no solution\r\nIt was not saved"),
    QT_TRANSLATE_NOOP("Messages", "This puzzle has more than one solution\r\nIt was not saved"),
    QT_TRANSLATE_NOOP("Messages", "Nothing to show"),
    QT_TRANSLATE_NOOP("Messages",
                      "Sorry.Unable to provide any hints.Possible reasons:1.The sudoku grid is "
                      "empty or 2.The sudoku grid is full"),
    QT_TRANSLATE_NOOP("Messages", "Sorry.Unable to provide any hints.The puzzle has no solution"),
    QT_TRANSLATE_NOOP("Messages",
                      "Sorry.Unable to provide any hints.The puzzle has more than one solution"),
    QT_TRANSLATE_NOOP("Messages", "The [%1] %2 is not part of the solution.\r\nRemove it ?"),
    QT_TRANSLATE_NOOP("Messages", "%1\r\nPut number in place ?"),
    QT_TRANSLATE_NOOP("Messages", "Puzzle solved succesfully.\r\nTime: %1\r\nHints used: %2"),
    QT_TRANSLATE_NOOP("Messages",
                      "Puzzle solved succesfully.\r\nTime: %1\r\nHints used: %2\r\n\r\nA new "
                      "puzzle of the level \"%3\"?"),
    QT_TRANSLATE_NOOP("Messages", "The next step is in the lit cells.\r\nIt uses %1."),
    // What a screen reader hears besides the refusal.
    QT_TRANSLATE_NOOP("Messages", "%1: %2 is already in this row, at %3"),
    QT_TRANSLATE_NOOP("Messages", "%1: %2 is already in this column, at %3"),
    QT_TRANSLATE_NOOP("Messages", "%1: %2 is already in this block, at %3"),
    QT_TRANSLATE_NOOP("Messages",
                      "This puzzle could not be checked for one solution in time\r\nIt was not "
                      "saved"),
    QT_TRANSLATE_NOOP("Messages",
                      "Sorry.Unable to provide any hints.The puzzle could not be checked for one "
                      "solution in time"),
    QT_TRANSLATE_NOOP("Messages", "The lit cells: %1"),
};

// Test level's message on a grid without a puzzle, in a context of its own.
constexpr std::string_view kNothingToTestText = QT_TRANSLATE_NOOP("TestLevel", "Nothing to show");

// The book's messages and questions written where they are shown; patterns: %1, %2 stand for
// a level's name or a number.
[[maybe_unused]] constexpr const char* kBookMessages[] = {
    QT_TRANSLATE_NOOP(
        "Messages",
        "This option will fill the book until 15 puzzles of every level is reached\r\n"
        "it will do that for the active GRIDSIZE\r\n"
        "WARNING. This can take a long time (especially by 4x4)\r\n"
        "Do you like to continue"),
    QT_TRANSLATE_NOOP("Messages", "There are no puzzles for this level"),
    QT_TRANSLATE_NOOP("Messages", "This puzzle is already in the book"),
    QT_TRANSLATE_NOOP("Messages",
                      "No puzzle of level %1 could be created after %2 attempts. Please try "
                      "again, or choose another level."),
    QT_TRANSLATE_NOOP("Messages", "Puzzle saved as %1"),
    QT_TRANSLATE_NOOP("Messages", "Puzzle belongs to the %1 level of sudokus"),
};

// The nudge names the method of the next step; the procedure window's status line names the
// method of the step shown. In the method table's order, then guessing.
constexpr std::string_view kMethodNameTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "placing givens and single digits"),
    QT_TRANSLATE_NOOP("Messages", "hidden singles"),
    QT_TRANSLATE_NOOP("Messages", "claiming"),
    QT_TRANSLATE_NOOP("Messages", "pointing"),
    QT_TRANSLATE_NOOP("Messages", "hidden subsets"),
    QT_TRANSLATE_NOOP("Messages", "squares"),
    QT_TRANSLATE_NOOP("Messages", "naked pairs"),
    QT_TRANSLATE_NOOP("Messages", "placement attempts"),
    QT_TRANSLATE_NOOP("Messages", "guessing"),
};
constexpr bool MethodNamesMatch() {
  if (std::size(kMethodNameTexts) != static_cast<size_t>(kMethodCount) + 1) return false;
  for (int m = 1; m <= kMethodCount; ++m) {
    if (kMethodNameTexts[m - 1] != MethodNumbered(m).name) return false;
  }
  return kMethodNameTexts[kMethodCount] == "guessing";
}

// What the book says about its files, and the reasons it gives inside those messages, in the
// order of file_messages::kAll.
constexpr std::string_view kFileMessageTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "%1 not found."),
    QT_TRANSLATE_NOOP("Messages", "%1 could not be read."),
    QT_TRANSLATE_NOOP("Messages", "%1 could not be written (%2). It was left as it was."),
    QT_TRANSLATE_NOOP("Messages", "%1 could not be written (%2)."),
    QT_TRANSLATE_NOOP("Messages", "%1 was not used (%2). It was left as it was."),
    QT_TRANSLATE_NOOP("Messages", "The folder %1 could not be created (%2)."),
    QT_TRANSLATE_NOOP("Messages",
                      "The puzzle \"%1\" of section [%2] in %3 is damaged; it was not used."),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 was restored from %2, the copy of it that an interrupted write had "
                      "left."),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 could not be restored from %2, the copy of it that an interrupted "
                      "write had left (%3)."),
    QT_TRANSLATE_NOOP("Messages",
                      "There is no folder for the user's data (neither XDG_DATA_HOME nor HOME is "
                      "set, and the user has no home folder), so there is no puzzle book."),
    QT_TRANSLATE_NOOP("Messages",
                      "Section, %1, Not Found. ~(%2)\r\nVerify spelling and capitilization is "
                      "correct.  Case-sensative."),
    QT_TRANSLATE_NOOP("Messages", "no file name"),
    QT_TRANSLATE_NOOP("Messages", "another program kept changing it while it was being written"),
    QT_TRANSLATE_NOOP("Messages", "not a file"),
    QT_TRANSLATE_NOOP("Messages", "the file could not be read"),
    QT_TRANSLATE_NOOP("Messages", "the file is not locked"),
    QT_TRANSLATE_NOOP("Messages", "a name or value that does not fit on one line"),
    QT_TRANSLATE_NOOP("Messages", "the file is read-only"),
    QT_TRANSLATE_NOOP("Messages", "it is a link that leads back to itself"),
    QT_TRANSLATE_NOOP("Messages", "it is a link to a file, which does not exist"),
    QT_TRANSLATE_NOOP("Messages", "it is a link to %1, which does not exist"),
    QT_TRANSLATE_NOOP("Messages", "its lock file %1 is a folder"),
    QT_TRANSLATE_NOOP("Messages", "its lock file %1 is a link"),
    QT_TRANSLATE_NOOP("Messages", "its lock file %1 could not be opened: %2"),
    QT_TRANSLATE_NOOP("Messages", "its lock file %1 is not a regular file"),
    QT_TRANSLATE_NOOP("Messages", "its lock file %1 could not be locked: %2"),
    QT_TRANSLATE_NOOP("Messages", "another program kept its lock file %1 locked for %2 seconds"),
    QT_TRANSLATE_NOOP("Messages",
                      "another program kept its lock file %1 locked for %2 milliseconds"),
};

// The level label's caption and the level names.
constexpr std::string_view kLevelCaptionText = QT_TRANSLATE_NOOP("Levels", "Level : ");
constexpr std::string_view kLevelNameTexts[] = {
    QT_TRANSLATE_NOOP("Levels", "Easy"),     QT_TRANSLATE_NOOP("Levels", "Mild"),
    QT_TRANSLATE_NOOP("Levels", "Moderate"), QT_TRANSLATE_NOOP("Levels", "Difficult"),
    QT_TRANSLATE_NOOP("Levels", "Hard"),     QT_TRANSLATE_NOOP("Levels", "Harder"),
    QT_TRANSLATE_NOOP("Levels", "Hardest"),
};

// The copies of the shared constants stay the same as the constants: a message added to a
// list without its copy here, or copied with one byte changed, fails the build.
static_assert(kDefaultTitleText == kDefaultTitle, "the window's copy of kDefaultTitle differs");
static_assert(kFileNotFoundTitleText == kFileNotFoundTitle,
              "the window's copy of kFileNotFoundTitle differs");
static_assert(kLevelCaptionText == play::kLevelCaption,
              "the window's copy of play::kLevelCaption differs");
static_assert(std::size(kSessionMessageTexts) == play::kSessionMessages.size() &&
                  std::equal(std::begin(kSessionMessageTexts), std::end(kSessionMessageTexts),
                             play::kSessionMessages.begin()),
              "kSessionMessageTexts is not play::kSessionMessages (src/play/session_messages.h): "
              "copy a new message there, in the same place");
static_assert(kNothingToTestText == play::kNothingToTest &&
                  std::string_view(play::kTestLevelContext) == "TestLevel",
              "the window's copy of play::kNothingToTest or its context differs");
static_assert(MethodNamesMatch(),
              "kMethodNameTexts is not the method table's names, then guessing");
static_assert(std::size(kFileMessageTexts) == file_messages::kAll.size() &&
                  std::equal(std::begin(kFileMessageTexts), std::end(kFileMessageTexts),
                             file_messages::kAll.begin()),
              "kFileMessageTexts is not file_messages::kAll (src/book/file_messages.h): copy a "
              "new message there, in the same place");
static_assert(std::size(kLevelNameTexts) == kLevelNameTable.size() &&
                  std::equal(std::begin(kLevelNameTexts), std::end(kLevelNameTexts),
                             kLevelNameTable.begin()),
              "kLevelNameTexts is not kLevelNameTable");

}  // namespace
}  // namespace zentha::ui
