// zsudoku's exit statuses and messages: usage errors, bad values, output that cannot be
// written and input that cannot be used, each as a command line a user might type.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_tool.h"
#include "test_folder.h"

namespace zentha::cli {
namespace {

namespace fs = std::filesystem;

const std::string kPuzzle =
    ".......1...6...83..1..34276.7.2.6....45...1......4.....3..6.4..1....7..34.7...62.";

struct Case {
  const char* args;  // {dir} is the test's folder, {data} the test data, {book} a copy of
                     // the starter book
  int status;
  const char* message;  // a part of standard error; "" when it must be empty
};

std::string Expand(std::string text, const fs::path& dir) {
  const auto replace = [&](const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
      text.replace(at, key.size(), value);
      at += value.size();
    }
  };
  replace("{dir}", dir.string());
  replace("{data}", ZENTHA_TEST_DATA);
  replace("{book}", (dir / "book.sbk").string());
  return text;
}

void RunCases(const std::vector<Case>& cases) {
  const fs::path dir = testing::FreshTestFolder("cli_");
  for (const Case& c : cases) {
    const std::string args = Expand(c.args, dir);
    SCOPED_TRACE(args);
    fs::copy_file(ZENTHA_STARTER_BOOK, dir / "book.sbk", fs::copy_options::overwrite_existing);
    std::ofstream(dir / "in.txt") << kPuzzle << "\n";
    const testing::ToolRun run =
        testing::RunTool(ZSUDOKU, args, (dir / "in.txt").string(), (dir / "err.txt").string());
    EXPECT_EQ(run.status, c.status) << run.err;
    if (*c.message == '\0') {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(Expand(c.message, dir)), std::string::npos) << run.err;
    }
  }
  fs::remove_all(dir);
}

// Output that cannot be written is a failure, named with the system's reason, whether it
// shows at a line (solve's long lines fill the buffer) or only at the final flush.
TEST(ExitStatusTest, OutputThatCannotBeWritten) {
  const char* full = "cannot write to standard output: No space left on device";
  RunCases({
      {"solve {data}/sudoku9-easy.txt >/dev/full", 1, full},
      {"solve --no-procedure >/dev/full", 1, full},
      {"rate --seed 1 >/dev/full", 1, full},
      {"create --level 0 --seed 1 >/dev/full", 1, full},
      {"book list --book {book} >/dev/full", 1, full},
      {"book add --seed 1 --book {book} >/dev/full", 1, full},
      {"book fetch --level 0 --seed 1 --book {book} >/dev/full", 1, full},
#ifdef ZENTHA_WITH_PRINT
      {"print --pdf {dir}/p.pdf >/dev/full", 1, full},
#endif
      // A new puzzle that cannot be filed is still handed out, but the run failed.
      {"book fetch --level 0 --seed 1 --book {dir}/missing/b.sbk >/dev/null", 1,
       "{dir}/missing/b.sbk could not be written"},
  });
}

}  // namespace
}  // namespace zentha::cli
