// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace zentha::play {

// What the game session says to the player: its messages, questions and titles, some as
// patterns where %1, %2 stand for a digit, a cell or Hint's reason. The window translates
// them, looking them up by these texts; its list of texts to translate is checked against
// kSessionMessages when the program is built, so a message added here without its place in
// that list fails the build. A message the session shows is one of these, never a literal
// written where it is shown.
//
// The program's own spellings ("Illigal", "succesfully", "someware", "possebilities",
// "geussing", "row,column") are kept on purpose: players and their files know these texts.

// What the window's title bar and the finished message say.
inline constexpr std::string_view kProgramTitle = "Zentha Sudoku 2.0";
inline constexpr std::string_view kSolvedMessage = "Puzzle solved succesfully.";

// Cells and notes.
inline constexpr std::string_view kDigitNotPossible =  // a digit that clashes with its units
    "the digit %1 is not possible here.\r\nIt must already have been used in this row,column "
    "or 3x3 block";
// What a screen reader hears besides the refusal: the cell, the digit, and where in the cell's
// row, column or block the digit already stands.
inline constexpr std::string_view kRefusedInRow = "%1: %2 is already in this row, at %3";
inline constexpr std::string_view kRefusedInColumn = "%1: %2 is already in this column, at %3";
inline constexpr std::string_view kRefusedInBlock = "%1: %2 is already in this block, at %3";
inline constexpr std::string_view kRightClickOff = "Right click not activated";
inline constexpr std::string_view kNoPossibilities =
    "You must have made an error someware\r\nThere are no possebilities here";

// Solve, files and the book.
inline constexpr std::string_view kNotSolvedWithGuessing =
    "Could not solve this puzzle\r\n"
    "This one is extremely difficult, is impossible or has multiple solutions";
inline constexpr std::string_view kNotSolvedWithoutGuessing =
    "Could not solve this puzzle\r\n"
    "Push 'reset grid' and try it again with option 'use geussing'";
inline constexpr std::string_view kIllegalFile = "Illigal puzzle file";
inline constexpr std::string_view kNothingToSave = "There is nothing to be saved";
// Save to book files only puzzles with exactly one solution.
inline constexpr std::string_view kNoSolutionNotSaved =
    "This puzzle has no solution\r\nIt was not saved";
inline constexpr std::string_view kSeveralSolutionsNotSaved =
    "This puzzle has more than one solution\r\nIt was not saved";
// A grid whose solutions could not be counted within the check's budget.
inline constexpr std::string_view kNotCheckedNotSaved =
    "This puzzle could not be checked for one solution in time\r\nIt was not saved";
inline constexpr std::string_view kNothingToShow = "Nothing to show";
// A grid the player finished: the time since the puzzle started and the hints used; for a
// puzzle of a level, the offer of another one of that level.
inline constexpr std::string_view kFinishedPattern =
    "Puzzle solved succesfully.\r\nTime: %1\r\nHints used: %2";
inline constexpr std::string_view kFinishedOfferPattern =
    "Puzzle solved succesfully.\r\nTime: %1\r\nHints used: %2\r\n\r\nA new puzzle of the "
    "level \"%3\"?";

// Hint.
inline constexpr std::string_view kNoHintEmptyOrFull =
    "Sorry.Unable to provide any hints.Possible reasons:1.The sudoku grid is empty or "
    "2.The sudoku grid is full";
// The messages for a puzzle without a sure next step.
inline constexpr std::string_view kNoSolutionMessage =
    "Sorry.Unable to provide any hints.The puzzle has no solution";
inline constexpr std::string_view kSeveralSolutionsMessage =
    "Sorry.Unable to provide any hints.The puzzle has more than one solution";
inline constexpr std::string_view kNotCheckedMessage =
    "Sorry.Unable to provide any hints.The puzzle could not be checked for one solution in time";
// The question about a wrong digit: "The [A1] 9 is not part of the solution.", CR LF,
// "Remove it ?".
inline constexpr std::string_view kWrongDigitPattern =
    "The [%1] %2 is not part of the solution.\r\nRemove it ?";
// The question after the step's reason.
inline constexpr std::string_view kPutNumberQuestion = "%1\r\nPut number in place ?";
// A nudge: where the next step is and its method, without the cell's digit.
inline constexpr std::string_view kNudgeMessage =
    "The next step is in the lit cells.\r\nIt uses %1.";
// What a screen reader hears besides the nudge: the lit cells by name ("A1 A2 A3").
inline constexpr std::string_view kNudgeCellsSpoken = "The lit cells: %1";

// Every one of them, for the window's list of texts to translate.
inline constexpr std::array kSessionMessages = {
    kProgramTitle,      kSolvedMessage,         kDigitNotPossible,         kRightClickOff,
    kNoPossibilities,   kNotSolvedWithGuessing, kNotSolvedWithoutGuessing, kIllegalFile,
    kNothingToSave,     kNoSolutionNotSaved,    kSeveralSolutionsNotSaved, kNothingToShow,
    kNoHintEmptyOrFull, kNoSolutionMessage,     kSeveralSolutionsMessage,  kWrongDigitPattern,
    kPutNumberQuestion, kFinishedPattern,       kFinishedOfferPattern,     kNudgeMessage,
    kRefusedInRow,      kRefusedInColumn,       kRefusedInBlock,           kNotCheckedNotSaved,
    kNotCheckedMessage, kNudgeCellsSpoken,
};

// Test level on a grid that holds no puzzle: the same English text as Hint's "Nothing to show",
// with a translation context of its own, where another language says that there is no puzzle.
inline constexpr std::string_view kNothingToTest = kNothingToShow;
inline constexpr const char* kTestLevelContext = "TestLevel";

// The level label's caption before the level's name: a label, not a message, translated with
// the level names.
inline constexpr std::string_view kLevelCaption = "Level : ";

}  // namespace zentha::play
