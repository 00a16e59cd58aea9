#pragma once
// Whole files as strings, for tests that write inputs and read what a program wrote.
//
//   writeFile(dir.file("script.wws"), "expect scene levelSelection\n");
//   EXPECT_NE(readFile(dir.file("err.txt")).find("another Wordwheel"), std::string::npos);
#include <filesystem>
#include <string>

namespace ww::test {

// The bytes of the file, or "" when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Replaces the file's content with these bytes (creating it).
void writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace ww::test
