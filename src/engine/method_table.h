// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/solve_step.h"
#include "engine/step_words.h"

namespace zentha {

class Board;

// Numbers of the solving methods as the procedure's headers ("Solving using method 8") and a
// hint show them. A number belongs to its method, not to the method's place in the table: a
// method added anywhere takes a number of its own and leaves every other as it was.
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
// first. Its number and trace symbol are its own, whatever its place here.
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

// One above the highest method number: the size of a table indexed by a method's number.
inline constexpr int kMethodNumberLimit = [] {
  int limit = kMethodNone + 1;
  for (const SolvingMethod& method : kSolvingMethods) limit = std::max(limit, method.number + 1);
  return limit;
}();

// The place in the table of every method number, -1 for a number no method has. (Places, not
// pointers: a sanitizer build does not compare pointers in a constant expression.)
inline constexpr auto kMethodPlaceOfNumber = [] {
  std::array<int, kMethodNumberLimit> places{};
  places.fill(-1);
  for (int i = 0; i < kMethodCount; ++i) {
    const int number = kSolvingMethods[i].number;
    if (number > kMethodNone) places[static_cast<size_t>(number)] = i;
  }
  return places;
}();

// Whether a method of the table has the number (guessing has none).
constexpr bool IsMethodNumber(int number) {
  return number > kMethodNone && number < kMethodNumberLimit &&
         kMethodPlaceOfNumber[static_cast<size_t>(number)] >= 0;
}

// The method of a number that IsMethodNumber accepts.
constexpr const SolvingMethod& MethodNumbered(int number) {
  return kSolvingMethods[kMethodPlaceOfNumber[static_cast<size_t>(number)]];
}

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

// Every row complete, checked when the program is built: a method added without one of its
// pieces fails the build with a message that names the piece. (A row or a rule written
// without its look or its sentence does not compile either: each is a field without a
// default.)
namespace method_checks {

constexpr bool EveryRow(bool (*holds)(const SolvingMethod&)) {
  for (const SolvingMethod& method : kSolvingMethods) {
    if (!holds(method)) return false;
  }
  return true;
}

constexpr bool NoTwoRows(bool (*same)(const SolvingMethod&, const SolvingMethod&)) {
  for (int i = 0; i < kMethodCount; ++i) {
    for (int j = 0; j < i; ++j) {
      if (same(kSolvingMethods[i], kSolvingMethods[j])) return false;
    }
  }
  return true;
}

// How many rules each kind of step has, over every method's steps and the driver's.
inline constexpr auto kRuleCount = [] {
  std::array<int, kStepKindCount> count{};
  for (const SolvingMethod& method : kSolvingMethods) {
    for (const StepRule& rule : method.steps) ++count[static_cast<size_t>(rule.kind)];
  }
  for (const StepRule& rule : kDriverSteps) ++count[static_cast<size_t>(rule.kind)];
  return count;
}();

constexpr bool EveryKindHasRules(bool (*fits)(int count)) {
  for (const int count : kRuleCount) {
    if (!fits(count)) return false;
  }
  return true;
}

}  // namespace method_checks

static_assert(method_checks::EveryRow([](const SolvingMethod& m) {
                return m.number > kMethodNone && m.number < kMethodGuessing;
              }),
              "a method's number must be above 0 (kMethodNone) and below 99 (kMethodGuessing)");
static_assert(method_checks::NoTwoRows([](const SolvingMethod& a, const SolvingMethod& b) {
                return a.number == b.number;
              }),
              "two methods have the same number: give the new one a kMethod constant of its own");
static_assert(IsMethodNumber(kMethodGivens) && IsMethodNumber(kMethodHiddenSingles) &&
                  IsMethodNumber(kMethodClaiming) && IsMethodNumber(kMethodPointing) &&
                  IsMethodNumber(kMethodHiddenSubsets) && IsMethodNumber(kMethodSquares) &&
                  IsMethodNumber(kMethodNakedPairs) && IsMethodNumber(kMethodAttempts),
              "a kMethod constant has no row in kSolvingMethods");
static_assert(method_checks::EveryRow([](const SolvingMethod& m) { return !m.name.empty(); }),
              "a method has no name");
static_assert(method_checks::EveryRow([](const SolvingMethod& m) {
                return m.trace_symbol > ' ' && m.trace_symbol <= '~';
              }),
              "a method's trace symbol must be a visible character");
static_assert(method_checks::NoTwoRows([](const SolvingMethod& a, const SolvingMethod& b) {
                return a.trace_symbol == b.trace_symbol;
              }),
              "two methods have the same trace symbol: give the new one a symbol of its own");
static_assert(method_checks::EveryRow([](const SolvingMethod& m) { return m.trace_weight > 0; }),
              "a method's trace weight (the level rating's weight of its symbol) must be above 0");
static_assert(method_checks::EveryRow([](const SolvingMethod& m) {
                const bool walks =
                    m.walk.units[0] != UnitKind::kNone || m.walk.reads == Reads::kWholeGrid;
                return walks == (m.number != kMethodGivens);
              }),
              "every method but the givens needs a walk: the kinds of unit it looks at, in "
              "order, and what a look reads (Reads::kWholeGrid for one look at the whole grid)");
// (Whether a row has its look cannot be asked when built: a sanitizer build does not take a
// function's address for a constant. tests/engine/driver_test.cc asks it.)
static_assert(method_checks::EveryRow([](const SolvingMethod& m) { return !m.steps.empty(); }),
              "a method needs its list of step rules, with at least one kind of step (a StepKind "
              "with its StepRule), even a method that will rarely record one");
static_assert(method_checks::EveryKindHasRules([](int count) { return count > 0; }),
              "a kind of step (a name in StepKind) has no StepRule in any method's steps or in "
              "kDriverSteps");
static_assert(method_checks::EveryKindHasRules([](int count) { return count < 2; }),
              "a kind of step (a name in StepKind) has a StepRule in two places");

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
