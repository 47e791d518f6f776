// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure's words in English (the method table's), German and French.
#include "engine/wording.h"

namespace zentha {
namespace {

// Builds one table of phrases and sentence writers for each language at compile time and hands out
// the one that matches a language code. A recorded step reaches a writer wrapped as StepWords, and
// the writer appends its sentence to the caller's string without clearing it. The English writers
// come from kStepRules, while German and French register theirs kind by kind with Word and share
// the list, unit and strike helpers. These take the joining words as parameters, so grammar stays
// in the tables and step fields are read in one way. The tables are constant, so calls share no
// changing state.
constexpr Wording kEnglish = [] {
  // The empty braces initialise each member, so what a language does not set stays empty or null.
  // English sets neither method_names nor method_name_separator.
  Wording wording{};
  wording.language = "en";
  // The kind's number is the index into kStepRules, so that table must keep the order of StepKind.
  // kSummary has to stay the last kind, because the count that ends this loop is derived from it.
  for (size_t k = 0; k < kStepKindCount; ++k) {
    Word(wording, static_cast<StepKind>(k), kStepRules[k]->sentence);
  }
  wording.method_header = "Solving using method ";
  wording.guessing_header = "Solving using guessing";
  wording.solutions_if_solved = "number of possible solution is ";
  wording.solutions_if_unsolved = "minimum possible solution is ";
  wording.last_status = "Last status";
  wording.set_cell = [](const std::string& cell, char digit, std::string& out) {
    Put(out, "Set cell [");
    out += cell;
    Put(out, "] to ");
    out += digit;
  };
  return wording;
}();
// Checked while compiling, which works only because the table is constexpr. A new StepKind
// therefore needs a writer in German and French as well as its rule for English.
static_assert(HasEverySentence(kEnglish),
              "a kind of step has no English sentence: add its Word(...) here");

// The unit a step names, as each language says it: a row by its letter, a column by its
// number, a block by its first cell.
struct UnitWords {
  // Each text ends with its own space, because the letter, number or bracket is appended directly
  // after it.
  std::string_view row;
  std::string_view column;
  std::string_view block;
};

// With unit_index 2, a row ends in "C" and a column in "3". Whatever is neither row nor column is
// written as a block, so a step with UnitKind::kNone must not come here.
void AppendUnit(const StepWords& w, const UnitWords& words, std::string& out) {
  if (w.step.unit == UnitKind::kRow) {
    out += words.row;
  } else if (w.step.unit == UnitKind::kColumn) {
    out += words.column;
  } else {
    out += words.block;
    out += '[';
    out += w.geometry.CellRef(w.geometry.BlockCell(w.step.unit_index, 0));
    out += ']';
    // Leaves before AppendLineName, which would treat the block as a column and add its number
    // after the bracket.
    return;
  }
  AppendLineName(out, w.step);
}

// n items written by `item` as a list, "a, b and c" with the language's "and".
template <typename Item>
void AppendList(std::string& out, int n, std::string_view and_word, Item item) {
  // One item is written bare and none writes nothing. With three, i = 1 gets the comma and i = 2,
  // where i + 1 == n, gets the joining word, which must bring its own spaces. Items are requested
  // once each in rising order, and AppendDigitList depends on that.
  for (int i = 0; i < n; ++i) {
    if (i > 0) out += i + 1 == n ? and_word : std::string_view(", ");
    item(static_cast<size_t>(i));
  }
}

// The digits of a mask from the lowest as a list: "5 und 9", "1, 4 oder 7".
void AppendDigitList(std::string& out, DigitMask mask, std::string_view and_word) {
  DigitMask rest = mask;
  // The item ignores its index and takes the lowest digit still in `rest`, then clears that bit.
  // For digit indexes 0, 3 and 6 the mask goes 73, 72, 64, 0, so the three calls that CountDigits
  // asks for use it up exactly.
  AppendList(out, CountDigits(mask), and_word, [&](size_t) {
    out += kAllDigits[LowestDigit(rest)];
    rest &= static_cast<DigitMask>(rest - 1);
  });
}

// A hidden subset: its digits, then the cells they are left in, each a list.
void AppendSubset(const StepWords& w, std::string_view digits_word, std::string_view only_in,
                  std::string_view and_word, std::string& out) {
  // The digit count also serves as the cell count, since n digits share n cells. The step must
  // hold that many cells, and n may not exceed the four that SolveStep::cells has room for.
  const int n = CountDigits(w.step.digits);
  out += digits_word;
  AppendDigitList(out, w.step.digits, and_word);
  out += only_in;
  AppendList(out, n, and_word, [&](size_t i) {
    out += '[';
    out += w.Cell(i);
    out += ']';
  });
}

// A strike and what it leaves: one digit, or a list of them joined with `and_word`.
void AppendStrikeIn(const StepWords& w, std::string_view struck, std::string_view leaves_one,
                    std::string_view leaves, std::string_view and_word, std::string& out) {
  out += w.Digit();
  out += struck;
  out += w.Cell();
  // The choice follows the count, so that verb and article agree with one digit or several. An
  // empty mask would take the plural text and add no digits.
  out += CountDigits(w.step.left) == 1 ? leaves_one : leaves;
  AppendDigitList(out, w.step.left, and_word);
}

// A naked pair's two digits, "4/7".
void AppendPair(const StepWords& w, std::string& out) { AppendDigits(out, w.step.digits, "/"); }

constexpr UnitWords kGermanUnits{"in Zeile ", "in Spalte ", "im Block "};
// The same at the start of a sentence.
constexpr UnitWords kGermanUnitsFirst{"In Zeile ", "In Spalte ", "Im Block "};

constexpr Wording kGerman = [] {
  Wording wording{};
  wording.language = "de";
  // The digit comes from `left`, the mask the decided cell keeps, and not from `digit`. It is
  // written twice, as the cell's value and as the digit struck from its units. AppendDigits puts
  // no separator here, so the sentence reads properly only for a single digit.
  Word(wording, StepKind::kPlaced, [](const StepWords& w, std::string& out) {
    Put(out, "Zelle [");
    out += w.Cell();
    Put(out, "] = ");
    AppendDigits(out, w.step.left);
    Put(out, ": ");
    AppendDigits(out, w.step.left);
    Put(out, " aus Zeile, Spalte und Block gestrichen (noch ");
    AppendNumber(out, w.step.count);
    Put(out, " offen)");
  });
  // One writer serves four kinds because it reads only the digit, the main cell and what is left.
  // The reason for the strike is not part of this sentence.
  const WriteSentence strike = [](const StepWords& w, std::string& out) {
    Put(out, "Die ");
    AppendStrikeIn(w, " aus [", "] gestrichen, es bleibt nur die ", "] gestrichen, es bleiben ",
                   " und ", out);
  };
  Word(wording, StepKind::kPeerLeftOne, strike);
  Word(wording, StepKind::kClaimStrike, strike);
  Word(wording, StepKind::kPointStrike, strike);
  Word(wording, StepKind::kPairStrike, strike);
  Word(wording, StepKind::kHiddenSingle, [](const StepWords& w, std::string& out) {
    Put(out, "Die ");
    out += w.Digit();
    Put(out, " passt ");
    AppendUnit(w, kGermanUnits, out);
    Put(out, " nur in [");
    out += w.Cell();
    Put(out, "]");
  });
  // The step's unit is the row or column, so the block has to be named through the main cell. An
  // example is "Die 5 kann in Zeile B nur im Block [A1] stehen".
  Word(wording, StepKind::kClaimed, [](const StepWords& w, std::string& out) {
    Put(out, "Die ");
    out += w.Digit();
    Put(out, " kann ");
    AppendUnit(w, kGermanUnits, out);
    Put(out, " nur im Block [");
    out += w.Cell();
    Put(out, "] stehen");
  });
  // Uses the same fields as kClaimed with the roles turned round: the main cell names the block
  // where the digit is confined, and the unit is the line that holds it.
  Word(wording, StepKind::kPointed, [](const StepWords& w, std::string& out) {
    Put(out, "Im Block [");
    out += w.Cell();
    Put(out, "] kann die ");
    out += w.Digit();
    Put(out, " nur ");
    AppendUnit(w, kGermanUnits, out);
    Put(out, " stehen");
  });
  Word(wording, StepKind::kHiddenSubset, [](const StepWords& w, std::string& out) {
    AppendSubset(w, "Die Ziffern ", " passen nur in ", " und ", out);
  });
  // Two opposite corners fix the rectangle, so the other two are not named. The solver logs this
  // step before it narrows the first corner and stores no digit in it, so none can be written
  // here.
  Word(wording, StepKind::kSquare, [](const StepWords& w, std::string& out) {
    Put(out, "Rechteck von [");
    out += w.Cell();
    Put(out, "] bis [");
    out += w.Cell(1);
    Put(out, "]");
  });
  Word(wording, StepKind::kNakedPair, [](const StepWords& w, std::string& out) {
    AppendUnit(w, kGermanUnitsFirst, out);
    Put(out, ": Paar ");
    AppendPair(w, out);
    Put(out, " in [");
    out += w.Cell();
    Put(out, "] und [");
    out += w.Cell(1);
    Put(out, "]");
  });
  // The sentence runs against the order of the cells: cell 1 is the tried one and cell 0 the one
  // decided. `digits` belongs to the tried cell, `digit` to the decided one.
  Word(wording, StepKind::kAttempt, [](const StepWords& w, std::string& out) {
    AppendDigitList(out, w.step.digits, " oder ");
    Put(out, " in [");
    out += w.Cell(1);
    Put(out, "] ergibt jedes Mal die ");
    out += w.Digit();
    Put(out, " in [");
    out += w.Cell();
    Put(out, "]");
  });
  Word(wording, StepKind::kGuess, [](const StepWords& w, std::string& out) {
    Put(out, "Geraten: ");
    out += w.Digit();
    Put(out, " in [");
    out += w.Cell();
    Put(out, "]");
  });
  // Writes nothing, as the closing texts are separate members set below.
  Word(wording, StepKind::kSummary, [](const StepWords&, std::string&) {});
  wording.method_header = "Technik ";
  // Names are told apart by position alone, and the French list keeps the same order, so an
  // insertion must go to the same place in both. Guessing is not listed because guessing_header is
  // its whole heading.
  wording.method_names = {"",
                          "Vorgaben setzen",
                          "Einziger Platz",
                          "Zeile oder Spalte im Block",
                          "Block in Zeile oder Spalte",
                          "Versteckte Gruppen",
                          "Rechtecke",
                          "Paare",
                          "Ausprobieren"};
  wording.method_name_separator = ": ";
  wording.guessing_header = "Lösen durch Raten";
  wording.solutions_if_solved = "Anzahl der Lösungen: ";
  wording.solutions_if_unsolved = "Mindestzahl der Lösungen: ";
  wording.last_status = "Letzter Stand";
  // Takes a cell name and a digit instead of StepWords, so it can be called without a recorded
  // step.
  wording.set_cell = [](const std::string& cell, char digit, std::string& out) {
    Put(out, "Zelle [");
    out += cell;
    Put(out, "] = ");
    out += digit;
  };
  return wording;
}();
static_assert(HasEverySentence(kGerman),
              "a kind of step has no German sentence: add its Word(...) here");

constexpr UnitWords kFrenchUnits{"dans la ligne ", "dans la colonne ", "dans le bloc "};
// The same at the start of a sentence.
constexpr UnitWords kFrenchUnitsFirst{"Dans la ligne ", "Dans la colonne ", "Dans le bloc "};

constexpr Wording kFrench = [] {
  Wording wording{};
  wording.language = "fr";
  Word(wording, StepKind::kPlaced, [](const StepWords& w, std::string& out) {
    Put(out, "Case [");
    out += w.Cell();
    Put(out, "] = ");
    AppendDigits(out, w.step.left);
    Put(out, "\u00a0: ");
    AppendDigits(out, w.step.left);
    Put(out, " retiré de sa ligne, sa colonne et son bloc (encore ");
    AppendNumber(out, w.step.count);
    // French counts 0 and 1 in the singular.
    if (w.step.count > -2 && w.step.count < 2) {
      Put(out, " case)");
    } else {
      Put(out, " cases)");
    }
  });
  const WriteSentence strike = [](const StepWords& w, std::string& out) {
    AppendStrikeIn(w, " retiré de [", "]\u00a0: il ne reste que le ", "]\u00a0: il reste ", " et ",
                   out);
  };
  Word(wording, StepKind::kPeerLeftOne, strike);
  Word(wording, StepKind::kClaimStrike, strike);
  Word(wording, StepKind::kPointStrike, strike);
  Word(wording, StepKind::kPairStrike, strike);
  // The unit opens the sentence here, so the capitalised words are used, where the German sentence
  // has it in the middle.
  Word(wording, StepKind::kHiddenSingle, [](const StepWords& w, std::string& out) {
    AppendUnit(w, kFrenchUnitsFirst, out);
    Put(out, ", le ");
    out += w.Digit();
    Put(out, " ne peut aller qu’en [");
    out += w.Cell();
    Put(out, "]");
  });
  Word(wording, StepKind::kClaimed, [](const StepWords& w, std::string& out) {
    AppendUnit(w, kFrenchUnitsFirst, out);
    Put(out, ", le ");
    out += w.Digit();
    Put(out, " ne peut être que dans le bloc [");
    out += w.Cell();
    Put(out, "]");
  });
  Word(wording, StepKind::kPointed, [](const StepWords& w, std::string& out) {
    Put(out, "Dans le bloc [");
    out += w.Cell();
    Put(out, "], le ");
    out += w.Digit();
    Put(out, " ne peut être que ");
    AppendUnit(w, kFrenchUnits, out);
  });
  Word(wording, StepKind::kHiddenSubset, [](const StepWords& w, std::string& out) {
    AppendSubset(w, "Les chiffres ", " ne peuvent aller qu’en ", " et ", out);
  });
  Word(wording, StepKind::kSquare, [](const StepWords& w, std::string& out) {
    Put(out, "Rectangle de [");
    out += w.Cell();
    Put(out, "] à [");
    out += w.Cell(1);
    Put(out, "]");
  });
  // The unit closes this sentence and takes the lower-case words, unlike the German one, which
  // starts with it.
  Word(wording, StepKind::kNakedPair, [](const StepWords& w, std::string& out) {
    Put(out, "Paire ");
    AppendPair(w, out);
    Put(out, " en [");
    out += w.Cell();
    Put(out, "] et [");
    out += w.Cell(1);
    Put(out, "] ");
    AppendUnit(w, kFrenchUnits, out);
  });
  // Names the tried cell, cell 1, before its digits, and the decided cell 0 last with the digit it
  // gets each time.
  Word(wording, StepKind::kAttempt, [](const StepWords& w, std::string& out) {
    Put(out, "Que [");
    out += w.Cell(1);
    Put(out, "] soit ");
    AppendDigitList(out, w.step.digits, " ou ");
    Put(out, ", [");
    out += w.Cell();
    Put(out, "] vaut ");
    out += w.Digit();
  });
  Word(wording, StepKind::kGuess, [](const StepWords& w, std::string& out) {
    Put(out, "Chiffre deviné\u00a0: ");
    out += w.Digit();
    Put(out, " en [");
    out += w.Cell();
    Put(out, "]");
  });
  Word(wording, StepKind::kSummary, [](const StepWords&, std::string&) {});
  wording.method_header = "Technique ";
  wording.method_names = {"",
                          "chiffres de départ",
                          "place unique",
                          "ligne ou colonne dans un bloc",
                          "bloc dans une ligne ou une colonne",
                          "groupes cachés",
                          "rectangles",
                          "paires",
                          "essais"};
  wording.method_name_separator = "\u00a0: ";
  wording.guessing_header = "Résolution en devinant";
  wording.solutions_if_solved = "Nombre de solutions\u00a0: ";
  wording.solutions_if_unsolved = "Nombre minimal de solutions\u00a0: ";
  wording.last_status = "État final";
  wording.set_cell = [](const std::string& cell, char digit, std::string& out) {
    Put(out, "Case [");
    out += cell;
    Put(out, "] = ");
    out += digit;
  };
  return wording;
}();
static_assert(HasEverySentence(kFrench),
              "a kind of step has no French sentence: add its Word(...) here");

}  // namespace

// The reference is to a constant with static storage, so callers may keep it for the whole run.
const Wording& EnglishWording() { return kEnglish; }

// The code must match exactly: "de" gives German, but "DE" or "de-AT" falls through to English, as
// does any unknown language. There is no failure result for a caller to check.
const Wording& WordingFor(std::string_view language) {
  if (language == kGerman.language) return kGerman;
  if (language == kFrench.language) return kFrench;
  return kEnglish;
}

}  // namespace zentha
