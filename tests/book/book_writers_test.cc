// SPDX-License-Identifier: GPL-3.0-or-later
// Many writers of one book at once, and writers killed in the middle: run as users run them,
// with real zsudoku processes (and threads of one program). Nothing reported saved may be
// missing, nothing that was there may be lost, and no key may be handed out twice.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "book/generator.h"
#include "book/profile_view.h"
#include "book/puzzle_book.h"
#include "recording_host.h"
#include "test_folder.h"

extern char** environ;

namespace zentha {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ReadFile(const fs::path& path) {
  std::ostringstream s;
  s << std::ifstream(path, std::ios::binary).rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A book as the tests see it: section -> key -> value, every key line of every section.
struct Contents {
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections;
  std::vector<std::string> problems;  // lines that are neither header nor stored puzzle

  size_t Count() const {
    size_t count = 0;
    for (const auto& [name, keys] : sections) count += keys.size();
    return count;
  }
  // How often a stored puzzle is in a section, and under which key (the last one found).
  int Occurrences(const std::string& section, const std::string& value, std::string* key) const {
    int count = 0;
    const auto found = sections.find(section);
    if (found == sections.end()) return 0;
    for (const auto& [name, stored] : found->second) {
      if (stored != value) continue;
      ++count;
      if (key != nullptr) *key = name;
    }
    return count;
  }
};

Contents Parse(const std::string& text) {
  Contents book;
  std::string section;
  for (const std::string& line : Lines(text)) {
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      book.sections[section];
      continue;
    }
    const auto equals = line.find('=');
    const int grid_size = section.starts_with('4') ? 4 : 3;
    if (section.empty() || equals == std::string::npos ||
        !IsStoredPuzzle(line.substr(equals + 1), grid_size)) {
      book.problems.push_back(line);
      continue;
    }
    book.sections[section].emplace_back(line.substr(0, equals), line.substr(equals + 1));
  }
  return book;
}

// Every key of a section is there once; every key line that was there before still is.
void ExpectKeptAndKeysUnique(const Contents& before, const Contents& after) {
  EXPECT_TRUE(after.problems.empty()) << after.problems.front();
  for (const auto& [section, keys] : after.sections) {
    std::set<std::string> seen;
    for (const auto& entry : keys) {
      EXPECT_TRUE(seen.insert(entry.first).second) << section << " key " << entry.first;
    }
  }
  for (const auto& [section, keys] : before.sections) {
    const auto found = after.sections.find(section);
    ASSERT_NE(found, after.sections.end()) << section;
    for (const auto& entry : keys) {
      EXPECT_NE(std::find(found->second.begin(), found->second.end(), entry), found->second.end())
          << section << " lost key " << entry.first;
    }
  }
}

// A zsudoku process with standard input from /dev/null and its output in files.
class Tool {
 public:
  Tool(const fs::path& dir, const std::string& name, const std::vector<std::string>& args)
      : out_(dir / (name + ".out")), err_(dir / (name + ".err")) {
    std::vector<std::string> argv_text = {ZSUDOKU};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argv_text) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, ZSUDOKU, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Tool() {
    if (pid_ > 0) Wait();
  }
  // The exit status; -1 when the process did not exit by itself.
  int Wait() {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    Wait();
  }
  bool started() const { return pid_ > 0; }
  std::vector<Json> JsonLines() const {
    std::vector<Json> lines;
    for (const std::string& line : Lines(ReadFile(out_))) lines.push_back(Json::parse(line));
    return lines;
  }
  std::string Err() const { return ReadFile(err_); }

 private:
  fs::path out_;
  fs::path err_;
  pid_t pid_ = -1;
};

// The starter book's 9x9 sections, cut to `keep` puzzles each, and no 16x16 sections: a fetch
// of a 16x16 level has to create a puzzle, and so has a filling.
std::string StarterBook9(int keep) {
  std::string text;
  bool keep_section = false;
  int keys = 0;
  for (const std::string& line : Lines(ReadFile(ZENTHA_STARTER_BOOK))) {
    const std::string bare = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    if (bare.starts_with('[')) {
      keep_section = bare.starts_with("[3");
      keys = 0;
      if (keep_section) text += bare + "\n";
    } else if (keep_section && bare.find('=') != std::string::npos && ++keys <= keep) {
      text += bare + "\n";
    }
  }
  return text;
}

// Distinct 9x9 puzzles with one solution each, from the test data.
std::vector<std::string> TestPuzzles(size_t count) {
  std::vector<std::string> puzzles;
  for (const char* file :
       {"sudoku9-simple.txt", "sudoku9-intermediate.txt", "sudoku9-expert.txt"}) {
    for (const std::string& line : Lines(ReadFile(fs::path(ZENTHA_TEST_DATA) / file))) {
      if (line.size() == 81 && puzzles.size() < count) puzzles.push_back(line);
    }
  }
  return puzzles;
}

std::string StoredForm(std::string puzzle) {
  for (char& ch : puzzle) ch = ch == '.' ? '0' : ch;
  return EncodeBookPuzzle(puzzle);
}

class BookWritersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshTestFolder("writers_");
    book_ = (dir_ / "Sudokubook.sbk").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string WritePuzzles(const std::string& name, const std::vector<std::string>& puzzles) {
    const std::string path = (dir_ / name).string();
    std::ofstream out(path);
    for (const std::string& puzzle : puzzles) out << puzzle << "\n";
    return path;
  }
  // One program per share of `each` puzzles, adding them through the book name book_for(i)
  // with seed i.
  std::vector<std::unique_ptr<Tool>> StartAdders(
      const std::vector<std::string>& puzzles, size_t count, size_t each,
      const std::function<std::string(size_t)>& book_for) {
    std::vector<std::unique_ptr<Tool>> adders;
    for (size_t i = 0; i < count; ++i) {
      const std::vector<std::string> mine(puzzles.begin() + i * each,
                                          puzzles.begin() + (i + 1) * each);
      const std::string file = WritePuzzles("add" + std::to_string(i) + ".txt", mine);
      adders.push_back(
          std::make_unique<Tool>(dir_, "add" + std::to_string(i),
                                 std::vector<std::string>{"book", "add", "--book", book_for(i),
                                                          "--seed", std::to_string(i), file}));
    }
    return adders;
  }
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("Sudokubook.sbk.") || name.starts_with(".Sudokubook.sbk.") ||
          name.starts_with(".zentha-copy-")) {
        names.push_back(name);
      }
    }
    return names;
  }

  fs::path dir_;
  std::string book_;
};

TEST_F(BookWritersTest, ManyProgramsAtOnceLoseNothing) {
  std::ofstream(book_, std::ios::binary) << StarterBook9(13);
  const Contents before = Parse(ReadFile(book_));
  ASSERT_EQ(before.Count(), 7u * 13u);

  constexpr size_t kAdders = 4, kEach = 25;
  const std::vector<std::string> puzzles = TestPuzzles(kAdders * kEach);
  ASSERT_EQ(puzzles.size(), kAdders * kEach);
  const std::vector<std::unique_ptr<Tool>> adders =
      StartAdders(puzzles, kAdders, kEach, [&](size_t) { return book_; });
  Tool fill(dir_, "fill", {"book", "fill", "--book", book_, "--seed", "9"});
  // Two programs fetching 16x16 puzzles of every level, which the book has none of yet.
  std::vector<std::unique_ptr<Tool>> fetches;
  for (int level = 0; level < kLevelCount; ++level) {
    for (int copy = 0; copy < 2; ++copy) {
      fetches.push_back(std::make_unique<Tool>(
          dir_, "fetch" + std::to_string(level) + "_" + std::to_string(copy),
          std::vector<std::string>{"book", "fetch", "--book", book_, "--size", "16", "--level",
                                   std::to_string(level), "--seed",
                                   std::to_string(level * 2 + copy)}));
    }
  }

  for (auto& adder : adders) EXPECT_EQ(adder->Wait(), 0) << adder->Err();
  EXPECT_EQ(fill.Wait(), 0) << fill.Err();
  for (auto& fetch : fetches) EXPECT_EQ(fetch->Wait(), 0) << fetch->Err();
  const Contents after = Parse(ReadFile(book_));
  ExpectKeptAndKeysUnique(before, after);

  // Every puzzle reported saved is in its level's section once, under the key reported.
  size_t saved = 0;
  for (const auto& adder : adders) {
    for (const Json& line : adder->JsonLines()) {
      SCOPED_TRACE(line.dump());
      ASSERT_EQ(line["result"], "saved");
      const std::string section = BookSection(3, line["level"].get<int>());
      std::string key;
      EXPECT_EQ(after.Occurrences(section, StoredForm(line["puzzle"]), &key), 1);
      EXPECT_EQ(key, std::to_string(line["key"].get<int>()));
      ++saved;
    }
  }
  EXPECT_EQ(saved, kAdders * kEach);
  // The filling's progress names where each of its puzzles went:
  // "fill 3Easy 1/2: saved in 3Easy as key 14 (12 ms)".
  size_t filled = 0;
  for (const std::string& line : Lines(fill.Err())) {
    std::istringstream words(line.substr(std::min(line.find(": saved in "), line.size())));
    std::string colon, saved_word, in, section, as, key_word, key;
    if (!(words >> colon >> saved_word >> in >> section >> as >> key_word >> key)) continue;
    const auto& keys = after.sections.at(section);
    EXPECT_NE(std::find_if(keys.begin(), keys.end(),
                           [&](const auto& entry) { return entry.first == key; }),
              keys.end())
        << line;
    ++filled;
  }
  EXPECT_GT(filled, 0u);
  size_t created = 0;
  for (const auto& fetch : fetches) {
    for (const Json& line : fetch->JsonLines()) created += line["key"] == 0 ? 1 : 0;
  }
  EXPECT_GE(created, static_cast<size_t>(kLevelCount));
  // Nothing else wrote the book: every puzzle is accounted for.
  EXPECT_EQ(after.Count(), before.Count() + saved + filled + created);
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(BookWritersTest, ThreadsOfOneProgramLoseNothing) {
  constexpr size_t kThreads = 2, kEach = 15;
  const std::vector<std::string> puzzles = TestPuzzles(kThreads * kEach);
  std::vector<std::vector<AddResult>> results(kThreads);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      PuzzleBook book;
      book.set_book_path(book_);
      Board board(3);
      SilentHost host;
      RandomSource random(t);
      for (size_t i = t * kEach; i < (t + 1) * kEach; ++i) {
        std::string puzzle = puzzles[i];
        for (char& ch : puzzle) ch = ch == '.' ? '0' : ch;
        results[t].push_back(book.AddToBook(puzzle, true, board, host, random));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  const Contents after = Parse(ReadFile(book_));
  ExpectKeptAndKeysUnique(Contents(), after);
  EXPECT_EQ(after.Count(), kThreads * kEach);
  for (size_t t = 0; t < kThreads; ++t) {
    for (size_t i = 0; i < kEach; ++i) {
      const AddResult& added = results[t][i];
      ASSERT_EQ(added.outcome, AddResult::Outcome::kSaved);
      std::string key;
      EXPECT_EQ(
          after.Occurrences(BookSection(3, added.level), StoredForm(puzzles[t * kEach + i]), &key),
          1);
      EXPECT_EQ(key, std::to_string(added.key));
    }
  }
}

TEST_F(BookWritersTest, KilledWritersNeverDamageTheBook) {
  // Writers killed at random moments (seeded, so a failure can be repeated): a filling, which
  // spends its time creating, and an add of many puzzles, which spends it writing.
  const std::string puzzles = WritePuzzles("many.txt", TestPuzzles(300));
  std::mt19937 random(20261215);
  std::ofstream(book_, std::ios::binary) << StarterBook9(1000);
  Contents before = Parse(ReadFile(book_));
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const std::vector<std::string> args =
        trial % 2 == 0
            ? std::vector<std::string>{"book", "add",    "--book",
                                       book_,  "--seed", std::to_string(trial),
                                       puzzles}
            : std::vector<std::string>{"book",   "fill", "--book", book_,
                                       "--size", "16",   "--seed", std::to_string(trial)};
    Tool writer(dir_, "writer", args);
    ASSERT_TRUE(writer.started());
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 400));
    writer.Kill();
    const Contents after = Parse(ReadFile(book_));
    ExpectKeptAndKeysUnique(before, after);
    before = after;
  }
  // A temporary file a killed writer left behind stands in no one's way, and goes.
  std::ofstream(dir_ / ".Sudokubook.sbk.zentha-write-0123456789abcdef") << "half a book";
  const std::string one = WritePuzzles(
      "one.txt",
      {"..9......1......4..679.15..7....5.6..51.......23...........2.733.2.174.....39...5"});
  Tool adder(dir_, "adder", {"book", "add", "--book", book_, one});
  EXPECT_EQ(adder.Wait(), 0) << adder.Err();
  EXPECT_EQ(Parse(ReadFile(book_)).Count(), before.Count() + 1);
  EXPECT_TRUE(Leftovers().empty());
}

// A book with a second name (a hard link) is written in place, with a copy of its old contents
// beside it: writers through either name wait for each other and lose nothing, a writer killed
// in the middle leaves a copy that the next command puts back, and both names always show the
// same book.
TEST_F(BookWritersTest, ABookWithTwoNamesIsWrittenInPlaceSafely) {
  std::ofstream(book_, std::ios::binary) << StarterBook9(13);
  const std::string other = (dir_ / "Club.sbk").string();
  fs::create_hard_link(book_, other);
  Contents before = Parse(ReadFile(book_));
  constexpr size_t kAdders = 4, kEach = 10;
  const std::vector<std::string> puzzles = TestPuzzles(kAdders * kEach);
  const std::vector<std::unique_ptr<Tool>> adders =
      StartAdders(puzzles, kAdders, kEach, [&](size_t i) { return i % 2 == 0 ? book_ : other; });
  for (auto& adder : adders) EXPECT_EQ(adder->Wait(), 0) << adder->Err();
  Contents after = Parse(ReadFile(book_));
  ExpectKeptAndKeysUnique(before, after);
  EXPECT_EQ(after.Count(), before.Count() + kAdders * kEach);
  EXPECT_EQ(ReadFile(other), ReadFile(book_));
  EXPECT_TRUE(fs::equivalent(book_, other));
  EXPECT_TRUE(Leftovers().empty());

  const std::string many = WritePuzzles("many.txt", TestPuzzles(300));
  std::mt19937 random(20270101);
  before = after;
  for (int trial = 0; trial < 8; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    // An add of many puzzles, which spends its time writing, through one name; a filling,
    // which spends it creating, through the other.
    Tool writer(dir_, "writer",
                trial % 2 == 0 ? std::vector<std::string>{"book", "add", "--book", book_, "--seed",
                                                          std::to_string(trial), many}
                               : std::vector<std::string>{"book", "fill", "--book", other, "--size",
                                                          "16", "--seed", std::to_string(trial)});
    ASSERT_TRUE(writer.started());
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 300));
    writer.Kill();
    // The next command puts back what a killed write left half done.
    Tool reader(dir_, "reader", {"book", "fetch", "--book", other, "--level", "0", "--no-create"});
    EXPECT_EQ(reader.Wait(), 0) << reader.Err();
    after = Parse(ReadFile(book_));
    ExpectKeptAndKeysUnique(before, after);
    EXPECT_EQ(ReadFile(other), ReadFile(book_));
    before = after;
  }
  EXPECT_TRUE(fs::equivalent(book_, other));
  // The copy of a killed write is gone once it is put back; a writer's temporary file that the
  // last kill may have left stays until the next write clears it, as it does after any crash.
  for (const std::string& name : Leftovers()) {
    EXPECT_TRUE(name.starts_with(".Sudokubook.sbk.zentha-write-")) << name;
  }
}

}  // namespace
}  // namespace zentha
