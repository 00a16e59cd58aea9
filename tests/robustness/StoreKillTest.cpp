// The save survives the game being killed at any moment: the real binary plays a script that
// writes the store every frame and reports each commit on its standard output; the test kills it
// with SIGKILL at a random moment and then checks the file it left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "backends/DataDirLock.h"
#include "backends/ScratchDir.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "robustness/RunSize.h"
#include "robustness/StoreReader.h"
#include "support/Files.h"

namespace ww::test {
namespace {

constexpr int kStepsPerRun = 2000;
constexpr int kSlots = 5;
// Keys the script writes each step; "zzz.end" sorts last, so its line closes a dump.
constexpr const char* kCounter = "robust.counter";
constexpr const char* kEnd = "zzz.end";

std::string slotKey(int slot) { return "robust.slot" + std::to_string(slot); }

// Play between the steps: menus, the first level played to its end, the reward scene, restarts.
// Each ends in the menus, so the next one starts from the same place.
const char* playSection(int section) {
  static const char* const kSections[] = {
      "tap play\nwait 0.25\nscene levelSelection\n",
      "restart\n",
      "scene DailyRewardsExampleCanvas\nframes 3\nscene levelSelection\n",
      // One section over two lines (the parentheses tell the compiler the split is meant).
      ("tap levelselection\ntap fish\ntap FishGroups/0\ntap LevelButtons5/1\nwait 0.3\n"
       "drag OR\ndrag OF\ndrag FOR\nwait 2\nscene levelSelection\n"),
  };
  return kSections[section % 4];
}

// Steps first..first+count-1: each writes its keys, runs the frame that commits them and dumps
// the store, which the runner flushes at once.
std::string stepScript(int first, int count) {
  std::ostringstream script;
  for (int n = first; n < first + count; ++n) {
    script << "set-pref int " << kCounter << ' ' << n << "\nset-pref string robust.note \"step " << n
           << "\"\nset-pref float robust.half " << n << ".5\nset-pref int " << slotKey(n % kSlots) << ' ' << n
           << "\nset-pref int " << kEnd << ' ' << n << "\nframes 1\ndump prefs\n";
    if (n % 25 == 24) script << playSection(n / 25);
  }
  return script.str();
}

// Collects the dumps the child printed; a dump counts once its closing key has arrived.
class DumpReader {
 public:
  void feed(const std::string& line) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) return;
    const std::string key = line.substr(0, tab);
    current_[key] = line.substr(tab + 1);
    if (key == kEnd) {
      lastComplete_ = std::move(current_);
      current_.clear();
      ++complete_;
    }
  }
  int complete() const { return complete_; }
  const std::map<std::string, std::string>& lastComplete() const { return lastComplete_; }

 private:
  std::map<std::string, std::string> current_, lastComplete_;
  int complete_ = 0;
};

int intValue(const std::string& typedValue) { return std::stoi(typedValue.substr(typedValue.find('\t') + 1)); }

// What the script's own keys must read when step `counter` was the last one committed.
std::map<std::string, std::string> scriptKeysAfter(int counter) {
  std::map<std::string, std::string> keys;
  if (counter < 0) return keys;
  const std::string n = std::to_string(counter);
  keys[kCounter] = "int\t" + n;
  keys["robust.note"] = "string\tstep " + n;
  keys["robust.half"] = "float\t" + n + ".5";
  keys[kEnd] = "int\t" + n;
  for (int slot = 0; slot < kSlots; ++slot) {
    const int last = counter - ((counter - slot) % kSlots + kSlots) % kSlots;
    if (last >= 0) keys[slotKey(slot)] = "int\t" + std::to_string(last);
  }
  return keys;
}

TEST(StoreUnderSigkill, EveryValueCommittedBeforeTheKillIsThereAndTheFileIsSound) {
  const long kills = runSize("WORDWHEEL_KILLS", 30);
  const uint64_t seed = runSeed("WORDWHEEL_KILL_SEED", 20261223);
  const long maxDelayMs = runSize("WORDWHEEL_KILL_MAX_DELAY_MS", 400);
  SCOPED_TRACE("WORDWHEEL_KILL_SEED=" + std::to_string(seed));
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<long> delay(0, maxDelayMs);

  ScratchDir dir;
  const std::string dataDir = dir.file("data"), scriptPath = dir.file("play.wws"), errPath = dir.file("stderr.txt");
  int next = 0;
  long killed = 0, beforeFirstCommit = 0, ranOut = 0;
  for (long cycle = 0; killed < kills && cycle < 3 * kills; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle) + ", first step " + std::to_string(next));
    writeFile(scriptPath, stepScript(next, kStepsPerRun));
    DumpReader reader;
    const auto feed = [&reader](const std::string& line) { reader.feed(line); };
    ChildProcess child({test::programPath(), "--headless", "--script", scriptPath, "--data-dir", dataDir}, errPath);
    ASSERT_TRUE(child.started());
    // Half the kills count from the start (so some land while the game opens the store), half
    // from the run's first commit, however slow the machine is.
    if (random() % 2 == 0) {
      const bool committed =
          child.readUntil([&reader] { return reader.complete() > 0; }, std::chrono::seconds(60), feed);
      ASSERT_TRUE(committed) << "the game never committed a step: " << readFile(errPath);
    }
    child.readFor(std::chrono::milliseconds(delay(random)), feed);
    child.kill();
    child.readToEnd(feed);
    const int status = child.wait();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
      ++killed;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << ": " << readFile(errPath);
      ++ranOut;
    }
    if (reader.complete() == 0) ++beforeFirstCommit;

    const StoreVerdict verdict = readStore(dataDir);
    if (next == 0 && verdict.problem.find("unable to open") != std::string::npos)
      continue;  // killed before creating it
    ASSERT_EQ(verdict.integrity, "ok") << verdict.problem;
    ASSERT_TRUE(verdict.opened) << verdict.logText;
    const auto counterEntry = verdict.values.find(kCounter);
    const int counter = counterEntry == verdict.values.end() ? -1 : intValue(counterEntry->second);

    const int reported = reader.complete() ? intValue(reader.lastComplete().at(kCounter)) : next - 1;
    ASSERT_GE(counter, reported) << "a step reported as committed is lost";
    for (const auto& [key, value] : scriptKeysAfter(counter)) {
      const auto found = verdict.values.find(key);
      ASSERT_TRUE(found != verdict.values.end()) << key << " is missing after step " << counter;
      EXPECT_EQ(found->second, value) << key << " after step " << counter;
    }
    for (const auto& [key, value] : reader.lastComplete()) {
      const auto found = verdict.values.find(key);
      ASSERT_TRUE(found != verdict.values.end()) << key << " was committed and is gone";
      // These only ever grow while the script plays.
      if (key == "unlock" || key == "PlayAdd" || key == "OneTime") {
        EXPECT_GE(intValue(found->second), intValue(value)) << key;
      }
    }
    DataDirLock lock;
    std::string error;
    ASSERT_TRUE(lock.acquire(dataDir, error)) << "the killed game left the data directory locked: " << error;
    next = counter + 1;
  }
  EXPECT_EQ(killed, kills);
  EXPECT_GT(next, 0) << "no step was ever committed";
  std::cout << "[ figures  ] store under SIGKILL: " << killed << " kills survived (" << beforeFirstCommit
            << " before the run's first commit), " << ranOut << " runs ended on their own, " << next
            << " steps committed\n";
}

}  // namespace
}  // namespace ww::test
