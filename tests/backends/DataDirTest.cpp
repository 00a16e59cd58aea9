/*
 * Checks how the default data directory follows from the environment and how a data directory is
 * made on disk. One test swaps XDG_DATA_HOME and HOME through scoped guards and compares the
 * resulting path; the others work in a scratch directory and look at modes, results and error
 * text. The environment and the umask belong to the whole process, so a test that changes them
 * puts them back.
 */
#include "backends/DataDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "backends/ScratchDir.h"

namespace ww {
namespace {

// Sets or clears one environment variable for a test.
class EnvScope {
 public:
  EnvScope(const char* name, const char* value) : name_(name) {
    // Copied before setenv runs, since that call may invalidate the pointer from getenv. An empty
    // optional means the variable was unset, which is restored differently from "".
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~EnvScope() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }
  EnvScope(const EnvScope&) = delete;
  EnvScope& operator=(const EnvScope&) = delete;

 private:
  // Kept as a bare pointer, so the name must outlive the scope; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDirTest, DefaultFollowsXdgDataHomeThenHome) {
  const struct {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data", "/home/ada", "/data/wordwheel"},
      {nullptr, "/home/ada", "/home/ada/.local/share/wordwheel"},
      {"", "/home/ada", "/home/ada/.local/share/wordwheel"},
      {"relative/path", "/home/ada", "/home/ada/.local/share/wordwheel"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    EnvScope xdg("XDG_DATA_HOME", c.xdg);
    EnvScope home("HOME", c.home);
    EXPECT_EQ(defaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(DataDirTest, CreatesMissingParentsOwnerOnly) {
  ScratchDir scratch;
  const std::string dir = scratch.file("a/b/wordwheel");
  // With the mask at 0 the modes checked below come from createDataDir itself; a mask of 077 would
  // turn 0777 into 0700 and hide a wrong mode.
  const mode_t oldMask = ::umask(0);
  std::string error;
  EXPECT_TRUE(createDataDir(dir, error)) << error;
  // The directory exists by now and the path ends in a slash; both must still count as success.
  EXPECT_TRUE(createDataDir(dir + "/", error)) << error;
  ::umask(oldMask);
  for (const std::string& path : {scratch.file("a"), scratch.file("a/b"), dir}) {
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << path;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
  }
}

TEST(DataDirTest, AFileInTheWayIsAnError) {
  ScratchDir scratch;
  std::ofstream(scratch.file("plain")) << "x";
  std::string error;
  EXPECT_FALSE(createDataDir(scratch.file("plain"), error));
  EXPECT_NE(error.find("is not a directory"), std::string::npos) << error;
  // Here a parent is a plain file, so the failure comes from creating the directory and has
  // another message.
  EXPECT_FALSE(createDataDir(scratch.file("plain/inner"), error));
  EXPECT_NE(error.find("cannot create data directory"), std::string::npos) << error;
  EXPECT_FALSE(createDataDir("", error));
}

}  // namespace
}  // namespace ww
