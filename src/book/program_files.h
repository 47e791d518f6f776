// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host.h"

namespace zentha {

// The help document's file name.
inline constexpr std::string_view kHelpFileName = "SudHelp.rtf";

// Where the program's own files are, for the desktop program and zsudoku alike.
struct ProgramFiles {
  std::filesystem::path book;     // the puzzle book to read and write
  std::filesystem::path help;     // the help document
  std::filesystem::path starter;  // the installed starter book; empty when there is none
  bool in_user_folder = false;    // the book is in the user's data folder
};

// The help document in a language ("de", "fr": two or three small letters) when there is one
// beside `help` (SudHelp.de.rtf beside SudHelp.rtf); otherwise `help`. Any other language
// name, such as a locale's "C" or something that could name another folder, gives `help`.
std::filesystem::path HelpInLanguage(const std::filesystem::path& help, std::string_view language);

// The book and the help document in one folder, as in the build tree.
ProgramFiles BesideProgram(const std::filesystem::path& folder);

// Reads an environment variable; empty when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> SystemEnvironment(const char* name);

// The running user's home folder from the password database; empty when it has none.
using AccountHome = std::function<std::string()>;
std::string SystemAccountHome();

// The user's data folder of the program: $XDG_DATA_HOME/zentha-sudoku, by default
// ~/.local/share/zentha-sudoku, with the home folder of the user's account when HOME is not
// set either; empty when there is no home folder at all.
std::filesystem::path UserDataFolder(const Environment& environment,
                                     const AccountHome& account_home = SystemAccountHome);

// Decides where the book and the help document are, given the running program's folder:
// - a book beside the program that the user may write is used where it is;
// - an installed program (its data folder <prefix>/share/zentha-sudoku beside its folder)
//   keeps the book in the user's data folder, and has no book (an empty path) when the user
//   has no data folder: the installed folders are never written;
// - otherwise the book goes beside the program when that folder is writable (the build tree,
//   a copy carried around), else in the user's data folder.
// The help document is the one beside the program, else the installed one.
ProgramFiles LocateProgramFiles(const std::filesystem::path& program_folder,
                                const Environment& environment = SystemEnvironment,
                                const AccountHome& account_home = SystemAccountHome);

// The folder of the running program, read from /proc/self/exe; empty when it cannot be read.
std::filesystem::path RunningProgramFolder();

// A program that the programs in program_folder run for some of their work: beside them in
// the build tree; in <prefix>/libexec/zentha-sudoku for an installed program (one whose data
// folder holds the starter book, as above). Whether it is there is for the caller to find.
std::filesystem::path HelperProgram(const std::filesystem::path& program_folder,
                                    std::string_view name);

// The folder of the programs that a helper program serves, given the helper's own folder: the
// way back of HelperProgram.
std::filesystem::path ProgramFolderOfHelper(const std::filesystem::path& helper_folder);

// Readies the book before each use, the same way in both programs: when it belongs in the
// user's data folder and is not there (the first run, or the folder was removed since), makes
// the folder and copies the installed starter book into it (the starter itself is never
// written). A link the user put at the book's place is theirs: one whose target is missing is
// left as it is and told. Returns no message (empty) when the book is ready or will be made by
// its first write, else what went wrong, naming the folder or the file; the book is then not to
// be used.
MessageText PrepareUserBook(const ProgramFiles& files);

}  // namespace zentha
