// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh, empty folder of the running GoogleTest test, named after the test: earlier runs'
// leftovers are removed first, so every test starts from nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zentha::testing {

inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) /
      (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace zentha::testing
