// The save survives the game being killed at any moment, judged by the game's own next start: the
// real binary plays a script that writes the store every frame and reports each commit its save
// holds; the test kills it with SIGKILL at a random moment, then starts the game again on the data
// directory, which must show the last reported commit at once and say nothing about a problem.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <iostream>
#include <random>

#include "backends/ScratchDir.h"
#include "robustness/CommitSteps.h"
#include "robustness/RunSize.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

namespace ww::test {
namespace {

constexpr int kStepsPerRun = 2000;

// When a kill lands: early, timed from the game's start between 0.6 and 1.2 times the time it took
// to show its first output last time (the save is opened and the run's first commit made just
// before that output), or anywhere in the run, timed from its start or from its first reported
// commit.
enum class From { Opening, Start, FirstCommit };

TEST(StoreUnderSigkill, TheNextStartShowsEveryCommitReportedBeforeTheKillAndSaysNothingWrong) {
  const long kills = runSize("WORDWHEEL_KILLS", 30);
  const uint64_t seed = runSeed("WORDWHEEL_KILL_SEED", 20261223);
  const long maxDelayMs = runSize("WORDWHEEL_KILL_MAX_DELAY_MS", 400);
  SCOPED_TRACE("WORDWHEEL_KILL_SEED=" + std::to_string(seed));
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<long> delay(0, maxDelayMs);
  // How long the game took to show its first output last time (a first guess before that).
  double firstOutputMs = 30;

  ScratchDir dir;
  const std::string dataDir = dir.file("data"), scriptPath = dir.file("play.wws"), errPath = dir.file("stderr.txt");
  int next = 0;
  long killed = 0, whileOpening = 0, inFirstCommit = 0, ranOut = 0, slowest = 0;
  for (long cycle = 0; killed < kills && cycle < 3 * kills; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle) + ", first step " + std::to_string(next));
    writeFile(scriptPath, "dump prefs\n" + stepScript(next, kStepsPerRun, playSection));
    StepReader reader(next);
    bool output = false;
    const auto started = std::chrono::steady_clock::now();
    const auto feed = [&](const std::string& line) {
      if (!output)
        firstOutputMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      output = true;
      reader.feed(line);
    };
    ChildProcess child({test::programPath(), "--headless", "--script", scriptPath, "--data-dir", dataDir}, errPath);
    ASSERT_TRUE(child.started());
    const auto from = static_cast<From>(random() % 3);
    if (from == From::Opening) {
      std::uniform_real_distribution<double> early(0.6 * firstOutputMs, 1.2 * firstOutputMs);
      const auto until = started + std::chrono::duration<double, std::milli>(early(random));
      while (!output && std::chrono::steady_clock::now() < until) child.readFor(std::chrono::milliseconds(0), feed);
    } else {
      if (from == From::FirstCommit) {
        const bool committed =
            child.readUntil([&reader] { return reader.reported() > 0; }, std::chrono::seconds(60), feed);
        ASSERT_TRUE(committed) << "the game never committed a step: " << readFile(errPath);
      }
      child.readFor(std::chrono::milliseconds(delay(random)), feed);
    }
    child.kill();
    child.readToEnd(feed);
    const int status = child.wait();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
      ++killed;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << ": " << readFile(errPath);
      ++ranOut;
    }
    // Every run starts with no log (the start before closed the save as usual), and a run's first
    // commit is made before its first output: a log with bytes in it is that commit begun.
    if (!output && WIFSIGNALED(status)) {
      std::error_code error;
      if (std::filesystem::file_size(dataDir + "/prefs.sqlite-wal", error) > 0 && !error)
        ++inFirstCommit;
      else
        ++whileOpening;
    }

    const NextStart start = startTheGame(dataDir, dir.path());
    ASSERT_EQ(start.problem(), "") << "killed with the last reported step " << reader.lastReported();
    ASSERT_EQ(start.stepsCheck(reader.lastReported()), "");
    // What the game itself wrote and reported is there too; these only ever grow while it plays.
    for (const auto& [key, value] : reader.lastReportedKeys()) {
      const auto found = start.values.find(key);
      ASSERT_TRUE(found != start.values.end()) << key << " was committed and is gone";
      if (key == "unlock" || key == "PlayAdd" || key == "OneTime") {
        EXPECT_GE(intValue(found->second), intValue(value)) << key;
      }
    }
    slowest = std::max(slowest, static_cast<long>(start.took.count()));
    next = start.step() + 1;
  }
  EXPECT_EQ(killed, kills);
  EXPECT_GT(next, 0) << "no step was ever committed";
  std::cout << "[ figures  ] store under SIGKILL: " << killed << " kills, each followed by a next start that showed "
            << "every reported commit and said nothing wrong (" << whileOpening
            << " of them while the game opened the save, " << inFirstCommit
            << " in the run's first commit, before its first output); "
            << ranOut << " runs ended on their own, " << next << " steps committed, the slowest next start " << slowest
            << " ms\n";
}

}  // namespace
}  // namespace ww::test
