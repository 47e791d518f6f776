// SPDX-License-Identifier: GPL-3.0-or-later
// The book's safe write when the system calls that only a failing disk refuses do refuse:
// this test program puts its own fsync and close in front of the C library's, which fail on
// request, and counts the flushes of folders.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "book/profile_file.h"
#include "recording_host.h"
#include "test_folder.h"

namespace {

enum class Fault { kNone, kFileSync, kFileClose };
Fault g_fault = Fault::kNone;
int g_folder_syncs = 0;

bool IsRegularFileOpenForWriting(int fd) {
  struct stat info {};
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY && ::fstat(fd, &info) == 0 &&
         S_ISREG(info.st_mode);
}

template <typename Call>
Call Next(const char* name) {
  return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) ++g_folder_syncs;
  if (g_fault == Fault::kFileSync && S_ISREG(info.st_mode)) {
    errno = EIO;
    return -1;
  }
  return real(fd);
}

extern "C" int close(int fd) {
  static const auto real = Next<int (*)(int)>("close");
  // As a network or full disk does: the descriptor is gone, the data may not be written.
  const bool fail = g_fault == Fault::kFileClose && IsRegularFileOpenForWriting(fd);
  const int result = real(fd);
  if (fail) {
    errno = EIO;
    return -1;
  }
  return result;
}

namespace zentha {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

// A write whose flush or close fails is refused and told, and leaves the book as it was
// with no temporary file beside it; a write that goes through flushes the folder after the
// rename.
TEST(SafeWriteFaultsTest, FailedFlushOrCloseKeepsTheOldBook) {
  const fs::path dir = testing::FreshTestFolder("safe_write_");
  const fs::path book = dir / "Sudokubook.sbk";
  const std::string before = "[3Easy]\n1=abc\n";
  struct Case {
    const char* name;
    Fault fault;
  };
  for (const Case& c : {Case{"fsync fails", Fault::kFileSync},
                        Case{"close fails", Fault::kFileClose}}) {
    SCOPED_TRACE(c.name);
    std::ofstream(book, std::ios::binary) << before;
    testing::RecordingHost host;
    g_fault = c.fault;
    const bool written = WriteKeyValue(book.string(), "3Easy", "2", "def", host);
    g_fault = Fault::kNone;
    EXPECT_FALSE(written);
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{book.string() + " could not be written (" +
                                       std::strerror(EIO) + "). It was left as it was."});
    EXPECT_EQ(ReadAll(book), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Sudokubook.sbk"});
  }

  testing::RecordingHost host;
  g_folder_syncs = 0;
  EXPECT_TRUE(WriteKeyValue(book.string(), "3Easy", "2", "def", host));
  EXPECT_EQ(ReadAll(book), before + "2=def\n");
  EXPECT_EQ(g_folder_syncs, 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zentha
