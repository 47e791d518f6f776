// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/hint_command.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/checked_output.h"
#include "cli/cli_host.h"
#include "cli/json_line.h"
#include "cli/puzzle_input.h"
#include "engine/method_table.h"
#include "play/hint.h"

namespace zentha::cli {
namespace {

// Prints one JSON line per puzzle with the next solving step or the reason there is none. The
// callback set up by AddHintCommand runs RunHint once the options are parsed. RunHint passes each
// puzzle read to play::FindNextStep, and HintText turns the answer into a line for CheckedOutput.
// The exit status is 0 only when both the reading and the writing succeeded.
struct HintFlags {
  bool no_guessing = false;
  std::vector<std::string> files;
};

// Guessing has its own number outside the method table; any other unknown number gives an empty
// name.
std::string_view MethodName(int method) {
  if (IsMethodNumber(method)) return MethodNumbered(method).name;
  return method == kMethodGuessing ? "guessing" : "";
}

nlohmann::ordered_json UnitJson(const SolveStep& step) {
  // unit_index counts from 0, so index 0 is printed as number 1.
  const int number = step.unit_index + 1;
  switch (step.unit) {
    case UnitKind::kRow:
      return {{"kind", "row"}, {"number", number}};
    case UnitKind::kColumn:
      return {{"kind", "column"}, {"number", number}};
    case UnitKind::kBlock:
      return {{"kind", "block"}, {"number", number}};
    case UnitKind::kNone:
      break;
  }
  // Becomes JSON null, so "unit" is present even for a step without one.
  return nullptr;
}

// The line printed for one puzzle: its next step, or why there is none.
std::string HintText(const PuzzleLine& line, const play::NextStep& next) {
  nlohmann::ordered_json out;
  out["puzzle"] = line.text;
  using Verdict = play::HintCheck::Verdict;
  // The verdict is looked at before the hint, so a step is printed only when none of these three
  // verdicts was given.
  if (next.check.verdict == Verdict::kNoSolution) {
    out["none"] = "no solution";
  } else if (next.check.verdict == Verdict::kSeveralSolutions) {
    out["none"] = "more than one solution";
  } else if (next.check.verdict == Verdict::kNotChecked) {
    out["none"] = "could not be checked";
  } else if (!next.hint) {
    out["none"] = "no step found";
  } else {
    const play::Hint& hint = *next.hint;
    const Geometry& geometry = Geometry::Of(line.grid_size);
    out["cell"] = geometry.CellRef(hint.cell);
    // The JSON library stores a char as a number: '5' would be printed as 53.
    out["digit"] = std::string(1, hint.digit);
    out["method"] = hint.step.method;
    out["name"] = MethodName(hint.step.method);
    out["sentence"] = hint.reason;
    // Made an array at once, so that no cells gives [] and not null.
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const int cell : hint.step.cells) {
      if (cell != kNoCell) cells.push_back(geometry.CellRef(cell));
    }
    out["cells"] = cells;
    out["unit"] = UnitJson(hint.step);
  }
  return JsonText(out);
}

int RunHint(const HintFlags& flags) {
  CliHost host;
  CheckedOutput output;
  const bool ok = ReadPuzzlesUntil(flags.files, std::cin, std::cerr, [&](const PuzzleLine& line) {
    // Every digit of a line is the puzzle's own.
    const std::string none(line.puzzle.size(), '0');
    // The flag forbids guessing while the argument allows it, hence the negation.
    const play::NextStep next = play::FindNextStep(none, line.puzzle, !flags.no_guessing, host);
    return output.Line(HintText(line, next));
  });
  // Called before `ok` is tested, so that lines still gathered are written even when reading
  // failed.
  const bool written = output.Finish();
  return ok && written ? 0 : 1;
}

}  // namespace

void AddHintCommand(CLI::App& app, int& exit_code) {
  // Parsing fills the flags after this function has returned; the callback's copy of the pointer
  // keeps them alive.
  auto flags = std::make_shared<HintFlags>();
  CLI::App* hint = app.add_subcommand(
      "hint",
      "Print the next step of each puzzle as the window's Hint gives it, one JSON object per\n"
      "puzzle. Puzzles are read as by \"zsudoku solve\"; every digit of a line is the\n"
      "puzzle's own. Each line has \"puzzle\" and either the step: \"cell\" (as A1), \"digit\",\n"
      "\"method\" and \"name\" of the method that found it, \"sentence\" as Hint words it,\n"
      "\"cells\" the step speaks of and its \"unit\" ({\"kind\", \"number\"} or null); or\n"
      "\"none\": \"no solution\", \"more than one solution\", \"could not be checked\"\n"
      "(the search for solutions ran out of work) or \"no step found\".");
  hint->add_flag("--no-guessing", flags->no_guessing,
                 "Look for the step without guessing, as with the option off in the window");
  hint->add_option("FILE", flags->files, "Puzzle files; standard input when none is given");
  // exit_code is held by reference and must outlive the parsing.
  hint->callback([flags, &exit_code]() { exit_code = RunHint(*flags); });
}

}  // namespace zentha::cli
