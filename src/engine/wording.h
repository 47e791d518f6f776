// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/method_table.h"
#include "engine/solve_step.h"
#include "engine/step_words.h"

namespace zentha {

// How the solving procedure words its steps in one language: a sentence for every kind of
// step, the methods' headers and the closing lines. English is the method table's own
// wording; the window may word the procedure in the player's language, zsudoku always in
// English.
struct Wording {
  std::string_view language;  // "en", "de", "fr"
  std::array<WriteSentence, kStepKindCount> sentences;
  std::array<bool, kStepKindCount> worded;  // which kinds have their sentence
  std::string_view method_header;       // followed by the method's number
  // The methods' names by number, after the number and the separator in their headers
  // ("Technik 2: Einziger Platz"); none in English, whose headers give the number alone.
  std::array<std::string_view, kMethodNumberLimit> method_names;
  std::string_view method_name_separator;
  std::string_view guessing_header;
  std::string_view solutions_if_solved;   // followed by the number of solutions
  std::string_view solutions_if_unsolved;  // followed by the smallest number of solutions
  std::string_view last_status;
  // Hint's short sentence for a cell whose digit a guess gave: "Set cell [A1] to 5".
  void (*set_cell)(const std::string& cell, char digit, std::string& out);
};

// English, as the method table words it.
const Wording& EnglishWording();
// The wording of a language ("de", "fr"); English for any other.
const Wording& WordingFor(std::string_view language);

// Gives a kind of step its sentence.
constexpr void Word(Wording& wording, StepKind kind, WriteSentence sentence) {
  wording.sentences[static_cast<size_t>(kind)] = sentence;
  wording.worded[static_cast<size_t>(kind)] = true;
}

// Every kind of step worded: a wording made without one fails the build where it is made.
constexpr bool HasEverySentence(const Wording& wording) {
  for (const bool worded : wording.worded) {
    if (!worded) return false;
  }
  return true;
}

}  // namespace zentha
