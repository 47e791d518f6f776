// SPDX-License-Identifier: GPL-3.0-or-later
// The profile file: line-by-line counting, value reads and writes that keep every other byte.
#include "book/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_size_limit.h"
#include "recording_host.h"
#include "test_folder.h"

namespace zentha {
namespace {

namespace fs = std::filesystem;
using testing::FileSizeLimit;
using testing::RecordingHost;

// Each test gets its own new folder, and path_ names a book in it that does not exist until Write
// or WriteKeyValue makes it, so a test that calls neither first is working on a missing file. The
// functions under test report through host_, whose messages pile up over the whole test unless
// Clear is called.
class ProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshTestFolder("profile_");
    path_ = (dir_ / "book.sbk").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode keeps "\n" and "\r\n" exactly as the test spells them. The temporary stream is
  // closed at the end of the statement, so the bytes are on file before the next call reads them.
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string Read() const {
    std::ostringstream s;
    s << std::ifstream(path_, std::ios::binary).rdbuf();
    return s.str();
  }

  fs::path dir_;
  std::string path_;
  RecordingHost host_;
};

// Shared by the NumKeys and GetKey boxes and compared letter for letter, so its spelling is part
// of what the tests expect.
const std::string kSectionMissingTail =
    "\r\nVerify spelling and capitilization is correct.  Case-sensative.";

TEST_F(ProfileFileTest, NumKeysCountsKeyLinesUpToTheNextSection) {
  Write(
      "[A]\n"
      "1=x\n"
      "\n"
      "no equals sign\n"
      "; comment = counted\n"
      "2=y\r\n"
      "[B]\n"
      "1=z\n"
      "[Last]\n");
  // The three are "1=x", "; comment = counted" and "2=y": a semicolon does not hide a line that
  // has an equals sign, while the empty line and the one without "=" are passed over.
  EXPECT_EQ(NumKeys(path_, "A", host_), 3);
  EXPECT_EQ(NumKeys(path_, "B", host_), 1);
  EXPECT_EQ(NumKeys(path_, "Last", host_), 0);  // header on the last line
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(GetKey(path_, "A", 0, host_), "1");
  // Key positions start at 0 and follow the same count as NumKeys. The name is all that stands
  // before "=", including the blank at its end.
  EXPECT_EQ(GetKey(path_, "A", 1, host_), "; comment ");
  EXPECT_EQ(GetKey(path_, "A", 2, host_), "2");
  EXPECT_EQ(GetKey(path_, "B", 0, host_), "1");
}

TEST_F(ProfileFileTest, HeadersMatchCaseExactlyAndIgnoreBlanks) {
  Write("[3easy]\n1=a\n");
  EXPECT_FALSE(SectionExists(path_, "3Easy", host_));
  EXPECT_EQ(NumKeys(path_, "3Easy", host_), 0);
  EXPECT_EQ(GetKey(path_, "3Easy", 0, host_), "");
  // Three calls but two boxes: SectionExists answers false without a message when only the section
  // is missing.
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(host_.messages[0].text, "Section, 3Easy, Not Found. ~(NumKeys)" + kSectionMissingTail);
  EXPECT_EQ(host_.messages[1].text, "Section, 3Easy, Not Found. ~(GetKey)" + kSectionMissingTail);
  EXPECT_EQ(host_.messages[0].title, "Section Not Found.");
  EXPECT_EQ(host_.messages[0].icon, MessageIcon::kInformation);

  // An editor may leave blanks around a header, and a byte-order mark before the first: the
  // sections are still found, and each ends at the next header however it is written.
  host_.Clear();
  Write("\xEF\xBB\xBF[3Mild]\n1=m\n [ 3Easy ]\t\n1=b\n[3Hard] \n1=c\n");
  for (const char* section : {"3Mild", "3Easy", "3Hard"}) {
    SCOPED_TRACE(section);
    EXPECT_TRUE(SectionExists(path_, section, host_));
    // Also proves where a section ends: if the indented 3Easy header were not recognised, 3Mild
    // would run on and count 2.
    EXPECT_EQ(NumKeys(path_, section, host_), 1);
    EXPECT_EQ(GetKey(path_, section, 0, host_), "1");
  }
  EXPECT_EQ(GetKeyValue(path_, "3Easy", "1", host_), "b");
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(ProfileFileTest, MissingFileGivesOneBoxAndNeutralResults) {
  EXPECT_EQ(NumKeys(path_, "A", host_), 0);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, path_ + " not found.");
  EXPECT_EQ(host_.messages[0].title, "File Not Found");
  EXPECT_EQ(host_.messages[0].icon, MessageIcon::kCritical);
  EXPECT_EQ(GetKey(path_, "A", 0, host_), "");
  EXPECT_EQ(GetKeyValue(path_, "A", "1", host_), "");
  EXPECT_FALSE(SectionExists(path_, "A", host_));
  // With no file at all, each of the four calls adds its own box, SectionExists included.
  EXPECT_EQ(host_.messages.size(), 4u);
  // An empty file is there, and holds no section.
  Write("");
  host_.Clear();
  EXPECT_FALSE(SectionExists(path_, "A", host_));
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(ProfileFileTest, ValuesUpTo256Characters) {
  const std::string v256(256, 'H'), v300(300, 'I');
  Write("[S]\n1=" + v256 + "\n 2 = " + v300 + "\r\n3=\n");
  EXPECT_EQ(GetKeyValue(path_, "S", "1", host_), v256);
  // Blanks around the key and before the value are dropped first, then the value is cut to its
  // first 256 characters.
  EXPECT_EQ(GetKeyValue(path_, "S", "2", host_), v300.substr(0, 256));
  EXPECT_EQ(GetKeyValue(path_, "S", "3", host_), "");
  // An empty value, a missing key and a missing section all read as "" with no box, so the result
  // alone cannot tell them apart.
  EXPECT_EQ(GetKeyValue(path_, "S", "4", host_), "");
  EXPECT_EQ(GetKeyValue(path_, "T", "1", host_), "");
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(ProfileFileTest, WritesCreateFileSectionAndKey) {
  ASSERT_TRUE(WriteKeyValue(path_, "3Easy", "1", "abc", host_));
  ASSERT_TRUE(WriteKeyValue(path_, "3Easy", "2", "def", host_));
  ASSERT_TRUE(WriteKeyValue(path_, "4Easy", "1", "ghi", host_));
  EXPECT_EQ(Read(), "[3Easy]\n1=abc\n2=def\n[4Easy]\n1=ghi\n");
  EXPECT_EQ(NumKeys(path_, "3Easy", host_), 2);
  EXPECT_EQ(GetKeyValue(path_, "4Easy", "1", host_), "ghi");
  EXPECT_TRUE(host_.messages.empty());
  // No side file may remain after a successful write.
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

TEST_F(ProfileFileTest, WriteKeepsEveryOtherLineByteForByte) {
  Write(
      "; my notes\r\n"
      "[3Easy]\r\n"
      "1=old\r\n"
      "2 = two \r\n"
      "\r\n"
      "[other]\r\n"
      "odd line without equals\r\n"
      "k=v");  // no line end at the end
  ASSERT_TRUE(WriteKeyValue(path_, "3Easy", "1", "new", host_));
  // The new key goes right after the section's last key line, ahead of the empty line that
  // separates it from [other], and takes the file's "\r\n".
  ASSERT_TRUE(WriteKeyValue(path_, "3Easy", "3", "three", host_));
  // "k=v" has no line end, so one must be added first, or the two keys would run together on one
  // line.
  ASSERT_TRUE(WriteKeyValue(path_, "other", "k2", "w", host_));
  EXPECT_EQ(Read(),
            "; my notes\r\n"
            "[3Easy]\r\n"
            "1=new\r\n"
            "2 = two \r\n"
            "3=three\r\n"
            "\r\n"
            "[other]\r\n"
            "odd line without equals\r\n"
            "k=v\r\n"
            "k2=w\r\n");
  // Reading trims the value, although the blanks stay in the file.
  EXPECT_EQ(GetKeyValue(path_, "3Easy", "2", host_), "two");
}

TEST_F(ProfileFileTest, FailedWriteLeavesTheOldFileAndIsReported) {
  const std::string before = "[3Easy]\n1=abc\n";
  Write(before);
  {
    // The disk is full: the new file cannot be written beside the old one.
    FileSizeLimit limit(4);
    // Without a working limit the write would succeed and the checks below would say nothing about
    // a full disk.
    ASSERT_TRUE(limit.ok());
    EXPECT_FALSE(WriteKeyValue(path_, "3Easy", "2", "def", host_));
  }
  EXPECT_EQ(Read(), before);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].icon, MessageIcon::kCritical);
  EXPECT_NE(host_.messages[0].text.find(path_ + " could not be written"), std::string::npos);

  // A folder that does not exist; and a value that would break the file's lines.
  host_.Clear();
  EXPECT_FALSE(WriteKeyValue((dir_ / "none" / "b.sbk").string(), "S", "1", "v", host_));
  // The line break would let the rest of the value stand as a section header of its own, so the
  // write is refused and the file stays unchanged.
  EXPECT_FALSE(WriteKeyValue(path_, "3Easy", "2", "x\n[evil]", host_));
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(host_.messages.size(), 2u);
}

// These two judge the line exactly as given: "[x] " is no section line here, although the section
// lookups accept a header with blanks around it.
TEST(ProfileLineTest, KeyAndSectionLines) {
  EXPECT_TRUE(IsKeyLine("a=b"));
  EXPECT_TRUE(IsKeyLine("="));
  EXPECT_FALSE(IsKeyLine("ab"));
  EXPECT_TRUE(IsSectionLine("[x]"));
  EXPECT_TRUE(IsSectionLine("[]"));
  EXPECT_FALSE(IsSectionLine("[x] "));
  EXPECT_FALSE(IsSectionLine(""));
  EXPECT_FALSE(IsSectionLine(" [x]"));
}

}  // namespace
}  // namespace zentha
