// Where the programs find the helper programs they run, and where a helper finds them back.
#include "book/program_files.h"

#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace zentha
