// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace zentha::file_messages {

// What the book says about its files, as patterns: %1 is a file's or folder's name, %2 a
// reason (itself one of the reasons below, or the system's own words) or a number. The
// command-line tool writes them in English; a window translates them, looking them up by
// these texts.

// Messages.
inline constexpr std::string_view kNotFound = "%1 not found.";
inline constexpr std::string_view kNotRead = "%1 could not be read.";
inline constexpr std::string_view kNotWritten =
    "%1 could not be written (%2). It was left as it was.";
inline constexpr std::string_view kStarterNotWritten = "%1 could not be written (%2).";
inline constexpr std::string_view kLinkNotUsed = "%1 was not used (%2). It was left as it was.";
inline constexpr std::string_view kFolderNotMade = "The folder %1 could not be created (%2).";
inline constexpr std::string_view kDamagedPuzzle =
    "The puzzle \"%1\" of section [%2] in %3 is damaged; it was not used.";
inline constexpr std::string_view kRestored =
    "%1 was restored from %2, the copy of it that an interrupted write had left.";
inline constexpr std::string_view kNotRestored =
    "%1 could not be restored from %2, the copy of it that an interrupted write had left (%3).";
inline constexpr std::string_view kNoDataFolder =
    "There is no folder for the user's data (neither XDG_DATA_HOME nor HOME is set, and the "
    "user has no home folder), so there is no puzzle book.";
// "capitilization" and "Case-sensative": the program's own spelling, kept on purpose. %1 is
// the section, %2 the lookup that missed it.
inline constexpr std::string_view kSectionMissing =
    "Section, %1, Not Found. ~(%2)\r\nVerify spelling and capitilization is correct.  "
    "Case-sensative.";

// Reasons a file was not written.
inline constexpr std::string_view kNoFileName = "no file name";
inline constexpr std::string_view kNotAFile = "not a file";
inline constexpr std::string_view kUnreadable = "the file could not be read";
inline constexpr std::string_view kNotLocked = "the file is not locked";
inline constexpr std::string_view kNotOneLine = "a name or value that does not fit on one line";
inline constexpr std::string_view kReadOnly = "the file is read-only";
inline constexpr std::string_view kLinkToItself = "it is a link that leads back to itself";
inline constexpr std::string_view kLinkToMissingFile =
    "it is a link to a file, which does not exist";
inline constexpr std::string_view kLinkToMissing = "it is a link to %1, which does not exist";
inline constexpr std::string_view kKeptChanging =
    "another program kept changing it while it was being written";
inline constexpr std::string_view kLockIsFolder = "its lock file %1 is a folder";
inline constexpr std::string_view kLockIsLink = "its lock file %1 is a link";
inline constexpr std::string_view kLockNotOpened = "its lock file %1 could not be opened: %2";
inline constexpr std::string_view kLockNotRegular = "its lock file %1 is not a regular file";
inline constexpr std::string_view kLockNotLocked = "its lock file %1 could not be locked: %2";
inline constexpr std::string_view kLockHeldSeconds =
    "another program kept its lock file %1 locked for %2 seconds";
inline constexpr std::string_view kLockHeldMilliseconds =
    "another program kept its lock file %1 locked for %2 milliseconds";

// Every one of them, for the window's list of texts to translate.
inline constexpr std::array kAll = {
    kNotFound,      kNotRead,           kNotWritten,    kStarterNotWritten, kLinkNotUsed,
    kFolderNotMade, kDamagedPuzzle,     kRestored,      kNotRestored,       kNoDataFolder,
    kSectionMissing, kNoFileName,       kKeptChanging,
    kNotAFile,      kUnreadable,        kNotLocked,     kNotOneLine,        kReadOnly,
    kLinkToItself,  kLinkToMissingFile, kLinkToMissing, kLockIsFolder,      kLockIsLink,
    kLockNotOpened, kLockNotRegular,    kLockNotLocked, kLockHeldSeconds,   kLockHeldMilliseconds,
};

}  // namespace zentha::file_messages
