/*
 * Drives Program inside the test process, with headless services and the small runner scenes in
 * place of the real game. A test sets its options, gets a Program from make, and must start it
 * before it uses the store, the world or frames. Programs made in one test share the fixture's
 * services, and state passes from one to the next through the data directory. RunnerController's
 * creation count is static, so it is shared by the whole process.
 */
#include "app/Program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "app/RunnerScenes.h"
#include "backends/ScratchDir.h"
#include "backends/headless/HeadlessServices.h"

namespace ww::test {
namespace {

class ProgramTest : public ::testing::Test {
 protected:
  // The program comes back not yet started, so a test can hold two on one directory. It uses the
  // fixture's services and must be destroyed before them, as a local of the test body is.
  std::unique_ptr<Program> make(const ProgramOptions& options) {
    auto program =
        std::make_unique<Program>(options, Program::Mode::Headless, headless.frontEnd(), registerRunnerScenes);
    program->log().setEcho(false);
    return program;
  }

  HeadlessServices headless;
  ScratchDir dir;
};

TEST_F(ProgramTest, AHeadlessRunWithoutADataDirectoryUsesAFreshOneRemovedAtExit) {
  // Declared outside the block because the path is checked again after the program is destroyed.
  std::string dataDir, error;
  {
    auto program = make(ProgramOptions{});
    ASSERT_TRUE(program->start(error)) << error;
    dataDir = program->dataDir();
    program->prefs().setInt("Coins", 1);
    program->runFrame(1.0 / 60);
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/prefs.sqlite"));
  }
  EXPECT_FALSE(std::filesystem::exists(dataDir));
}

TEST_F(ProgramTest, ClosingReleasesTheDataDirectoryForTheNextInstance) {
  ProgramOptions options;
  // Neither level of this path exists yet, so start has to create the parent as well.
  options.dataDir = dir.file("nested/data");
  auto first = make(options);
  auto second = make(options);
  std::string error;
  ASSERT_TRUE(first->start(error)) << error;
  EXPECT_FALSE(second->start(error));
  EXPECT_EQ(error, "another Wordwheel is already running on data directory " + options.dataDir);
  first->prefs().setString("Name", "kept");
  first->close();
  // The same object that was refused is started again: a failed start must leave it usable.
  ASSERT_TRUE(second->start(error)) << error;
  EXPECT_EQ(second->prefs().getString("Name"), "kept");
  EXPECT_TRUE(std::filesystem::exists(options.dataDir)) << "a directory the player chose stays";
}

TEST_F(ProgramTest, RestartBuildsTheFirstSceneAgainWithFreshStatics) {
  ProgramOptions options;
  options.dataDir = dir.path();
  auto program = make(options);
  std::string error;
  ASSERT_TRUE(program->start(error)) << error;
  program->runFrame(1.0 / 60);
  program->world().loadSceneNow("levelSelection");
  // The first scene made one controller and loading it again made another. The restart below sets
  // the count to 0 before building the scene, so it ends at 1.
  EXPECT_EQ(RunnerController::created, 2);
  ASSERT_TRUE(program->restart(error)) << error;
  EXPECT_EQ(program->world().sceneName(), "levelSelection");
  EXPECT_EQ(RunnerController::created, 1);
  EXPECT_EQ(program->prefs().getInt("created"), 1);
}

TEST_F(ProgramTest, TheSeedAndSettingsComeFromTheOptions) {
  ProgramOptions options;
  options.dataDir = dir.path();
  options.seed = 99;
  options.settings.advertGameId = "777";
  auto program = make(options);
  std::string error;
  ASSERT_TRUE(program->start(error)) << error;
  Random expected(99);
  // The first draw must match, so nothing may draw from the program's generator before this line.
  EXPECT_EQ(program->random().range(0, 1000000), expected.range(0, 1000000));
  EXPECT_EQ(program->world().context().settings.advertGameId, "777");
}

// --reduced-motion is saved, so later runs keep it until --full-motion; the browser's own wish for
// less motion needs nothing saved.
TEST_F(ProgramTest, ReducedMotionIsSavedByTheOptionAndKeptByLaterRuns) {
  struct Run {
    std::optional<bool> option;
    bool browserAsks;
    bool reduced;
    int saved;  // -1: nothing saved
  };
  // Run 2 stays reduced through the 1 saved by run 1, and run 3 saves 0. Run 4 is reduced only
  // because the browser asks, so the saved 0 stays and run 5 has full motion again.
  const std::vector<Run> runs{
      {std::nullopt, false, false, -1}, {true, false, true, 1},  {std::nullopt, false, true, 1},
      {false, false, false, 0},         {std::nullopt, true, true, 0}, {std::nullopt, false, false, 0},
  };
  ProgramOptions options;
  options.dataDir = dir.path();
  for (size_t i = 0; i < runs.size(); ++i) {
    options.reducedMotion = runs[i].option;
    headless.screen.setPrefersReducedMotion(runs[i].browserAsks);
    // The program ends with each pass of the loop, which frees the data directory for the next
    // one.
    auto program = make(options);
    std::string error;
    ASSERT_TRUE(program->start(error)) << error;
    program->runFrame(1.0 / 60);
    EXPECT_EQ(program->world().reducedMotion(), runs[i].reduced) << "run " << i;
    // The hasKey test keeps "nothing saved" (-1) apart from a saved 0.
    EXPECT_EQ(program->prefs().hasKey("reducedMotion") ? program->prefs().getInt("reducedMotion") : -1, runs[i].saved)
        << "run " << i;
  }
}

}  // namespace
}  // namespace ww::test
