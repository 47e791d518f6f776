// SPDX-License-Identifier: GPL-3.0-or-later
// A book the program must not or cannot write, and books damaged on the disk: every failure
// is told to the user, the old book stays byte for byte, and no puzzle is ever lost.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "book/generator.h"
#include "book/profile_file.h"
#include "book/puzzle_book.h"
#include "file_size_limit.h"
#include "recording_host.h"
#include "test_folder.h"
#include "unprivileged.h"

namespace zentha {
namespace {

namespace fs = std::filesystem;
using testing::FileSizeLimit;
using testing::RecordingHost;
using testing::Unprivileged;

// An easy puzzle: a built-in grid with a few cells emptied.
std::string EasyPuzzle(int grid_size, int seed_index = 0) {
  std::string puzzle(SeedSolutions(grid_size)[seed_index]);
  for (size_t i = 0; i < puzzle.size(); i += 7) puzzle[i] = '0';
  return puzzle;
}

std::string Stored(std::string puzzle) { return EncodeBookPuzzle(puzzle); }

// The lines of a file, each with its line end.
std::vector<std::string> RawLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size() - 1) + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::string WriteFailure(const std::string& path, const std::string& reason) {
  return path + " could not be written (" + reason + "). It was left as it was.";
}

class BookFileFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshTestFolder("faults_");
    // Reachable for the unprivileged user of the folder tests.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    book_.InitPuzzleBook(dir_);
    path_ = book_.book_path();
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  void Write(const std::string& text) {
    std::ofstream(path_, std::ios::binary) << text;
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
  }
  std::string Read() const {
    std::ostringstream s;
    s << std::ifstream(path_, std::ios::binary).rdbuf();
    return s.str();
  }
  // A book of the given number of 9x9 Mild puzzles, lines ending in LF.
  std::string MildBook(int count) const {
    std::string text = "[3Mild]\n";
    for (int key = 1; key <= count; ++key) {
      text += std::to_string(key) + "=" + Stored(EasyPuzzle(3, key % 8)) + "\n";
    }
    return text;
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  // Every message names the book and the reason, and "Puzzle saved" is never said.
  void ExpectOnlyWriteFailures(const std::string& reason) const {
    ASSERT_FALSE(host_.messages.empty());
    for (const auto& message : host_.messages) {
      EXPECT_EQ(message.text, WriteFailure(path_, reason));
      EXPECT_EQ(message.icon, MessageIcon::kCritical);
    }
  }
  // The book file tries to write a new 9x9 Easy puzzle in both ways: the profile write and
  // filing a rated puzzle.
  void ExpectBothWritesFail(const std::string& reason) {
    host_.Clear();
    EXPECT_FALSE(WriteKeyValue(path_, "3Mild", "99", Stored(EasyPuzzle(3)), host_));
    ExpectOnlyWriteFailures(reason);
    host_.Clear();
    std::string puzzle = EasyPuzzle(3);
    const AddResult added = book_.AddToBook(puzzle, false, board_, host_, random_);
    EXPECT_EQ(added.outcome, AddResult::Outcome::kWriteFailed);
    // No section for Easy yet: the count and the in-book test say so first.
    ASSERT_FALSE(host_.messages.empty());
    EXPECT_EQ(host_.messages.back().text, WriteFailure(path_, reason));
    for (const auto& text : host_.MessageTexts()) EXPECT_NE(text, "Puzzle saved as Easy");
  }

  fs::path dir_;
  std::string path_;
  PuzzleBook book_;
  Board board_{3};
  RecordingHost host_;
  RandomSource random_{7};
};

// An ordinary write replaces the book with a new file that keeps the old one's mode bits,
// whatever the user had made them.
TEST_F(BookFileFaultsTest, ReplacedBookKeepsItsModeBits) {
  Write(MildBook(1));
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write |
                    fs::perms::others_read;
  fs::permissions(path_, mode);
  EXPECT_TRUE(WriteKeyValue(path_, "3Mild", "2", Stored(EasyPuzzle(3)), host_));
  EXPECT_EQ(Read(), MildBook(1) + "2=" + Stored(EasyPuzzle(3)) + "\n");
  EXPECT_EQ(static_cast<int>(fs::status(path_).permissions()), static_cast<int>(mode));
}

TEST_F(BookFileFaultsTest, ReadOnlyBookIsNeverReplaced) {
  const std::string before = MildBook(3);
  Write(before);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ExpectBothWritesFail("the file is read-only");
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(fs::status(path_).permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Sudokubook.sbk"});

  // Named through a link, the file it points to is what counts.
  const std::string link = (dir_ / "link.sbk").string();
  fs::create_symlink(path_, link);
  host_.Clear();
  EXPECT_FALSE(WriteKeyValue(link, "3Mild", "99", "v", host_));
  EXPECT_EQ(host_.MessageTexts(),
            std::vector<std::string>{WriteFailure(link, "the file is read-only")});
  EXPECT_EQ(Read(), before);
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(BookFileFaultsTest, UnwritableFolderLeavesTheBookAndNoTemporaryFile) {
  const std::string before = MildBook(3);
  Write(before);
  // Only the folder stands in the way: the book itself belongs to the user and is writable.
  ASSERT_TRUE(Unprivileged::HandOver(path_));
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  {
    Unprivileged user;
    ASSERT_TRUE(user.ok());
    ExpectBothWritesFail("its lock file " + path_ + ".lock could not be opened: " +
                         std::strerror(EACCES));
  }
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Sudokubook.sbk"});
}

TEST_F(BookFileFaultsTest, DiskFullHalfWayLeavesTheBookAndNoTemporaryFile) {
  // About 8 kB, so that the new book is written in more than one piece.
  const std::string before = MildBook(100);
  Write(before);
  {
    FileSizeLimit limit(before.size() / 2);
    ASSERT_TRUE(limit.ok());
    ExpectBothWritesFail(std::strerror(EFBIG));
  }
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Sudokubook.sbk"});
  // With room again the same write goes through.
  host_.Clear();
  EXPECT_TRUE(WriteKeyValue(path_, "3Mild", "101", Stored(EasyPuzzle(3)), host_));
  EXPECT_EQ(Read(), before + "101=" + Stored(EasyPuzzle(3)) + "\n");
}

TEST_F(BookFileFaultsTest, AnotherUsersBookInAnOpenFolderIsNotReplaced) {
  // The book is root's and only readable to others; the folder is open to everyone, so the
  // rename alone would go through.
  const std::string before = MildBook(3);
  Write(before);
  fs::permissions(dir_, fs::perms::all);
  const auto owner = fs::status(path_).permissions();
  {
    Unprivileged user;
    ASSERT_TRUE(user.ok());
    if (!user.switched()) GTEST_SKIP() << "needs root to act as another user";
    ExpectBothWritesFail("the file is read-only");
  }
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(fs::status(path_).permissions(), owner);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Sudokubook.sbk"});
}

// What a file beside the book is, so that a change to it shows.
struct Entry {
  fs::file_type type = fs::file_type::none;
  std::string content;  // a file's bytes, a link's target
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;
  nlink_t links = 0;
  std::string acl;         // a file's access control list, as text
  std::string attributes;  // its "user." extended attributes, names and values
  bool operator==(const Entry&) const = default;
};

std::string AclText(const fs::path& file) {
  acl_t acl = ::acl_get_file(file.c_str(), ACL_TYPE_ACCESS);
  if (acl == nullptr) return "";
  char* text = ::acl_to_text(acl, nullptr);
  std::string result = text != nullptr ? text : "";
  ::acl_free(text);
  ::acl_free(acl);
  return result;
}

std::string UserAttributes(const fs::path& file) {
  char names[4096];
  const ssize_t length = ::llistxattr(file.c_str(), names, sizeof names);
  std::string result;
  for (ssize_t at = 0; at < length; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
    const std::string name = names + at;
    if (!name.starts_with("user.")) continue;
    char value[256] = {};
    const ssize_t got = ::lgetxattr(file.c_str(), name.c_str(), value, sizeof value);
    result += name + "=" + std::string(value, static_cast<size_t>(std::max<ssize_t>(got, 0))) + ";";
  }
  return result;
}

std::map<std::string, Entry> Snapshot(const fs::path& dir) {
  std::map<std::string, Entry> entries;
  for (const auto& item : fs::directory_iterator(dir)) {
    Entry entry;
    entry.type = item.symlink_status().type();
    struct stat info {};
    if (::lstat(item.path().c_str(), &info) == 0) {
      entry.owner = info.st_uid;
      entry.group = info.st_gid;
      entry.mode = info.st_mode;
      entry.links = info.st_nlink;
    }
    if (entry.type == fs::file_type::symlink) {
      entry.content = fs::read_symlink(item.path()).string();
    } else if (entry.type == fs::file_type::regular) {
      std::ostringstream bytes;
      bytes << std::ifstream(item.path(), std::ios::binary).rdbuf();
      entry.content = bytes.str();
      entry.acl = AclText(item.path());
      entry.attributes = UserAttributes(item.path());
    }
    entries[item.path().filename().string()] = entry;
  }
  return entries;
}

// Files that a crash, an older version, the user or someone else may leave at the book's
// names, books an editor saved, and books with more to them than their bytes. A write either
// goes through, taking away only what it knows to be its own leftovers and keeping the book's
// owner, group, mode, access control list, extended attributes and other names, or is refused
// with a reason that names the file in the way; it never hangs, and every other file beside
// the book stays exactly as it was.
TEST_F(BookFileFaultsTest, HostileFilesAtTheBooksNames) {
  const std::string ours = ".Sudokubook.sbk.zentha-write-0123456789abcdef";
  auto plain = [](const std::string& name) {
    return [name](const fs::path& dir) { std::ofstream(dir / name) << "the user's"; };
  };
  auto link_to_victim = [](const std::string& name) {
    return [name](const fs::path& dir) { fs::create_symlink(dir / "victim.txt", dir / name); };
  };
  auto book_as_link = [](const std::string& target) {
    return [target](const fs::path& dir) {
      fs::remove(dir / "Sudokubook.sbk");
      fs::create_symlink(target, dir / "Sudokubook.sbk");
    };
  };
  struct Case {
    const char* name;
    std::function<void(const fs::path& dir)> plant;
    std::string book;      // the book's bytes; "" for the plain book of three puzzles
    std::string reason;    // why the write is refused ("{dir}" the folder), "" when it works
    std::vector<std::string> removed = {};  // entries the write takes away
    // Whether a file is planted for another user than the writer's, or the write runs as
    // another user than the planter (the book's owner, or a member of its group); all need
    // root.
    enum class Users {
      kOne,
      kPlantedForAnother,
      kWrittenByAnother,
      kWrittenByGroupMember
    } users = Users::kOne;
    std::string told = "";    // what the user is told when the write goes through ("{dir}")
    std::string result = "";  // the book after the write, when not the old one and the puzzle
    std::vector<std::string> also_written = {};  // other names of the book
  };
  using Users = Case::Users;
  const std::string lock = "Sudokubook.sbk.lock";
  const std::vector<Case> cases = {
      {"a crashed writer's lock file", plain(lock), "", "", {lock}},
      {"a killed writer's temporary file", plain(ours), "", "", {ours}},
      {"user files named like temporary files",
       [&](const fs::path& dir) {
         for (const char* name : {"Sudokubook.sbk.backup.tmp", "Sudokubook.sbk.Q7x2Za.tmp",
                                  "Sudokubook.sbk.tmp", ".Sudokubook.sbk.zentha-write-0123"}) {
           plain(name)(dir);
         }
       },
       "", ""},
      {"a link at a temporary file's name", link_to_victim(ours), "", ""},
      {"a folder at a temporary file's name",
       [&](const fs::path& dir) { fs::create_directory(dir / ours); }, "", ""},
      {"another user's file at a temporary file's name",
       [&](const fs::path& dir) {
         plain(ours)(dir);
         ASSERT_TRUE(Unprivileged::HandOver((dir / ours).string()));
       },
       "", "", {}, Users::kPlantedForAnother},
      {"a link at the lock's name", link_to_victim(lock), "",
       "its lock file {dir}/Sudokubook.sbk.lock is a link"},
      {"a FIFO at the lock's name",
       [&](const fs::path& dir) { ASSERT_EQ(::mkfifo((dir / lock).c_str(), 0644), 0); }, "",
       "its lock file {dir}/Sudokubook.sbk.lock is not a regular file"},
      {"a folder at the lock's name",
       [&](const fs::path& dir) { fs::create_directory(dir / lock); }, "",
       "its lock file {dir}/Sudokubook.sbk.lock is a folder"},
      {"another user's private lock file",
       [&](const fs::path& dir) {
         plain(lock)(dir);
         fs::permissions(dir / lock, fs::perms::owner_read | fs::perms::owner_write);
       },
       "", "its lock file {dir}/Sudokubook.sbk.lock could not be opened: Permission denied", {},
       Users::kWrittenByAnother},
      {"a book linked to a missing file", book_as_link("missing.sbk"), "",
       "it is a link to missing.sbk, which does not exist"},
      {"a book linked to itself", book_as_link("Sudokubook.sbk"), "",
       "it is a link that leads back to itself"},
      {"a book with a byte-order mark", nullptr, "\xEF\xBB\xBF" + MildBook(3), ""},
      {"a header with blanks around its name", nullptr,
       "  [ 3Mild ]\t\n" + MildBook(3).substr(MildBook(3).find('\n') + 1), ""},
      {"an access control list and an extended attribute",
       [&](const fs::path& dir) {
         const fs::path book = dir / "Sudokubook.sbk";
         acl_t acl = ::acl_from_text("u::rw-,u:nobody:rw-,g::r--,g:daemon:r--,m::rw-,o::r--");
         ASSERT_EQ(::acl_set_file(book.c_str(), ACL_TYPE_ACCESS, acl), 0) << std::strerror(errno);
         ::acl_free(acl);
         ASSERT_EQ(::setxattr(book.c_str(), "user.club", "chess", 5, 0), 0) << std::strerror(errno);
       },
       "", ""},
      {"a book with a second name",
       [&](const fs::path& dir) {
         fs::create_hard_link(dir / "Sudokubook.sbk", dir / "Club.sbk");
       },
       "", "", {}, Users::kOne, "", "", {"Club.sbk"}},
      {"a group member writing the owner's book",
       [&](const fs::path& dir) {
         // The owner is a user of its own; the writer is in the book's group.
         const fs::path book = dir / "Sudokubook.sbk";
         ASSERT_EQ(::chown(book.c_str(), 4242, Unprivileged::kGid), 0);
         fs::permissions(book, fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::group_read | fs::perms::group_write);
       },
       "", "", {}, Users::kWrittenByGroupMember},
      {"the copy a crashed write in place left",
       [&](const fs::path& dir) {
         std::ofstream(InPlaceCopyPath((dir / "Sudokubook.sbk").string())) << MildBook(3);
       },
       MildBook(3).substr(0, 40), "", {"{copy}"}, Users::kOne,
       "{dir}/Sudokubook.sbk was restored from {dir}/{copy}, the copy of it "
       "that an interrupted write had left.",
       MildBook(3) + "4=" + Stored(EasyPuzzle(3)) + "\n"},
      {"a FIFO at the copy's name",
       [&](const fs::path& dir) {
         const std::string copy = InPlaceCopyPath((dir / "Sudokubook.sbk").string());
         ASSERT_EQ(::mkfifo(copy.c_str(), 0644), 0);
       },
       "", ""},
  };
  // "{dir}" is the folder, "{copy}" the name of the book's copy for a write in place (named
  // after the book's inode, as it was planted).
  std::string copy;
  auto in_dir = [&](std::string text) {
    for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}")) {
      text.replace(at, 5, dir_.string());
    }
    for (auto at = text.find("{copy}"); at != std::string::npos; at = text.find("{copy}")) {
      text.replace(at, 6, copy);
    }
    return text;
  };
  const std::string added = "4=" + Stored(EasyPuzzle(3)) + "\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.users != Users::kOne && ::geteuid() != 0) continue;  // only root can be two users
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    fs::permissions(dir_, fs::perms::all);  // open to the other user of a case
    std::ofstream(dir_ / "victim.txt") << "precious";
    const std::string before = c.book.empty() ? MildBook(3) : c.book;
    Write(before);
    if (c.plant) c.plant(dir_);
    if (c.users == Users::kWrittenByAnother) {
      ASSERT_TRUE(Unprivileged::HandOver(path_));
    }
    const std::map<std::string, Entry> planted = Snapshot(dir_);
    copy = fs::path(InPlaceCopyPath(path_)).filename().string();

    host_.Clear();
    bool written = false;
    if (c.users == Users::kWrittenByAnother || c.users == Users::kWrittenByGroupMember) {
      Unprivileged user;
      ASSERT_TRUE(user.switched());
      written = WriteKeyValue(path_, "3Mild", "4", Stored(EasyPuzzle(3)), host_);
    } else {
      written = WriteKeyValue(path_, "3Mild", "4", Stored(EasyPuzzle(3)), host_);
    }
    const std::string reason = in_dir(c.reason);
    EXPECT_EQ(written, reason.empty());
    if (!reason.empty()) {
      ExpectOnlyWriteFailures(reason);
    } else if (c.told.empty()) {
      EXPECT_EQ(host_.messages.size(), 0u);
    } else {
      EXPECT_EQ(host_.MessageTexts(), std::vector<std::string>{in_dir(c.told)});
    }

    std::map<std::string, Entry> expected = planted;
    for (const std::string& name : c.removed) expected.erase(in_dir(name));
    if (written) {
      // Only the bytes change, and only the change time may differ.
      expected["Sudokubook.sbk"].content = c.result.empty() ? before + added : c.result;
      for (const std::string& name : c.also_written) {
        expected[name].content = expected["Sudokubook.sbk"].content;
      }
    }
    EXPECT_EQ(Snapshot(dir_), expected);
    if (!c.also_written.empty()) {
      EXPECT_TRUE(fs::equivalent(path_, dir_ / c.also_written.front()));
    }
  }
}

// An editor that saves the book in place while a puzzle is filed: the writer finds the book
// changed when it comes to replace it, and decides its change again on what the editor left,
// however the editor's write and the writer's meet; an editor that never stops makes the
// writer give up rather than write over it.
TEST_F(BookFileFaultsTest, ABookAnEditorChangesMeanwhileIsReadAgain) {
  const std::string edited = MildBook(40);  // the editor's book: more puzzles than the old one
  // How the editor writes into the book, while the writer decides its change.
  enum class Editor { kAtOnce, kInTwoGoes, kForever };
  struct Case {
    const char* name;
    Editor editor;
    std::string result;  // "" when the change is refused
    int decisions;       // at least
  };
  const std::string line = "99=" + Stored(EasyPuzzle(3)) + "\n";
  const Case cases[] = {
      {"saved at once", Editor::kAtOnce, edited + line, 2},
      {"saved in two goes, the first cut in a line", Editor::kInTwoGoes, edited + line, 2},
      {"saving again and again", Editor::kForever, "", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(MildBook(3));
    std::thread rest;
    int decisions = 0;
    MessageText reason;
    {
      ProfileChange change = OpenForChange(path_);
      reason = CommitChange(change, [&](const ProfileView&) {
        if (decisions++ == 0 || c.editor == Editor::kForever) {
          // In place, as editors save: the same file, cut to nothing and written again.
          const int fd = ::open(path_.c_str(), O_WRONLY | O_TRUNC);
          const std::string text =
              c.editor == Editor::kForever ? MildBook(decisions + 3) : edited;
          // The first go ends in the middle of a line.
          const size_t first = c.editor == Editor::kInTwoGoes ? text.size() / 2 + 7 : text.size();
          if (first < text.size()) {
            EXPECT_NE(text[first - 1], '\n');
          }
          EXPECT_EQ(::write(fd, text.data(), first), static_cast<ssize_t>(first));
          rest = std::thread([fd, text, first] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_EQ(::write(fd, text.data() + first, text.size() - first),
                      static_cast<ssize_t>(text.size() - first));
            ::close(fd);
          });
          if (c.editor != Editor::kInTwoGoes) rest.join();
        }
        return std::optional<KeyValue>(KeyValue{"3Mild", "99", Stored(EasyPuzzle(3))});
      });
    }
    if (rest.joinable()) rest.join();
    EXPECT_GE(decisions, c.decisions);
    if (c.result.empty()) {
      EXPECT_EQ(reason.pattern, "another program kept changing it while it was being written");
      EXPECT_EQ(Read(), MildBook(decisions + 3));
    } else {
      EXPECT_TRUE(reason.empty()) << reason.pattern;
      EXPECT_EQ(Read(), c.result);
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Sudokubook.sbk"});
  }
}

// ---- Damaged books ----

enum class Fetched { kPuzzle, kDamaged, kNone };

struct DamagedBook {
  const char* name;
  std::string text;
  int grid_size;        // of the board
  int level;            // fetched
  int keys;             // the count of key lines in the fetched level's section
  Fetched fetched;      // what FetchPuzzle hands out
  std::string key;      // named in the damaged message
  std::string new_end;  // line end the added puzzle gets
};

std::string Junk(size_t size, unsigned seed) {
  std::mt19937 bytes(seed);
  std::string junk;
  for (size_t i = 0; i < size; ++i) junk.push_back(static_cast<char>(bytes() & 0xFF));
  junk[size / 2] = '\0';
  return junk;
}

std::vector<DamagedBook> DamagedBooks() {
  const std::string good = Stored(EasyPuzzle(3, 1)), other = Stored(EasyPuzzle(3, 2));
  const std::string good16 = Stored(EasyPuzzle(4, 1));
  std::string letters16;  // valid 16x16 letters, far more than a puzzle holds
  for (int i = 0; i < 5000; ++i) letters16 += "xHIJKLMNOPQRSTUVW"[i % 17];
  std::string with_nul = good;
  with_nul[40] = '\0';
  return {
      {"LF", "[3Easy]\n1=" + good + "\n[3Mild]\n1=" + other + "\n", 3, 0, 1, Fetched::kPuzzle, "",
       "\n"},
      {"CR LF", "[3Easy]\r\n1=" + good + "\r\n[3Mild]\r\n1=" + other + "\r\n", 3, 0, 1,
       Fetched::kPuzzle, "", "\r\n"},
      {"cut in a line", "[3Mild]\n1=" + other + "\n[3Easy]\n1=" + good.substr(0, 40), 3, 0, 1,
       Fetched::kDamaged, "1", "\n"},
      {"cut in a header", "[3Easy]\n1=" + good + "\n[3Mild]\n1=" + other + "\n[3Ha", 3, 4, 0,
       Fetched::kNone, "", "\n"},
      {"cut between CR and LF", "[3Mild]\r\n1=" + other + "\r\n[3Easy]\r\n1=" + good + "\r", 3, 0,
       1, Fetched::kPuzzle, "", "\r\n"},
      {"cut after the first CR", "[3Easy]\r", 3, 0, 0, Fetched::kNone, "", "\r\n"},
      {"keys without values", "[3Easy]\n5=\n6\n[3Mild]\n1=" + other + "\n", 3, 0, 1,
       Fetched::kDamaged, "5", "\n"},
      {"value blank", "[3Mild]\n1=" + other + "\n[3Easy]\n7=  \n", 3, 0, 1, Fetched::kDamaged, "7",
       "\n"},
      {"line too short", "[3Easy]\n1=" + good.substr(1) + "\n", 3, 0, 1, Fetched::kDamaged, "1",
       "\n"},
      {"16x16 line in a 9x9 section", "[3Easy]\n1=" + good16 + "\n", 3, 0, 1, Fetched::kDamaged,
       "1", "\n"},
      {"9x9 line in a 16x16 section", "[4Easy]\n1=" + good + "\n", 4, 0, 1, Fetched::kDamaged, "1",
       "\n"},
      {"5000 valid letters, 16x16", "[4Easy]\n1=" + letters16 + "\n[4Mild]\n1=" + good16 + "\n", 4,
       0, 1, Fetched::kDamaged, "1", "\n"},
      {"5000 valid letters, 9x9", "[3Easy]\n1=" + letters16 + "\n", 3, 0, 1, Fetched::kDamaged, "1",
       "\n"},
      {"NUL in a value", "[3Easy]\n1=" + with_nul + "\n", 3, 0, 1, Fetched::kDamaged, "1", "\n"},
      {"binary junk", Junk(4000, 1), 3, 0, 0, Fetched::kNone, "", "\n"},
      {"junk before a good section", Junk(3000, 2) + "\n[3Easy]\n1=" + good + "\n", 3, 0, 1,
       Fetched::kPuzzle, "", "\n"},
  };
}

class DamagedBookTest : public BookFileFaultsTest {
 protected:
  // Fetches from the book, then files a new Easy puzzle in it: every other line must stay.
  void Check(const DamagedBook& c) {
    Write(c.text);
    host_.Clear();
    Board board(c.grid_size);
    book_.set_auto_create(false);
    const std::string section = BookSection(c.grid_size, c.level);

    EXPECT_EQ(NumKeys(path_, section, host_), c.keys);
    host_.Clear();
    const std::string puzzle = book_.FetchPuzzle(c.level, board, host_, random_);
    switch (c.fetched) {
      case Fetched::kPuzzle:
        EXPECT_EQ(puzzle.size(), c.grid_size == 3 ? 81u : 256u);
        EXPECT_EQ(puzzle.find_first_not_of("0123456789ABCDEFG"), std::string::npos);
        EXPECT_TRUE(host_.messages.empty());
        break;
      case Fetched::kDamaged:
        EXPECT_EQ(puzzle, "");
        EXPECT_EQ(host_.MessageTexts(),
                  std::vector<std::string>{"The puzzle \"" + c.key + "\" of section [" + section +
                                           "] in " + path_ + " is damaged; it was not used."});
        break;
      case Fetched::kNone:
        EXPECT_EQ(puzzle, "");
        ASSERT_FALSE(host_.messages.empty());
        EXPECT_EQ(host_.messages.back().text, "There are no puzzles for this level");
        break;
    }
    EXPECT_EQ(Read(), c.text);  // fetching never writes

    // A new Easy puzzle is filed beside everything that was there.
    std::string added = EasyPuzzle(c.grid_size, 3);
    const std::string stored = Stored(added);
    const std::string easy = BookSection(c.grid_size, 0);
    EXPECT_FALSE(book_.IsInBook(stored, 0, c.grid_size, host_));
    const int easy_keys = SectionExists(path_, easy, host_) ? NumKeys(path_, easy, host_) : 0;
    host_.Clear();
    const AddResult result = book_.AddToBook(added, true, board, host_, random_);
    ASSERT_EQ(result.outcome, AddResult::Outcome::kSaved);
    ASSERT_EQ(result.level, 0);
    // At most the word that the section was not there yet.
    for (const auto& message : host_.messages) EXPECT_EQ(message.title, "Section Not Found.");
    host_.Clear();
    EXPECT_TRUE(book_.IsInBook(stored, 0, c.grid_size, host_));
    EXPECT_EQ(NumKeys(path_, easy, host_), easy_keys + 1);
    EXPECT_EQ(GetKeyValue(path_, easy, std::to_string(result.key), host_), stored);
    EXPECT_TRUE(host_.messages.empty());

    std::vector<std::string> lines = RawLines(Read());
    const std::vector<std::string> old_lines = RawLines(c.text);
    const auto new_line = std::find(lines.begin(), lines.end(),
                                    std::to_string(result.key) + "=" + stored + c.new_end);
    ASSERT_NE(new_line, lines.end());
    lines.erase(new_line);
    ASSERT_GE(lines.size(), old_lines.size());
    for (size_t i = 0; i < old_lines.size(); ++i) {
      if (i + 1 == old_lines.size() && old_lines[i].back() != '\n' && lines[i] != old_lines[i]) {
        // A line after the last one gives it the line end it was missing, or its LF after a
        // lone CR.
        EXPECT_TRUE(lines[i].starts_with(old_lines[i]));
        EXPECT_TRUE(lines[i].ends_with("\n"));
        EXPECT_LE(lines[i].size(), old_lines[i].size() + 2);
      } else {
        EXPECT_EQ(lines[i], old_lines[i]) << "line " << i + 1;
      }
    }
    // Only a new section header may come on top.
    EXPECT_LE(lines.size(), old_lines.size() + 1);
    if (lines.size() > old_lines.size()) {
      EXPECT_EQ(lines.back(), "[" + easy + "]" + c.new_end);
    }
  }
};

TEST_F(DamagedBookTest, ToldAndEveryOtherLineKept) {
  for (const DamagedBook& c : DamagedBooks()) {
    SCOPED_TRACE(c.name);
    Check(c);
  }
}

}  // namespace
}  // namespace zentha
