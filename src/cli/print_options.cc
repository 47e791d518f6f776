// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_options.h"

#include <memory>

#include "cli/number_options.h"
#include "print/print_settings.h"

namespace zentha::cli {

// Sets up the print subcommand on a CLI11 app, binding its options to the fields of one PrintFlags
// that parsing fills in later. The validators check single values only; which options go together
// is left to the runner, as RunPrint does by asking the command which were given. When the
// subcommand is parsed, its callback calls run and stores the status in exit_code.
void AddPrintCommand(CLI::App& app, const PrintRunner& run, int& exit_code) {
  // Shared, because the options write into these fields during parsing, after this function has
  // returned; the callback's copy of the pointer keeps them alive.
  auto flags = std::make_shared<PrintFlags>();
  CLI::App* print = app.add_subcommand(
      "print",
      "Print puzzles into a PDF file, one, two or four to a page, laid out as the program\n"
      "prints them: thick block borders, clues centred, a page number at the foot of every\n"
      "page and, with --names, the level under each puzzle.\n"
      "Puzzles come from the files (read as by \"zsudoku solve\"; standard input when none is\n"
      "given), each rated with ten runs for its caption when --names is given; or, with\n"
      "--book, from the book: --count puzzles shared out over the --levels, level after level\n"
      "or with --random in random order, as the print puzzles window collects them.\n"
      "With --solutions, the pages of their solutions follow, every puzzle numbered.\n"
      "Prints {\"page\", \"puzzle\"} for each puzzle, with \"level\" and \"name\" when known,\n"
      "and with --solutions \"number\", \"solution\" and \"solution_page\".");
  print->add_option("--pdf", flags->pdf, "The PDF file to write")->required()->type_name("OUT.pdf");
  print->add_option("--per-page", flags->per_page, "Puzzles on a page: 1, 2 or 4 (default 1)")
      ->transform(OneOfNumbers({1, 2, 4}));
  print->add_flag("--names", flags->names, "Print the level under each puzzle");
  print->add_flag("--solutions", flags->solutions,
                  "After the puzzles, pages of their solutions");
  // The transform also rewrites the text to the listed spelling: "letter" becomes "Letter", which
  // RunPrint compares exactly.
  print->add_option("--paper", flags->paper, "Paper size: A4 or Letter (default A4)")
      ->transform(CLI::IsMember({"A4", "Letter"}, CLI::ignore_case));
  // The path may be left out, so an empty book text does not tell whether --book was given;
  // from_book() asks the kept option for its count instead.
  flags->book_option =
      print
          ->add_option("--book", flags->book,
                       "Take the puzzles from the book, by default the program's\n"
                       "(see \"zsudoku book --help\")")
          ->expected(0, 1)
          ->type_name("[PATH]");
  print->add_option("--levels", flags->levels, "With --book: levels, e.g. 0,2,5 or Easy,Hard")
      ->type_name("LIST");
  print->add_option("--count", flags->count, "With --book: number of puzzles, 1 to 500")
      ->type_name("N")
      ->transform(WholeNumber(1, print::kMaxPrintCount));
  print->add_flag("--random", flags->random, "With --book: the levels in random order");
  print->add_option("--size", flags->size, "With --book: grid side, 9 or 16 (default 9)")
      ->transform(OneOfNumbers({9, 16}));
  print->add_flag("--no-create", flags->no_create,
                  "With --book: do not create puzzles for a level the book has none of");
  flags->seed.Add(print);
  print->add_option("FILE", flags->files, "Puzzle files; standard input when none is given");
  // exit_code is held by reference and must outlive the parsing.
  print->callback([flags, print, run, &exit_code]() { exit_code = run(*flags, *print); });
}

}  // namespace zentha::cli
