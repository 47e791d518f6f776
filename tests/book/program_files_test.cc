// SPDX-License-Identifier: GPL-3.0-or-later
// Where the programs find the helper programs they run, and where a helper finds them back.
#include "book/program_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "test_folder.h"

namespace zentha {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFilesTest, HelperProgramsAndTheWayBack) {
  const fs::path root = testing::FreshTestFolder("program_files_");

  // The build tree: the helpers lie beside the programs.
  const fs::path built = root / "build" / "bin";
  fs::create_directories(built);
  EXPECT_EQ(HelperProgram(built, "helper"), built / "helper");
  EXPECT_EQ(ProgramFolderOfHelper(built), built);

  // An installed tree, known by the starter book in its data folder: the helpers lie apart.
  const fs::path bin = root / "usr" / "bin";
  const fs::path data = (bin / ZENTHA_DATA_FROM_BIN).lexically_normal();
  fs::create_directories(bin);
  fs::create_directories(data);
  std::ofstream(data / "Sudokubook.sbk") << "[3Easy]\n";
  const fs::path helper = HelperProgram(bin, "helper");
  EXPECT_EQ(helper, (bin / ZENTHA_HELPERS_FROM_BIN).lexically_normal() / "helper");
  EXPECT_NE(helper.parent_path(), bin);
  EXPECT_EQ(ProgramFolderOfHelper(helper.parent_path()), bin);

  fs::remove_all(root);
}

// An installed tree: the programs' folder, and the data folder with the starter book.
fs::path MakeInstalledTree(const fs::path& root) {
  const fs::path bin = root / "usr" / "bin";
  const fs::path data = (bin / ZENTHA_DATA_FROM_BIN).lexically_normal();
  fs::create_directories(bin);
  fs::create_directories(data);
  std::ofstream(data / "Sudokubook.sbk") << "[3Easy]\n";
  return bin;
}

Environment Variables(std::map<std::string, std::string> values) {
  return [values](const char* name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

// Where an installed program keeps the book, whatever the environment gives it to go on: never
// in its installed folders.
TEST(ProgramFilesTest, InstalledBookFollowsTheUsersDataFolder) {
  const fs::path root = testing::FreshTestFolder("program_files_");
  const fs::path bin = MakeInstalledTree(root);
  struct Case {
    const char* name;
    std::map<std::string, std::string> variables;
    std::string account_home;  // from the password database
    std::string book;          // "" for none
  };
  const std::string home = (root / "home").string();
  const std::vector<Case> cases = {
      {"XDG_DATA_HOME", {{"XDG_DATA_HOME", root / "xdg"}, {"HOME", home}}, "/nowhere",
       root / "xdg/zentha-sudoku/Sudokubook.sbk"},
      {"HOME", {{"XDG_DATA_HOME", "relative"}, {"HOME", home}}, "/nowhere",
       home + "/.local/share/zentha-sudoku/Sudokubook.sbk"},
      {"the account's home", {{"HOME", ""}}, home,
       home + "/.local/share/zentha-sudoku/Sudokubook.sbk"},
      {"no home at all", {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramFiles files =
        LocateProgramFiles(bin, Variables(c.variables), [&] { return c.account_home; });
    EXPECT_TRUE(files.in_user_folder);
    EXPECT_EQ(files.book, fs::path(c.book));
    const std::string problem = PrepareUserBook(files).English();
    if (c.book.empty()) {
      EXPECT_EQ(problem,
                "There is no folder for the user's data (neither XDG_DATA_HOME nor HOME is set, "
                "and the user has no home folder), so there is no puzzle book.");
    } else {
      EXPECT_EQ(problem, "");
      EXPECT_TRUE(fs::is_regular_file(files.book));
    }
  }
  // Nothing was written beside the installed programs.
  EXPECT_TRUE(fs::is_empty(bin));
  fs::remove_all(root);
}

// The user's book is readied before each use: made again from the starter when its folder was
// removed while the program ran, and never put in place of a link the user made.
TEST(ProgramFilesTest, UsersBookIsMadeAgainButLinksStay) {
  const fs::path root = testing::FreshTestFolder("program_files_");
  const fs::path bin = MakeInstalledTree(root);
  const ProgramFiles files = LocateProgramFiles(
      bin, Variables({{"XDG_DATA_HOME", (root / "xdg").string()}}), [] { return ""; });
  const fs::path folder = files.book.parent_path();
  auto contents = [](const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path).rdbuf();
    return bytes.str();
  };

  EXPECT_EQ(PrepareUserBook(files).English(), "");
  std::ofstream(files.book, std::ios::app) << "1=x\n";  // the user's own puzzle
  EXPECT_EQ(PrepareUserBook(files).English(), "");
  EXPECT_EQ(contents(files.book), "[3Easy]\n1=x\n");  // an existing book is left alone
  fs::remove_all(folder);
  EXPECT_EQ(PrepareUserBook(files).English(), "");
  EXPECT_EQ(contents(files.book), "[3Easy]\n");

  fs::remove(files.book);
  for (const std::string target : {"elsewhere/mine.sbk", "Sudokubook.sbk"}) {
    SCOPED_TRACE(target);
    fs::create_symlink(target, files.book);
    EXPECT_EQ(PrepareUserBook(files).English(),
              files.book.string() + " was not used (" +
                  (target == "Sudokubook.sbk"
                       ? std::string("it is a link that leads back to itself")
                       : "it is a link to " + target + ", which does not exist") +
                  "). It was left as it was.");
    EXPECT_TRUE(fs::is_symlink(files.book));
    EXPECT_EQ(fs::read_symlink(files.book), target);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder), fs::directory_iterator()),
              std::vector<fs::path>{files.book});
    fs::remove(files.book);
  }
  fs::remove_all(root);
}

// The help in the system's language when it is translated into it, else the English one; a
// language name that is no plain code never leads to another file.
TEST(ProgramFilesTest, HelpInTheSystemsLanguage) {
  const fs::path root = testing::FreshTestFolder("program_files_");
  const fs::path help = root / "SudHelp.rtf";
  std::ofstream(help) << "{\\rtf1}";
  std::ofstream(root / "SudHelp.de.rtf") << "{\\rtf1}";
  fs::create_directories(root / "SudHelp.xx.rtf");  // a folder is no help document
  std::ofstream(root / "SudHelp.C.rtf") << "{\\rtf1}";
  const struct {
    const char* language;
    fs::path expected;
  } cases[] = {
      {"de", root / "SudHelp.de.rtf"}, {"fr", help}, {"xx", help},  {"C", help},
      {"", help},                      {"../de", help}, {"deu", help},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HelpInLanguage(help, c.language), c.expected) << c.language;
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace zentha
