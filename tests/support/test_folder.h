// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh, empty folder of the running GoogleTest test, named after the test and the process:
// earlier runs' leftovers are removed first, so every test starts from nothing, and two test
// runs at the same time (two checkouts, say) never share a folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace zentha::testing {

inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) /
      (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
       std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A file name in the temporary folder of this test run alone.
inline std::string TestFileName(const std::string& name) {
  return ::testing::TempDir() + name + "_" + std::to_string(getpid());
}

}  // namespace zentha::testing
