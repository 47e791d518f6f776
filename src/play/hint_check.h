// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/host.h"
#include "play/session_messages.h"

namespace zentha::play {

// What Hint finds before it looks for a next step: whether the puzzle can be solved at all
// and whether the player's digits agree with its solution.
struct HintCheck {
  enum class Verdict {
    kNoSolution,        // the puzzle's digits admit no solution
    kSeveralSolutions,  // they admit more than one, so no digit is sure
    kNotChecked,        // the search for solutions ran out of work before it could tell
    kWrongDigit,        // `cell` holds a digit the one solution does not have there
    kSound,             // one solution, and every digit in the grid belongs to it
  };
  Verdict verdict = Verdict::kNoSolution;
  int cell = -1;         // the first wrong cell, for kWrongDigit
  std::string solution;  // the one solution, for kWrongDigit and kSound
};

// `puzzle` holds the digits the grid started from ("0" for every cell when the player typed the
// puzzle in; then the grid's own digits are the puzzle); `grid` holds what the grid shows now.
// Both are puzzle strings of 81 or 256 characters.
HintCheck CheckGridForHint(std::string_view puzzle, std::string_view grid);

// The question Hint asks about a wrong digit (kWrongDigitPattern).
MessageText WrongDigitQuestion(std::string_view cell_ref, char digit);

}  // namespace zentha::play
