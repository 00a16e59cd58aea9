// The windowed game with no display to show it on: an answer at once (status 1 and the line that
// points at the demo and the headless runner), not an invisible game spinning on SDL's offscreen
// driver with the data directory locked. A video driver asked for by name is still taken.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "backends/ScratchDir.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;

struct Finished {
  bool exited = false;  // within the time allowed
  int status = -1;
  std::string out, err;
};

class NoDisplay : public ::testing::Test {
 protected:
  // Runs the windowed game through env(1) with the given changes to the environment; a game still
  // running after 20 s is killed.
  Finished runWindowed(std::vector<std::string> environment) {
    std::vector<std::string> argv = {"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                     "-u", "XDG_DATA_HOME", "HOME=" + home_, "XDG_RUNTIME_DIR=" + scratch_.path(),
                                     // SDL and D-Bus keep a little memory for good: leaks are for the
                                     // in-process tests to find.
                                     "ASAN_OPTIONS=detect_leaks=0"};
    argv.insert(argv.end(), environment.begin(), environment.end());
    argv.push_back(test::programPath());
    const std::string errPath = scratch_.file("stderr.txt");
    ChildProcess child(argv, errPath);
    Finished run;
    const bool open = child.readFor(std::chrono::seconds(20), [&](const std::string& line) { run.out += line + "\n"; });
    run.exited = !open;
    child.kill();
    const int status = child.wait();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = readFile(errPath);
    return run;
  }

  void SetUp() override {
#ifndef WORDWHEEL_HAVE_SDL
    GTEST_SKIP() << "the windowed game is not built in";
#endif
    fs::create_directories(home_);
  }

  ScratchDir scratch_;
  std::string home_ = scratch_.file("home");
  std::string dataDir_ = home_ + "/.local/share/wordwheel";
};

TEST_F(NoDisplay, WithNoDisplayTheGameSaysSoInOneLineAndExitsOne) {
  const struct {
    const char* name;
    std::vector<std::string> environment;
    const char* says;
  } cases[] = {
      {"no display set", {}, "there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)"},
      // SDL cannot reach it and falls back to its offscreen driver.
      {"a display that is not there", {"DISPLAY=:65001"}, "(SDL found only its offscreen video driver)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Finished run = runWindowed(c.environment);
    ASSERT_TRUE(run.exited) << "the game ran on without a display";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("wordwheel: ")) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with("; without a display, try --demo DIR or --headless --script FILE\n")) << run.err;
    EXPECT_FALSE(fs::exists(dataDir_)) << "nothing is saved or locked by a game that did not start";
  }
}

TEST_F(NoDisplay, AVideoDriverAskedForByNameIsTaken) {
  const Finished run = runWindowed({"SDL_VIDEODRIVER=offscreen", "WORDWHEEL_BENCH_FIRST_FRAME=1"});
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("first-frame ")) << run.out;
  EXPECT_TRUE(fs::exists(dataDir_ + "/prefs.sqlite"));
}

}  // namespace
}  // namespace ww::test
