// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/program_files.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "book/file_messages.h"
#include "book/profile_file.h"
#include "book/puzzle_book.h"
#include "book/safe_file.h"

#ifndef ZENTHA_DATA_FROM_BIN
// Joined to the program's folder, so with the default /usr/bin gives /usr/share/zentha-sudoku. A
// build may define its own value.
#define ZENTHA_DATA_FROM_BIN "../share/zentha-sudoku"
#endif
#ifndef ZENTHA_HELPERS_FROM_BIN
#define ZENTHA_HELPERS_FROM_BIN "../libexec/zentha-sudoku"
#endif
#ifndef ZENTHA_BIN_FROM_HELPERS
// Has to undo ZENTHA_HELPERS_FROM_BIN: /usr/libexec/zentha-sudoku with "../../bin" leads back to
// /usr/bin. Change the two together, or helpers no longer find the folder they serve.
#define ZENTHA_BIN_FROM_HELPERS "../../bin"
#endif

namespace zentha {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgramDataName = "zentha-sudoku";

bool IsFile(const fs::path& path) {
  // With an error code, a path that cannot be examined gives false instead of an exception.
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool WritableFolder(const fs::path& folder) {
  // Making or renaming a file in a folder needs both rights on it: writing and searching.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The installed data folder of the programs in program_folder.
fs::path InstalledDataFolder(const fs::path& program_folder) {
  // The ".." is resolved in the text alone, so the path need not exist and symbolic links in it
  // are not followed.
  return (program_folder / ZENTHA_DATA_FROM_BIN).lexically_normal();
}

// An installed program is known by the starter book in its data folder.
bool IsInstalledProgramFolder(const fs::path& program_folder) {
  return IsFile(InstalledDataFolder(program_folder) / kBookFileName);
}

}  // namespace

ProgramFiles BesideProgram(const fs::path& folder) {
  ProgramFiles files;
  files.book = folder / kBookFileName;
  files.help = folder / kHelpFileName;
  return files;
}

std::optional<std::string> SystemEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing comes back as an empty string, not nullopt, so UserDataFolder tests
  // for both.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string SystemAccountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit; the fallback size is used then.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // An account without an entry is no error to getpwuid_r: it returns 0 and leaves `found` null.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || found->pw_dir == nullptr) {
    return "";
  }
  // pw_dir points into `buffer`, so the text is copied into the returned string before the buffer
  // goes.
  return found->pw_dir;
}

fs::path UserDataFolder(const Environment& environment, const AccountHome& account_home) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say; so is a relative
  // home folder.
  const std::optional<std::string> data_home = environment("XDG_DATA_HOME");
  if (data_home && !data_home->empty() && fs::path(*data_home).is_absolute()) {
    return fs::path(*data_home) / kProgramDataName;
  }
  std::optional<std::string> home = environment("HOME");
  // An empty `account_home` function is allowed and counts as having no home folder.
  if (!home || home->empty()) home = account_home ? account_home() : std::string();
  if (!home->empty() && fs::path(*home).is_absolute()) {
    return fs::path(*home) / ".local" / "share" / kProgramDataName;
  }
  return {};
}

ProgramFiles LocateProgramFiles(const fs::path& program_folder, const Environment& environment,
                                const AccountHome& account_home) {
  ProgramFiles files;
  const fs::path installed = InstalledDataFolder(program_folder);
  const fs::path beside = program_folder / kBookFileName;
  // A starter that is set also marks the program as installed in the choice below.
  if (IsFile(installed / kBookFileName)) files.starter = installed / kBookFileName;

  const bool writable_book = IsFile(beside) && WritableReason(beside.string()).empty();
  const bool installed_program = !files.starter.empty();
  const fs::path user_folder = UserDataFolder(environment, account_home);
  // For an installed program only a writable book already beside it wins. One that is not
  // installed stays beside the program also when that folder is not writable but there is no user
  // folder to turn to, so it still gets a path.
  if (writable_book || (!installed_program && WritableFolder(program_folder)) ||
      (!installed_program && user_folder.empty())) {
    files.book = beside;
  } else {
    // An installed program without a data folder for the user has no book to write.
    if (!user_folder.empty()) files.book = user_folder / kBookFileName;
    // Set even when the book's path stayed empty: PrepareUserBook needs the flag to get to its
    // message about the missing data folder.
    files.in_user_folder = true;
  }
  files.help = program_folder / kHelpFileName;
  // When neither place has the document, the path beside the program stays, so `help` may name a
  // file that does not exist.
  if (!IsFile(files.help) && IsFile(installed / kHelpFileName)) {
    files.help = installed / kHelpFileName;
  }
  return files;
}

fs::path HelpInLanguage(const fs::path& help, std::string_view language) {
  const bool plain = (language.size() == 2 || language.size() == 3) &&
                     std::all_of(language.begin(), language.end(),
                                 [](char ch) { return ch >= 'a' && ch <= 'z'; });
  if (!plain) return help;
  fs::path translated = help;
  // replace_extension drops ".rtf" and puts in the dot itself: "de" and ".rtf" make "de.rtf",
  // hence SudHelp.de.rtf.
  translated.replace_extension(std::string(language) + help.extension().string());
  return IsFile(translated) ? translated : help;
}

fs::path RunningProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return exe.parent_path();
}

fs::path HelperProgram(const fs::path& program_folder, std::string_view name) {
  if (!IsInstalledProgramFolder(program_folder)) return program_folder / name;
  return (program_folder / ZENTHA_HELPERS_FROM_BIN).lexically_normal() / name;
}

fs::path ProgramFolderOfHelper(const fs::path& helper_folder) {
  const fs::path installed = (helper_folder / ZENTHA_BIN_FROM_HELPERS).lexically_normal();
  // The folder reached counts only if a starter book belongs to it; otherwise helper and programs
  // share one folder, as in the build tree.
  return IsInstalledProgramFolder(installed) ? installed : helper_folder;
}

MessageText PrepareUserBook(const ProgramFiles& files) {
  if (!files.in_user_folder) return {};
  if (files.book.empty()) {
    return MessageText{file_messages::kNoDataFolder, {}};
  }
  // Has to come before the look-up below: fs::exists follows links, so a link without a target
  // would pass for a missing book and one would be made in its place.
  if (MessageText broken = BrokenLinkReason(files.book.string()); !broken.empty()) {
    return MessageText{file_messages::kLinkNotUsed, {files.book.string(), std::move(broken)}};
  }
  std::error_code ec;
  if (fs::exists(files.book, ec)) return {};
  const fs::path folder = files.book.parent_path();
  fs::create_directories(folder, ec);
  if (ec) {
    return MessageText{file_messages::kFolderNotMade, {folder.string(), ec.message()}};
  }
  if (files.starter.empty()) return {};  // the first puzzle written makes the book
  std::ifstream in(files.starter, std::ios::binary);
  std::ostringstream starter;
  starter << in.rdbuf();
  if (!in || in.bad()) return MessageText{file_messages::kNotRead, {files.starter.string()}};
  const std::string bytes = starter.str();
  MessageText reason;
  // The look-up above was made without the lock, so it is repeated once the lock is held. If the
  // book has appeared by then, `reason` stays empty and the call succeeds.
  const FileLock lock = FileLock::Acquire(files.book.string(), kProfileLockWait, reason);
  // Another program may have made the book meanwhile: then it is left as it is.
  if (lock.held() && !fs::exists(files.book, ec)) {
    reason = ReplaceFileContents(files.book.string(), {bytes});
  }
  if (reason.empty()) return {};
  return MessageText{file_messages::kStarterNotWritten, {files.book.string(), std::move(reason)}};
}

}  // namespace zentha
