// SPDX-License-Identifier: GPL-3.0-or-later
// Entry texts, points, headers and the status grid of the solving procedure.
#include <gtest/gtest.h>

#include "engine/wording.h"
#include "test_board.h"

namespace zentha {
namespace {

// Checks the text that recorded solving steps turn into, mostly by logging hand-made steps on a
// prepared board instead of running the solver. LogStep puts a step into the board's record;
// solve_log gives the English text and Procedure the same steps in another wording. The candidate
// masks, the current method and the last logged method must be set before LogStep, since they
// decide what the sentence says and whether a header precedes it. Later tests cover headers,
// status grids, whole solves and the solution count.
struct EntryCase {
  int method;  // the method at work when the step is recorded
  SolveStep step;
  const char* expected;  // the entry's line, without the header
  // The board is new for each case, so this is the whole score after one entry.
  int points;
};

// Names a case by its sentence in test output.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.expected; }

using testing::MaskOf;

// Needs no board, unlike MaskOf, so the case tables can call it. It handles the digits 1 to 9
// only: "38" gives DigitBit(2) | DigitBit(7), but a letter digit would land on a wrong bit, as 'A'
// - '1' is 16.
DigitMask MaskOfDigits(std::string_view digits) {
  DigitMask mask = 0;
  for (char digit : digits) mask |= DigitBit(digit - '1');
  return mask;
}

class EntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryTest, TextAndPoints) {
  const EntryCase& c = GetParam();
  Board board(3);
  board.ResetBoard();
  // Cells count from 0 along the rows: 39 is 4 * 9 + 3, so row E, column 4. The masks hold what is
  // left after a strike, which is why "removing 5 from [E4] leaves 129" is expected although 5 is
  // not among the candidates here.
  board.set_mask(39, MaskOf(board, "129"));
  board.set_mask(22, MaskOf(board, "4"));
  // A header is written when the current method differs from the last logged one. Making both
  // equal leaves the entry alone in the log.
  board.set_current_method(c.method);
  board.record().set_last_logged_method(c.method);  // no header
  board.LogStep(c.step);
  // Compares the whole log, so a stray header or status grid would fail the case as well as a
  // wrong sentence.
  EXPECT_EQ(board.record().solve_log(), std::string(c.expected) + "\r\n");
  EXPECT_EQ(board.record().difficulty_score(), c.points);
}

// Unit indexes and digits in the steps count from 0, while the text counts from 1 or uses letters:
// row 2 prints as C, column 4 as 5, digit 3 as 4. A block is named by its first cell, so block 1
// is A4.
constexpr auto kRow = UnitKind::kRow;
constexpr auto kColumn = UnitKind::kColumn;
constexpr auto kBlock = UnitKind::kBlock;

// Cells: 1 is A1, 7 A7, 23 C5 (holding 4), 40 E4 (holding 129).
INSTANTIATE_TEST_SUITE_P(
    Kinds, EntryTest,
    ::testing::Values(
        EntryCase{1, {.kind = StepKind::kPlaced, .cells = StepCells(22)},
                  "Set cell [C5] to 4: Removing 4 from related row, column & block (80 to go)", 0},
        EntryCase{1, {.kind = StepKind::kPeerLeftOne, .digit = 6, .cells = StepCells(22)},
                  "Removing 7 from [C5] leaves only 4", 1},
        EntryCase{2,
                  {.kind = StepKind::kHiddenSingle, .unit = kColumn, .unit_index = 4, .digit = 3,
                   .cells = StepCells(22)},
                  "Number 4 appearce only once at [C5] in column 5", 30},
        EntryCase{2,
                  {.kind = StepKind::kHiddenSingle, .unit = kRow, .unit_index = 2, .digit = 3,
                   .cells = StepCells(22)},
                  "Number 4 appearce only once at [C5] in row C", 30},
        EntryCase{2,
                  {.kind = StepKind::kHiddenSingle, .unit = kBlock, .unit_index = 1, .digit = 3,
                   .cells = StepCells(22)},
                  "Number 4 appearce only once at [C5] in block [A4]", 30},
        EntryCase{3,
                  {.kind = StepKind::kClaimed, .unit = kRow, .unit_index = 1, .digit = 3,
                   .cells = StepCells(6)},
                  "Number 4 could only exist in block [A7] in row B", 100},
        EntryCase{3,
                  {.kind = StepKind::kClaimed, .unit = kColumn, .unit_index = 0, .digit = 3,
                   .cells = StepCells(0)},
                  "Number 4 could only exist in block [A1] in column 1", 100},
        EntryCase{3, {.kind = StepKind::kClaimStrike, .digit = 6, .cells = StepCells(22)},
                  "Removing 7 from [C5] leaves only 4", 0},
        EntryCase{4,
                  {.kind = StepKind::kPointed, .unit = kRow, .unit_index = 0, .digit = 4,
                   .cells = StepCells(0)},
                  "in block [A1] number 5 could only be in row A", 200},
        EntryCase{4,
                  {.kind = StepKind::kPointed, .unit = kColumn, .unit_index = 0, .digit = 4,
                   .cells = StepCells(0)},
                  "in block [A1] number 5 could only be in column 1", 200},
        EntryCase{4, {.kind = StepKind::kPointStrike, .digit = 4, .cells = StepCells(39)},
                  "removing 5 from [E4] leaves 129", 100},
        EntryCase{4, {.kind = StepKind::kPointStrike, .digit = 4, .cells = StepCells(22)},
                  "removing 5 from [C5] leaves only 4", 100},
        EntryCase{5,
                  {.kind = StepKind::kHiddenSubset,
                   .cells = StepCells(12, 17),
                   .digits = MaskOfDigits("37")},
                  "The values 3 and 7 are set to field [B4] and [B9]", 80},
        EntryCase{5,
                  {.kind = StepKind::kHiddenSubset,
                   .cells = StepCells(0, 1, 9, 10),
                   .digits = MaskOfDigits("1289")},
                  "The values 1 and 2 and 8 and 9 are set to field [A1] and [A2] and [B1] and [B2]",
                  80},
        EntryCase{6, {.kind = StepKind::kSquare, .cells = StepCells(0, 13)},
                  "Found square from [A1] to [B5]", 50},
        EntryCase{7,
                  {.kind = StepKind::kNakedPair, .unit = kRow, .unit_index = 0,
                   .cells = StepCells(1, 6), .digits = MaskOfDigits("38")},
                  "found 38 in cell [A2] and [A7] in row A", 50},
        EntryCase{7,
                  {.kind = StepKind::kNakedPair, .unit = kColumn, .unit_index = 8,
                   .cells = StepCells(17, 71), .digits = MaskOfDigits("38")},
                  "found 38 in cell [B9] and [H9] in column 9", 50},
        EntryCase{7,
                  {.kind = StepKind::kNakedPair, .unit = kBlock, .unit_index = 0,
                   .cells = StepCells(1, 11), .digits = MaskOfDigits("38")},
                  "found 38 in cell [A2] and [B3] in Block A1", 50},
        EntryCase{7, {.kind = StepKind::kPairStrike, .digit = 2, .cells = StepCells(39)},
                  "removing 3 from [E4] leaves 129", 0},
        EntryCase{8,
                  {.kind = StepKind::kAttempt, .digit = 6, .cells = StepCells(39, 11),
                   .digits = MaskOfDigits("129")},
                  "Putting 1 or 2 or 9 in [B3] gives 7 in [E4]", 200},
        EntryCase{99, {.kind = StepKind::kGuess, .digit = 0, .cells = StepCells(39)},
                  "Guessing 1 at position [E4]", 0}));

// The window's German and French words for the same steps: digits listed with "und"/"et"
// (never run together), a pair as 3/8, the unit where German puts it first.
struct WordedCase {
  const char* language;
  int method;
  SolveStep step;
  const char* expected;
  // A placement prints one less than this: 81 gives "80", and 2 gives "1", the case that needs the
  // French singular "case".
  int cells_to_go = 81;  // before the step
};

void PrintTo(const WordedCase& c, std::ostream* out) { *out << c.expected; }

class WordedEntryTest : public ::testing::TestWithParam<WordedCase> {};

TEST_P(WordedEntryTest, SentenceInTheLanguage) {
  const WordedCase& c = GetParam();
  Board board(3);
  board.ResetBoard();
  board.set_mask(39, MaskOf(board, "129"));
  board.set_mask(22, MaskOf(board, "4"));
  board.set_current_method(c.method);
  board.record().set_last_logged_method(c.method);  // no header
  // Has to come before LogStep, because the placement sentence counts down from the number
  // restored here.
  board.record().RestoreCounts(c.cells_to_go, 1);
  board.LogStep(c.step);
  // The step is recorded without a language; the wording is chosen only when the text is asked
  // for.
  EXPECT_EQ(board.record().Procedure(WordingFor(c.language)), std::string(c.expected) + "\r\n");
}

// No digit is given: the 4 in the sentence comes from the only candidate left in C5.
constexpr SolveStep kPlacedC5{.kind = StepKind::kPlaced, .cells = StepCells(22)};
constexpr SolveStep kStrikeLeavingOne{.kind = StepKind::kPeerLeftOne, .digit = 6,
                                      .cells = StepCells(22)};
// E4 keeps three candidates, so this step tests the listing with commas and a last "und" or "et",
// where English runs them together as 129.
constexpr SolveStep kStrikeLeavingThree{.kind = StepKind::kPointStrike, .digit = 4,
                                        .cells = StepCells(39)};
// Not constexpr, because MaskOfDigits is an ordinary function.
const SolveStep kPairInRow{.kind = StepKind::kNakedPair, .unit = UnitKind::kRow, .unit_index = 0,
                           .cells = StepCells(1, 6), .digits = MaskOfDigits("38")};
const SolveStep kPairInBlock{.kind = StepKind::kNakedPair, .unit = UnitKind::kBlock,
                             .unit_index = 0, .cells = StepCells(1, 11),
                             .digits = MaskOfDigits("38")};
constexpr SolveStep kSquareA1B5{.kind = StepKind::kSquare, .cells = StepCells(0, 13)};
// The first cell, 39 or E4, receives the digit 7; the second, 11 or B3, is the one where 1, 2 and
// 9 are tried. Swapping the two would turn the sentence round.
const SolveStep kAttemptOfThree{.kind = StepKind::kAttempt, .digit = 6,
                                .cells = StepCells(39, 11), .digits = MaskOfDigits("129")};

INSTANTIATE_TEST_SUITE_P(
    GermanAndFrench, WordedEntryTest,
    ::testing::Values(
        WordedCase{"de", 1, kPlacedC5,
                   "Zelle [C5] = 4: 4 aus Zeile, Spalte und Block gestrichen (noch 80 offen)"},
        WordedCase{"fr", 1, kPlacedC5,
                   "Case [C5] = 4\u00a0: 4 retiré de sa ligne, sa colonne et son bloc (encore 80 "
                   "cases)"},
        WordedCase{"fr", 1, kPlacedC5,
                   "Case [C5] = 4\u00a0: 4 retiré de sa ligne, sa colonne et son bloc (encore 1 "
                   "case)",
                   2},
        WordedCase{"de", 1, kStrikeLeavingOne, "Die 7 aus [C5] gestrichen, es bleibt nur die 4"},
        WordedCase{"fr", 1, kStrikeLeavingOne, "7 retiré de [C5]\u00a0: il ne reste que le 4"},
        WordedCase{"de", 4, kStrikeLeavingThree, "Die 5 aus [E4] gestrichen, es bleiben 1, 2 und 9"},
        WordedCase{"fr", 4, kStrikeLeavingThree, "5 retiré de [E4]\u00a0: il reste 1, 2 et 9"},
        WordedCase{"de", 7, kPairInRow, "In Zeile A: Paar 3/8 in [A2] und [A7]"},
        WordedCase{"fr", 7, kPairInRow, "Paire 3/8 en [A2] et [A7] dans la ligne A"},
        WordedCase{"de", 7, kPairInBlock, "Im Block [A1]: Paar 3/8 in [A2] und [B3]"},
        WordedCase{"fr", 7, kPairInBlock, "Paire 3/8 en [A2] et [B3] dans le bloc [A1]"},
        WordedCase{"de", 6, kSquareA1B5, "Rechteck von [A1] bis [B5]"},
        WordedCase{"fr", 6, kSquareA1B5, "Rectangle de [A1] à [B5]"},
        WordedCase{"de", 8, kAttemptOfThree, "1, 2 oder 9 in [B3] ergibt jedes Mal die 7 in [E4]"},
        WordedCase{"fr", 8, kAttemptOfThree, "Que [B3] soit 1, 2 ou 9, [E4] vaut 7"}));

// German and French headers name the technique after its number, as the help lists them;
// English gives the number alone, and guessing has a header of its own in every language.
TEST(SolveLogTest, HeadersNameTheTechniqueOutsideEnglish) {
  Board board(3);
  board.ResetBoard();
  board.set_current_method(kMethodHiddenSingles);
  // The digit is left out and so is 0, which prints as "Number 1".
  board.LogStep({.kind = StepKind::kHiddenSingle, .unit = UnitKind::kRow, .cells = StepCells(0)});
  board.set_current_method(kMethodGuessing);
  board.LogStep({.kind = StepKind::kGuess, .cells = StepCells(0)});
  const SolveRecord& record = board.record();
  // The first header opens the log directly, with no status grid before it, so the start of the
  // text can be compared.
  EXPECT_TRUE(record.solve_log().starts_with("\r\nSolving using method 2\r\nNumber 1"));
  EXPECT_TRUE(record.Procedure(WordingFor("de")).starts_with("\r\nTechnik 2: Einziger Platz\r\n"));
  EXPECT_TRUE(record.Procedure(WordingFor("fr")).starts_with(
      "\r\nTechnique 2\u00a0: place unique\r\n"));
  // This header comes after the first entry, so it is searched for instead of expected at the
  // start.
  EXPECT_NE(record.Procedure(WordingFor("de")).find("\r\nLösen durch Raten\r\nGeraten: 1 in [A1]"),
            std::string::npos);
}

TEST(SolveLogTest, HeaderComesWithTheStatusGridOfThePreviousMethod) {
  Board board(3);
  board.ResetBoard();
  // Cell % 9 gives every cell in a column the same single digit, so each row reads 1 to 9 and one
  // expected row is enough. It is no valid sudoku, but only the printing is tested.
  for (int cell = 0; cell < 81; ++cell) board.set_mask(cell, DigitBit(cell % 9));
  board.set_current_method(2);
  board.LogStep({.kind = StepKind::kHiddenSingle, .unit = UnitKind::kRow, .cells = StepCells(0)});
  board.set_current_method(3);
  // The change from method 2 to 3 makes this step write the status grid first, then the new
  // header, then its own sentence.
  board.LogStep({.kind = StepKind::kClaimStrike, .digit = 1, .cells = StepCells(0)});
  // Each digit stands in a field six wide, three blanks before it and two after. Nine fields make
  // the 54 dashes under the heading.
  const std::string row = "A|   1     2     3     4     5     6     7     8     9  \r\n";
  const std::string expected =
      "\r\nSolving using method 2\r\nNumber 1 appearce only once at [A1] in row A\r\n"
      "\r\n |   1     2     3     4     5     6     7     8     9  \r\n" +
      std::string(54, '-') + "\r\n" + row;
  // Compares only as far as row A; the rows below it are left out.
  EXPECT_EQ(board.record().solve_log().substr(0, expected.size()), expected);
  EXPECT_NE(board.record().solve_log().find("\r\nSolving using method 3\r\nRemoving 2 from [A1]"),
            std::string::npos);
}

TEST(SolveLogTest, SixteenDigitCandidatesFillTheirWholeField) {
  Board board(4);
  board.ResetBoard();
  board.set_current_method(2);
  // With method 1 as the last logged and 2 as the current one, the step counts as a change of
  // method, so the log begins with a status grid.
  board.record().set_last_logged_method(1);
  board.LogStep({.kind = StepKind::kHiddenSingle, .unit = UnitKind::kRow, .cells = StepCells(0)});
  const std::string& log = board.record().solve_log();
  // Width 16, half 8: the heading puts each number at offset 8 of its field.
  const std::string heading = "\r\n |" + std::string(8, ' ') + "1" + std::string(7 + 8, ' ') + "2";
  // Between the numbers 1 and 2 lie the 7 blanks that end the first field and the 8 that begin the
  // second.
  EXPECT_EQ(log.substr(0, heading.size()), heading);
  const auto row_a = log.find("A|");
  ASSERT_NE(row_a, std::string::npos);
  std::string full_row = "A|";
  // After ResetBoard each cell still has all 16 candidates, so the fields are filled completely
  // and the row is 256 characters without a blank.
  for (int k = 0; k < 16; ++k) full_row += "123456789ABCDEFG";
  // The two extra characters take in the line end, which shows that nothing follows the last
  // field.
  EXPECT_EQ(log.substr(row_a, full_row.size() + 2), full_row + "\r\n");
}

// A board that changes size writes the status grids of its new size: the procedure of a
// puzzle is the same on a board that had another size before as on a new board. Full grids
// as givens give both sizes status grids of the same width.
TEST(SolveLogTest, ABoardThatChangesSizeWritesItsNewGrids) {
  // Builds a valid full grid by shifting the digits: by a from row to row within a band, and by
  // one more from band to band. For a = 3 the rows start with 1, 4, 7, then 2, 5, 8, then 3, 6, 9.
  const auto full_grid = [](int a) {
    const int n = a * a;
    std::string grid;
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) grid += kAllDigits[(r * a + r / a + c) % n];
    }
    return grid;
  };
  const auto procedure = [&](Board& board, int grid_size) {
    // Sets the size before the puzzle is loaded, on the new boards too, so that all runs take the
    // same path.
    board.InitGeometry(grid_size);
    // EXPECT and not ASSERT, since a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(testing::Solve(board, full_grid(grid_size), false));
    return board.record().solve_log();
  };
  Board fresh_nine(3), fresh_sixteen(4), changing(3);
  const std::string nine_log = procedure(fresh_nine, 3);
  const std::string sixteen_log = procedure(fresh_sixteen, 4);
  EXPECT_EQ(procedure(changing, 3), nine_log);
  EXPECT_EQ(procedure(changing, 4), sixteen_log);
  // Going back from 16 to 9 would show anything the larger size had left behind.
  EXPECT_EQ(procedure(changing, 3), nine_log);
}

TEST(SolveLogTest, SummaryWordsFollowSolvedAndGuessing) {
  // A full valid grid as givens: solved without any method.
  std::string grid;
  // Row r starts at r * 3 + r / 3: row 1 at 3, so with digit 4, and row 3 at 10 % 9 = 1, so with
  // digit 2.
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) grid += static_cast<char>('1' + (r * 3 + r / 3 + c) % 9);
  }
  Board board(3);
  ASSERT_TRUE(testing::Solve(board, grid, true));
  const std::string& log = board.record().solve_log();
  // Only method 1 appears in the trace, although guessing was allowed.
  EXPECT_EQ(board.record().method_trace(), "1");
  EXPECT_EQ(log.find("Solving using method 2"), std::string::npos);
  // A solved puzzle is summed up with "number of possible solution"; the unsolved one below gets
  // "minimum possible solution" instead.
  EXPECT_NE(log.find("\r\n\r\nnumber of possible solution is 1\r\nLast status\r\n\r\n |"),
            std::string::npos);
  // The count of open cells goes down with each placement and reaches 0 at the last one.
  EXPECT_NE(log.find("(0 to go)"), std::string::npos);

  // Too few givens for the methods, no guessing: not solved.
  Board stuck(3);
  // A single given leaves far too much open, and with guessing off the solve has to return false.
  EXPECT_FALSE(testing::Solve(stuck, "1" + std::string(80, '0'), false));
  EXPECT_NE(stuck.record().solve_log().find("minimum possible solution is 1\r\nLast status"),
            std::string::npos);
}

}  // namespace
}  // namespace zentha

namespace zentha {
namespace {

TEST(SolveLogTest, SolutionCountDoublesPerSquareAndStopsAtTheLargestValue) {
  Board board(3);
  board.ResetBoard();
  // The count stands at 1 when the solve starts, so two squares make it 2 and then 4.
  board.record().StartSolve();
  board.set_current_method(kMethodSquares);
  board.LogStep({.kind = StepKind::kSquare, .cells = StepCells(0, 13)});
  board.LogStep({.kind = StepKind::kSquare, .cells = StepCells(0, 13)});
  EXPECT_EQ(board.record().solution_count(), 4);
  // Logging the same square again doubles the count each time; repeats are not filtered out.
  for (int i = 0; i < 40; ++i) board.LogStep({.kind = StepKind::kSquare, .cells = StepCells(0, 13)});
  // Forty more doublings would lead to 2 to the power of 42. The count must stay at 2147483647,
  // the largest 32-bit signed value, and not wrap round.
  EXPECT_EQ(board.record().solution_count(), 2147483647);
}

}  // namespace
}  // namespace zentha
