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
#include "play/game_session.h"
#include "play/grid.h"
#include "play/hint_check.h"

namespace zentha::ui {
namespace {

// The titles of the messages.
constexpr std::string_view kDefaultTitleText = QT_TRANSLATE_NOOP("Messages", "Zentha Sudoku");
constexpr std::string_view kProgramTitleText = QT_TRANSLATE_NOOP("Messages", "Zentha Sudoku 2.0");
constexpr std::string_view kFileNotFoundTitleText = QT_TRANSLATE_NOOP("Messages", "File Not Found");
[[maybe_unused]] constexpr const char* kOtherTitles[] = {
    QT_TRANSLATE_NOOP("Messages", "Section Not Found."),
    QT_TRANSLATE_NOOP("Messages", "Create book"),
};

// The messages and questions that the headers share.
constexpr std::string_view kNoSolutionNotSavedText =
    QT_TRANSLATE_NOOP("Messages", "This puzzle has no solution\r\nIt was not saved");
constexpr std::string_view kSeveralSolutionsNotSavedText =
    QT_TRANSLATE_NOOP("Messages", "This puzzle has more than one solution\r\nIt was not saved");
constexpr std::string_view kNotCheckedNotSavedText = QT_TRANSLATE_NOOP(
    "Messages", "This puzzle could not be checked for one solution in time\r\nIt was not saved");
constexpr std::string_view kNotCheckedMessageText = QT_TRANSLATE_NOOP(
    "Messages",
    "Sorry.Unable to provide any hints.The puzzle could not be checked for one solution in time");
constexpr std::string_view kNoSolutionMessageText =
    QT_TRANSLATE_NOOP("Messages", "Sorry.Unable to provide any hints.The puzzle has no solution");
constexpr std::string_view kSeveralSolutionsMessageText = QT_TRANSLATE_NOOP(
    "Messages", "Sorry.Unable to provide any hints.The puzzle has more than one solution");

// The messages and questions written where they are shown.
[[maybe_unused]] constexpr const char* kMessages[] = {
    QT_TRANSLATE_NOOP("Messages", "Illigal puzzle file"),
    QT_TRANSLATE_NOOP("Messages", "Nothing to show"),
    QT_TRANSLATE_NOOP("Messages", "Puzzle solved succesfully."),
    QT_TRANSLATE_NOOP("Messages", "Right click not activated"),
    QT_TRANSLATE_NOOP("Messages",
                      "You must have made an error someware\r\nThere are no possebilities here"),
    QT_TRANSLATE_NOOP("Messages",
                      "Could not solve this puzzle\r\n"
                      "This one is extremely difficult, is impossible or has multiple solutions"),
    QT_TRANSLATE_NOOP("Messages",
                      "Could not solve this puzzle\r\n"
                      "Push 'reset grid' and try it again with option 'use geussing'"),
    QT_TRANSLATE_NOOP("Messages", "There is nothing to be saved"),
    QT_TRANSLATE_NOOP("Messages",
                      "Sorry.Unable to provide any hints.Possible reasons:1.The sudoku grid is "
                      "empty or 2.The sudoku grid is full"),
    QT_TRANSLATE_NOOP(
        "Messages",
        "This option will fill the book until 15 puzzles of every level is reached\r\n"
        "it will do that for the active GRIDSIZE\r\n"
        "WARNING. This can take a long time (especially by 4x4)\r\n"
        "Do you like to continue"),
    QT_TRANSLATE_NOOP("Messages", "There are no puzzles for this level"),
    QT_TRANSLATE_NOOP("Messages", "This puzzle is already in the book"),
};

// Messages made from a pattern: %1, %2 stand for a digit, a cell, a level's name, a number or
// Hint's reason.
constexpr std::string_view kDigitNotPossibleText = QT_TRANSLATE_NOOP(
    "Messages",
    "the digit %1 is not possible here.\r\nIt must already have been used in this row,column "
    "or 3x3 block");
constexpr std::string_view kWrongDigitText =
    QT_TRANSLATE_NOOP("Messages", "The [%1] %2 is not part of the solution.\r\nRemove it ?");
constexpr std::string_view kPutNumberText =
    QT_TRANSLATE_NOOP("Messages", "%1\r\nPut number in place ?");
[[maybe_unused]] constexpr const char* kPatterns[] = {
    QT_TRANSLATE_NOOP("Messages",
                      "No puzzle of level %1 could be created after %2 attempts. Please try "
                      "again, or choose another level."),
    QT_TRANSLATE_NOOP("Messages", "Puzzle saved as %1"),
    QT_TRANSLATE_NOOP("Messages", "Puzzle belongs to the %1 level of sudokus"),
};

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

// The copies of the shared constants stay the same as the constants.
static_assert(kDefaultTitleText == kDefaultTitle);
static_assert(kProgramTitleText == play::kProgramTitle);
static_assert(kFileNotFoundTitleText == kFileNotFoundTitle);
static_assert(kNoSolutionNotSavedText == play::kNoSolutionNotSaved);
static_assert(kSeveralSolutionsNotSavedText == play::kSeveralSolutionsNotSaved);
static_assert(kNoSolutionMessageText == play::kNoSolutionMessage);
static_assert(kNotCheckedNotSavedText == play::kNotCheckedNotSaved);
static_assert(kNotCheckedMessageText == play::kNotCheckedMessage);
static_assert(kSeveralSolutionsMessageText == play::kSeveralSolutionsMessage);
static_assert(kLevelCaptionText == play::kLevelCaption);
static_assert(kDigitNotPossibleText == play::kDigitNotPossible);
static_assert(kWrongDigitText == play::kWrongDigitPattern);
static_assert(kPutNumberText == play::kPutNumberQuestion);
static_assert(std::size(kFileMessageTexts) == file_messages::kAll.size() &&
              std::equal(std::begin(kFileMessageTexts), std::end(kFileMessageTexts),
                         file_messages::kAll.begin()));
static_assert(std::size(kLevelNameTexts) == kLevelNameTable.size() &&
              std::equal(std::begin(kLevelNameTexts), std::end(kLevelNameTexts),
                         kLevelNameTable.begin()));

}  // namespace
}  // namespace zentha::ui
