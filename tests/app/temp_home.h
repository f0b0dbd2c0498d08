/*
 * A gtest fixture whose SetUp makes a unique directory and aims HOME and XDG_DATA_HOME into it
 * before the test body runs; TearDown deletes the whole tree.
 */
#pragma once
// Points the per-user folders at a fresh temporary folder for the life of a test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vorlanes::test {

class TempHome : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so this must be a writable array.
    char tmpl[] = "/tmp/vorlanes-app-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    setenv("HOME", dir.c_str(), 1);
    // Only names the subfolder; nothing here creates it.
    setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // A file that can't be opened reads as an empty string.
  static std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  static void spit(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
  }

  std::string dir;
};

}  // namespace vorlanes::test
