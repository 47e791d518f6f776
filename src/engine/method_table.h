// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "engine/solve_step.h"

namespace zentha {

class Board;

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

// The seven solving methods. Each returns true when it changed the board.

// Method 2: a digit that only one cell of a block, row or column still allows.
bool PlaceHiddenSingles(Board& board);
// Method 3: a digit of a row or column confined to one block leaves the rest of that block.
bool EliminateClaiming(Board& board);
// Method 4: a digit of a block confined to one row or column leaves the rest of that line.
bool EliminatePointing(Board& board);
// Method 5: n digits confined to the same n cells of a unit (n = 2, 3, 4).
bool ApplyHiddenSubsets(Board& board);
// Method 6: four equal two-digit cells at the corners of a rectangle inside a band or stack.
bool ResolveSquares(Board& board);
// Method 7: two cells of a unit with the same two digits clear them from the unit.
bool EliminateNakedPairs(Board& board);
// Method 8: a cell that every candidate of another cell decides the same way.
bool TryPlacements(Board& board);

struct SolvingMethod {
  int number;            // in the trace and the procedure's headers
  std::string_view name;
  int points;            // what one finding adds to the difficulty score
  int strike_points;     // what each strike of a finding adds
  int trace_weight;      // the level rating's weight of the method's trace symbol
  bool (*apply)(Board&); // none for the givens, placed before the methods run
};

// Every method in the order the solver tries them, the placing of givens and single digits
// first.
inline constexpr std::array<SolvingMethod, 8> kSolvingMethods = {{
    {kMethodGivens, "placing givens and single digits", 0, 1, 1, nullptr},
    {kMethodHiddenSingles, "hidden singles", 30, 0, 30, &PlaceHiddenSingles},
    {kMethodClaiming, "claiming", 100, 0, 100, &EliminateClaiming},
    {kMethodPointing, "pointing", 200, 100, 100, &EliminatePointing},
    {kMethodHiddenSubsets, "hidden subsets", 80, 0, 80, &ApplyHiddenSubsets},
    {kMethodSquares, "squares", 50, 0, 100, &ResolveSquares},
    {kMethodNakedPairs, "naked pairs", 50, 0, 100, &EliminateNakedPairs},
    {kMethodAttempts, "placement attempts", 200, 0, 600, &TryPlacements},
}};

constexpr const SolvingMethod& MethodNumbered(int number) { return kSolvingMethods[number - 1]; }

// What a step adds to the difficulty score: a finding scores its method's points, a strike
// its method's strike points; placing a cell, a guess and the summary score nothing.
constexpr int StepPoints(StepKind kind) {
  switch (kind) {
    case StepKind::kPeerLeftOne:
      return MethodNumbered(kMethodGivens).strike_points;
    case StepKind::kHiddenSingle:
      return MethodNumbered(kMethodHiddenSingles).points;
    case StepKind::kClaimed:
      return MethodNumbered(kMethodClaiming).points;
    case StepKind::kClaimStrike:
      return MethodNumbered(kMethodClaiming).strike_points;
    case StepKind::kPointed:
      return MethodNumbered(kMethodPointing).points;
    case StepKind::kPointStrike:
      return MethodNumbered(kMethodPointing).strike_points;
    case StepKind::kHiddenSubset:
      return MethodNumbered(kMethodHiddenSubsets).points;
    case StepKind::kSquare:
      return MethodNumbered(kMethodSquares).points;
    case StepKind::kNakedPair:
      return MethodNumbered(kMethodNakedPairs).points;
    case StepKind::kPairStrike:
      return MethodNumbered(kMethodNakedPairs).strike_points;
    case StepKind::kAttempt:
      return MethodNumbered(kMethodAttempts).points;
    case StepKind::kPlaced:
    case StepKind::kGuess:
    case StepKind::kSummary:
      return 0;
  }
  return 0;
}

// StepPoints of every kind, indexed by the kind, for counting steps as they are made.
inline constexpr auto kStepPointTable = [] {
  std::array<int, static_cast<size_t>(StepKind::kSummary) + 1> points{};
  for (size_t k = 0; k < points.size(); ++k) points[k] = StepPoints(static_cast<StepKind>(k));
  return points;
}();

}  // namespace zentha
