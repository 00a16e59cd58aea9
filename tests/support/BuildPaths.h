#pragma once
// Where this build put what the tests run and read. The paths are compiled into BuildPaths.cpp
// alone, so no other test source holds a path of this checkout, and the compiler cache serves the
// tests of every clone and worktree on the machine alike (their precompiled header included).
//
//   ChildProcess child({test::programPath(), "--version"}, errPath);
//   readFile(std::string(test::sourceDir()) + "/docs/automation.md");
namespace ww::test {

// The wordwheel program of this build.
const char* programPath();
// The top of the checkout the build was made from.
const char* sourceDir();
// The manual page as CMake filled it in.
const char* manualPagePath();
// The library the robustness tests preload into the program to fail its calls on the save.
const char* faultShimPath();

}  // namespace ww::test
