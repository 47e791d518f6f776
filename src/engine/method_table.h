// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/solve_step.h"
#include "engine/step_words.h"

namespace zentha {

class Board;

// Numbers of the solving methods as the procedure's headers show them, in the order the
// solver tries them.
inline constexpr int kMethodNone = 0;
inline constexpr int kMethodGivens = 1;
inline constexpr int kMethodHiddenSingles = 2;
inline constexpr int kMethodClaiming = 3;
inline constexpr int kMethodPointing = 4;
inline constexpr int kMethodHiddenSubsets = 5;
inline constexpr int kMethodSquares = 6;
inline constexpr int kMethodNakedPairs = 7;
inline constexpr int kMethodAttempts = 8;
// Guessing, which the solver falls back on when every method is stuck: no row of the table.
inline constexpr int kMethodGuessing = 99;

// One place a method looks at: a row, a column or a block, with its cells in walking order.
// A method that looks at the whole grid at once gets no unit and no cells.
struct Place {
  UnitKind unit = UnitKind::kNone;
  int index = 0;
  const int* cells = nullptr;
};

// Which units a look at a place reads. A look that found nothing is not made again until one
// of them changes: it would find nothing again.
enum class Reads : std::uint8_t {
  kTheUnit,          // the row, column or block itself
  kBlocksItCrosses,  // a line: the blocks of its band (a row) or stack (a column)
  kLinesThroughIt,   // a block: its rows and columns
  kLinesToBandEnd,   // a line and the lines after it in its band; a band's last line is no place
  kWholeGrid,        // one look at the whole grid, made every time
};

// The places of a method in the order it looks at them: every unit of the first kind, then
// of the second, then of the third (kNone ends the list early).
struct Walk {
  std::array<UnitKind, 3> units;
  Reads reads;
};

// What a step says about the cell it names first, for a hint that shows why a cell is what
// it is.
enum class Decides : std::uint8_t {
  kNothing,     // the cell is named but not decided
  kItsDigit,    // the cell gets the step's digit
  kWhatIsLeft,  // the step's strike leaves the cell one digit
  kLowerDigit,  // a square's first corner takes its lower digit
};

using WriteSentence = void (*)(const StepWords& words, std::string& out);

// One kind of step: what it adds to the difficulty score, what it decides, and its sentence.
struct StepRule {
  StepKind kind;
  int points;
  Decides decides;
  bool doubles_solutions;  // the digits can swap: twice the solutions
  WriteSentence sentence;
};

struct SolvingMethod {
  int number;
  std::string_view name;
  char trace_symbol;  // in the method trace
  int trace_weight;   // the level rating's weight of the trace symbol
  Walk walk;
  // Looks at one place and returns whether it changed the board; a look that returns false
  // changes nothing. None for the givens, which are placed before the methods run.
  bool (*look)(Board& board, const Place& place);
  std::span<const StepRule> steps;  // every kind of step the method records
};

// ---- The methods: each one's look, defined in its own file, and its steps ----

// Placing the givens, and every cell a strike leaves with one digit.
inline constexpr StepRule kPlacementSteps[] = {
    {StepKind::kPlaced, 0, Decides::kNothing, false,
     [](const StepWords& w, std::string& out) {
       SentenceBuffer sentence;
       sentence.Put("Set cell [");
       sentence.Add(w.Cell());
       sentence.Put("] to ");
       sentence.Digits(w.step.left);
       sentence.Put(": Removing ");
       sentence.Digits(w.step.left);
       sentence.Put(" from related row, column & block (");
       sentence.Number(w.step.count);
       sentence.Put(" to go)");
       sentence.AppendTo(out);
     }},
    {StepKind::kPeerLeftOne, 1, Decides::kWhatIsLeft, false,
     [](const StepWords& w, std::string& out) { AppendStrike(out, w, "Removing "); }},
};

// A digit that only one cell of a block, row or column still allows.
bool LookForHiddenSingles(Board& board, const Place& place);
inline constexpr StepRule kHiddenSingleSteps[] = {
    {StepKind::kHiddenSingle, 30, Decides::kItsDigit, false,
     [](const StepWords& w, std::string& out) {
       Put(out, "Number ");
       out += w.Digit();
       Put(out, " appearce only once at [");  // "appearce": kept on purpose, as the procedure says it
       out += w.Cell();
       AppendUnitName(out, w, "] in block [");
       if (w.step.unit == UnitKind::kBlock) Put(out, "]");
     }},
};

// A digit of a row or column confined to one block leaves the rest of that block.
bool LookForClaiming(Board& board, const Place& place);
inline constexpr StepRule kClaimingSteps[] = {
    {StepKind::kClaimed, 100, Decides::kNothing, false,
     [](const StepWords& w, std::string& out) {
       Put(out, "Number ");
       out += w.Digit();
       Put(out, " could only exist in block [");
       out += w.Cell();
       out += w.step.unit == UnitKind::kRow ? "] in row " : "] in column ";
       AppendLineName(out, w.step);
     }},
    {StepKind::kClaimStrike, 0, Decides::kWhatIsLeft, false,
     [](const StepWords& w, std::string& out) { AppendStrike(out, w, "Removing "); }},
};

// A digit of a block confined to one row or column leaves the rest of that line.
bool LookForPointing(Board& board, const Place& place);
inline constexpr StepRule kPointingSteps[] = {
    {StepKind::kPointed, 200, Decides::kNothing, false,
     [](const StepWords& w, std::string& out) {
       Put(out, "in block [");
       out += w.Cell();
       Put(out, "] number ");
       out += w.Digit();
       out += w.step.unit == UnitKind::kRow ? " could only be in row " : " could only be in column ";
       AppendLineName(out, w.step);
     }},
    {StepKind::kPointStrike, 100, Decides::kWhatIsLeft, false,
     [](const StepWords& w, std::string& out) { AppendStrike(out, w, "removing "); }},
};

// n digits confined to the same n cells of a unit (n = 2, 3, 4).
bool LookForHiddenSubsets(Board& board, const Place& place);
inline constexpr StepRule kHiddenSubsetSteps[] = {
    {StepKind::kHiddenSubset, 80, Decides::kNothing, false,
     [](const StepWords& w, std::string& out) {
       Put(out, "The values ");
       AppendDigits(out, w.step.digits, " and ");
       Put(out, " are set to field [");
       const int n = CountDigits(w.step.digits);
       for (int s = 0; s < n; ++s) {
         if (s > 0) Put(out, " and [");
         out += w.Cell(static_cast<size_t>(s));
         Put(out, "]");
       }
     }},
};

// Four equal two-digit cells at the corners of a rectangle inside a band or stack.
bool LookForSquares(Board& board, const Place& place);
inline constexpr StepRule kSquareSteps[] = {
    {StepKind::kSquare, 50, Decides::kLowerDigit, true,
     [](const StepWords& w, std::string& out) {
       Put(out, "Found square from [");
       out += w.Cell();
       Put(out, "] to [");
       out += w.Cell(1);
       Put(out, "]");
     }},
};

// Two cells of a unit with the same two digits clear them from the unit.
bool LookForNakedPairs(Board& board, const Place& place);
inline constexpr StepRule kNakedPairSteps[] = {
    {StepKind::kNakedPair, 50, Decides::kNothing, false,
     [](const StepWords& w, std::string& out) {
       Put(out, "found ");
       AppendDigits(out, w.step.digits);
       Put(out, " in cell [");
       out += w.Cell();
       Put(out, "] and [");
       out += w.Cell(1);
       AppendUnitName(out, w, "] in Block ");
     }},
    {StepKind::kPairStrike, 0, Decides::kWhatIsLeft, false,
     [](const StepWords& w, std::string& out) { AppendStrike(out, w, "removing "); }},
};

// A cell that every candidate of another cell decides the same way.
bool LookForPlacementAttempts(Board& board, const Place& place);
inline constexpr StepRule kAttemptSteps[] = {
    {StepKind::kAttempt, 200, Decides::kItsDigit, false,
     [](const StepWords& w, std::string& out) {
       Put(out, "Putting ");
       AppendDigits(out, w.step.digits, " or ");
       Put(out, " in [");
       out += w.Cell(1);
       Put(out, "] gives ");
       out += w.Digit();
       Put(out, " in [");
       out += w.Cell();
       Put(out, "]");
     }},
};

// Every method in the order the solver tries them, the placing of givens and single digits
// first. A method's number is its place in this table.
inline constexpr SolvingMethod kSolvingMethods[] = {
    {kMethodGivens, "placing givens and single digits", '1', 1, {}, nullptr, kPlacementSteps},
    {kMethodHiddenSingles, "hidden singles", '2', 30,
     {{UnitKind::kBlock, UnitKind::kRow, UnitKind::kColumn}, Reads::kTheUnit},
     &LookForHiddenSingles, kHiddenSingleSteps},
    {kMethodClaiming, "claiming", '3', 100,
     {{UnitKind::kRow, UnitKind::kColumn}, Reads::kBlocksItCrosses}, &LookForClaiming,
     kClaimingSteps},
    {kMethodPointing, "pointing", '4', 100, {{UnitKind::kBlock}, Reads::kLinesThroughIt},
     &LookForPointing, kPointingSteps},
    {kMethodHiddenSubsets, "hidden subsets", '5', 80,
     {{UnitKind::kColumn, UnitKind::kRow, UnitKind::kBlock}, Reads::kTheUnit},
     &LookForHiddenSubsets, kHiddenSubsetSteps},
    {kMethodSquares, "squares", '6', 100,
     {{UnitKind::kRow, UnitKind::kColumn}, Reads::kLinesToBandEnd}, &LookForSquares,
     kSquareSteps},
    {kMethodNakedPairs, "naked pairs", '7', 100,
     {{UnitKind::kRow, UnitKind::kColumn, UnitKind::kBlock}, Reads::kTheUnit},
     &LookForNakedPairs, kNakedPairSteps},
    {kMethodAttempts, "placement attempts", '8', 600, {{}, Reads::kWholeGrid},
     &LookForPlacementAttempts, kAttemptSteps},
};
inline constexpr int kMethodCount = static_cast<int>(std::size(kSolvingMethods));

// The steps of guessing and of the procedure's close.
inline constexpr StepRule kDriverSteps[] = {
    {StepKind::kGuess, 0, Decides::kItsDigit, false,
     [](const StepWords& w, std::string& out) {
       Put(out, "Guessing ");
       out += w.Digit();
       Put(out, " at position [");
       out += w.Cell();
       Put(out, "]");
     }},
    // Written as the count of solutions and the last status, not as a sentence.
    {StepKind::kSummary, 0, Decides::kNothing, false, [](const StepWords&, std::string&) {}},
};

constexpr const SolvingMethod& MethodNumbered(int number) { return kSolvingMethods[number - 1]; }

// The method a trace symbol stands for, or none.
constexpr const SolvingMethod* MethodOfSymbol(char symbol) {
  for (const SolvingMethod& method : kSolvingMethods) {
    if (method.trace_symbol == symbol) return &method;
  }
  return nullptr;
}

// The rule of every kind of step, indexed by the kind.
inline constexpr auto kStepRules = [] {
  std::array<const StepRule*, kStepKindCount> rules{};
  for (const SolvingMethod& method : kSolvingMethods) {
    for (const StepRule& rule : method.steps) rules[static_cast<size_t>(rule.kind)] = &rule;
  }
  for (const StepRule& rule : kDriverSteps) rules[static_cast<size_t>(rule.kind)] = &rule;
  return rules;
}();
constexpr const StepRule& RuleOf(StepKind kind) { return *kStepRules[static_cast<size_t>(kind)]; }

// Every row complete: numbered by its place, a name, a trace symbol of its own, a walk for
// every method but the givens, and every kind of step with exactly one rule. A method added
// without one of its pieces fails the build here. (A row or a rule written without its look
// or its sentence does not compile either: each is a field without a default.)
inline constexpr bool kMethodTableComplete = [] {
  std::array<int, kStepKindCount> rule_count{};
  for (int i = 0; i < kMethodCount; ++i) {
    const SolvingMethod& method = kSolvingMethods[i];
    if (method.number != i + 1 || method.name.empty() || method.trace_weight <= 0) return false;
    const bool walks = method.walk.units[0] != UnitKind::kNone ||
                       method.walk.reads == Reads::kWholeGrid;
    if (walks == (method.number == kMethodGivens)) return false;
    if (method.steps.empty()) return false;
    for (int j = 0; j < i; ++j) {
      if (kSolvingMethods[j].trace_symbol == method.trace_symbol) return false;
    }
    for (const StepRule& rule : method.steps) ++rule_count[static_cast<size_t>(rule.kind)];
  }
  for (const StepRule& rule : kDriverSteps) ++rule_count[static_cast<size_t>(rule.kind)];
  for (size_t k = 0; k < kStepKindCount; ++k) {
    if (rule_count[k] != 1) return false;
  }
  return kMethodGuessing > kMethodCount;
}();
static_assert(kMethodTableComplete, "a solving method or a kind of step lacks a piece");

// What a step adds to the difficulty score, indexed by its kind, for counting steps as they
// are made.
inline constexpr auto kStepPointTable = [] {
  std::array<int, kStepKindCount> points{};
  for (size_t k = 0; k < points.size(); ++k) points[k] = kStepRules[k]->points;
  return points;
}();
// Whether a step doubles the count of solutions, indexed by its kind.
inline constexpr auto kStepDoublesSolutions = [] {
  std::array<bool, kStepKindCount> doubles{};
  for (size_t k = 0; k < doubles.size(); ++k) doubles[k] = kStepRules[k]->doubles_solutions;
  return doubles;
}();

}  // namespace zentha
