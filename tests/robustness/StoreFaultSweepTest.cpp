// The save survives a failing disk and a crash at every system call it makes: the real game runs
// a short script (steps committed and reported, a restart, more steps) with a library preloaded
// that fails or kills exactly one call on the save's files, the Nth of its kind, for every N a
// run makes, from four starting saves. After each run the game's own next start must show every
// step that run reported, at once and saying nothing wrong; a run whose fault was passing (an
// error, a short write) must also have saved its own progress to its last step by its exit.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "backends/ScratchDir.h"
#include "backends/SqliteStore.h"
#include "robustness/CommitSteps.h"
#include "robustness/RunSize.h"
#include "robustness/Sanitizers.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;

// Steps a run plays: 6 in the short run, WORDWHEEL_FAULT_STEPS in a long one (with the menus, a
// level and the reward scene played every 25 steps).
const int kSteps = static_cast<int>(runSize("WORDWHEEL_FAULT_STEPS", 6));

// Half the steps, a restart (the save closed and opened again), the other half, and frames enough
// for a failed save to be tried again.
std::string sweepScript() {
  const int half = kSteps / 2;
  return stepScript(0, half, playSection) + "restart\n" + stepScript(half, kSteps - half, playSection) + "frames 40\n";
}

// One kind of call and what happens to it.
struct Fault {
  const char* kind;
  const char* effect;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.kind << ' ' << fault.effect; }

std::vector<Fault> faults() {
  static const std::vector<std::pair<const char*, std::vector<const char*>>> kKinds = {
      {"open", {"eio", "enospc", "kill"}}, {"write", {"eio", "enospc", "short", "kill"}},
      {"read", {"eio", "short", "kill"}},  {"fsync", {"eio", "kill"}},
      {"lock", {"eio", "kill"}},           {"ftruncate", {"eio", "enospc", "kill"}},
      {"mmap", {"eio", "kill"}},           {"rename", {"eio", "kill"}},
      {"unlink", {"eio", "kill"}},
  };
  std::vector<Fault> all;
  for (const auto& [kind, effects] : kKinds)
    for (const char* effect : effects) all.push_back({kind, effect});
  return all;
}

void runSql(const std::string& path, const char* sql, bool keepLog = false) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  SqliteHandle handle(db);
  if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) ADD_FAILURE() << sql << ": " << message;
  sqlite3_free(message);
}

void writeProgress(const std::string& dataDir) {
  Log log(false);
  SqliteStore store(dataDir, log);
  store.setInt("unlock", 12);
  store.setInt("Coins", 345);
  store.commit();
}

// The saves a run starts from.
struct Start {
  const char* name;
  void (*make)(const std::string& dataDir);
  // What the first start may say about it (the damaged save, moved aside); "" for nothing.
  const char* said;
};

void writeDamagedSaveBesideItsLog(const std::string& dir) {
  writeProgress(dir);
  runSql(dir + "/prefs.sqlite", "UPDATE prefs SET value = 346 WHERE key = 'Coins'", true);
  // The index of the keys: a page the log does not hold.
  std::fstream file(dir + "/prefs.sqlite", std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(2 * 4096);
  file.write(std::string(4096, '\x5a').data(), 4096);
}

const std::vector<Start>& starts() {
  static const std::vector<Start> kStarts = {
      {"a fresh data directory", [](const std::string&) {}, ""},
      {"a save closed as usual", writeProgress, ""},
      {"a save left by a game that died, its last commits in its log",
       [](const std::string& dir) {
         writeProgress(dir);
         runSql(dir + "/prefs.sqlite", "UPDATE prefs SET value = 346 WHERE key = 'Coins'", true);
       },
       ""},
      {"a save written in the browser's journal mode, turned to the desktop's at the start",
       [](const std::string& dir) {
         Log log(false);
         SqliteStoreOptions options;
         options.journalMode = JournalMode::Delete;
         SqliteStore store(dir, log, options);
         store.setInt("unlock", 12);
         store.commit();
       },
       ""},
      {"a sound save beside another database's log",
       [](const std::string& dir) {
         writeProgress(dir);
         fs::create_directories(dir + "/other");
         runSql(dir + "/other/scores.db",
                "PRAGMA journal_mode=WAL; CREATE TABLE scores(name, points); INSERT INTO scores VALUES('me', 5)", true);
         fs::rename(dir + "/other/scores.db-wal", dir + "/prefs.sqlite-wal");
         fs::remove_all(dir + "/other");
       },
       "is not"},
      {"a damaged save beside its log", writeDamagedSaveBesideItsLog, "is damaged"},
  };
  return kStarts;
}

// Every line on stderr is about what the start found, as `said` says.
bool onlySays(const std::string& err, const std::string& said) {
  if (said.empty()) return err.empty();
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);)
    if (line.find(said) == std::string::npos) return false;
  return true;
}

std::map<std::string, long> readCounts(const std::string& path) {
  std::map<std::string, long> counts;
  std::ifstream in(path);
  std::string kind;
  long count = 0;
  while (in >> kind >> count) counts[kind] = count;
  return counts;
}

// Runs of the real game with the shim preloaded.
class SaveUnderFaults : public ::testing::Test {
 protected:
  struct Run {
    int status = -1;
    bool killed = false;
    int lastReported = -1;
    std::string err;
  };

  // A fresh copy of the start in its own data directory (the path the faults are aimed at).
  std::string prepare(const Start& start) {
    const std::string dataDir = scratch_.file("data");
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    start.make(dataDir);
    return dataDir;
  }

  Run play(const std::string& dataDir, const std::string& fault) {
    ChildProcess::Options options;
    options.errPath = scratch_.file("stderr.txt");
    const char* asan = std::getenv("ASAN_OPTIONS");
    options.env = {"LD_PRELOAD=" + std::string(faultShimPath()), "WORDWHEEL_FAULT_DIR=" + dataDir,
                   "WORDWHEEL_FAULT=" + fault, "WORDWHEEL_FAULT_COUNTS=" + scratch_.file("counts.txt"),
                   // The shim is loaded before the sanitizers' runtime.
                   "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0"};
    StepReader reader;
    ChildProcess child({programPath(), "--headless", "--script", script_, "--data-dir", dataDir}, options);
    child.readToEnd([&reader](const std::string& line) { reader.feed(line); });
    const int status = child.wait();
    Run run;
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.lastReported = reader.lastReported();
    run.err = readFile(options.errPath);
    return run;
  }

  void SetUp() override {
    script_ = scratch_.file("sweep.wws");
    writeFile(script_, sweepScript());
  }

  ScratchDir scratch_;
  std::string script_;
};

class StoreFaultSweep : public SaveUnderFaults, public ::testing::WithParamInterface<Fault> {};

TEST_P(StoreFaultSweep, TheNextStartShowsEveryReportedCommitAndAPassingFaultLosesNothing) {
  const Fault& fault = GetParam();
  const bool kill = std::string(fault.effect) == "kill";
  // Under the sanitizers every fourth call, unless told otherwise: the same sweep, thinner.
  const long stride = runSize("WORDWHEEL_FAULT_STRIDE", kSanitizedBuild ? 4 : 1);
  long runs = 0, calls = 0;
  for (const Start& start : starts()) {
    SCOPED_TRACE(start.name);
    const Run counted = play(prepare(start), "none:0:none");
    ASSERT_EQ(counted.status, 0) << counted.err;
    ASSERT_EQ(counted.lastReported, kSteps - 1) << counted.err;
    const long count = readCounts(scratch_.file("counts.txt"))[fault.kind];
    calls += count;
    for (long n = 1; n <= count; n += stride) {
      const std::string plan = std::string(fault.kind) + ":" + std::to_string(n) + ":" + fault.effect;
      SCOPED_TRACE(plan);
      const std::string dataDir = prepare(start);
      const Run run = play(dataDir, plan);
      ++runs;
      ASSERT_EQ(run.killed, kill) << "status " << run.status << ": " << run.err;
      // Status 1: a step the save did not hold at once (its `expect saved yes` failed); 3 would be
      // progress lost at exit.
      if (!kill) {
        ASSERT_TRUE(run.status == 0 || run.status == 1) << "status " << run.status << ": " << run.err;
      }
      const NextStart next = startTheGame(dataDir, scratch_.path());
      if (kill) {
        // A start the killed run never finished may say what it found, as the run would have.
        ASSERT_TRUE(next.shown && next.status == 0 && next.unlocked && onlySays(next.err, start.said))
            << next.problem();
      } else {
        ASSERT_EQ(next.problem(), "");
      }
      ASSERT_EQ(next.stepsCheck(run.lastReported), "");
      if (!kill) {
        ASSERT_EQ(next.step(), kSteps - 1) << "a passing fault must not cost the run its progress: " << run.err;
      }
    }
  }
  std::cout << "[ figures  ] " << fault.kind << " " << fault.effect << ": " << calls << " calls in the runs from "
            << starts().size() << " starts, " << runs << " runs with one of them "
            << (kill ? "killing the game" : "failing") << "; every next start showed every reported step"
            << (kill ? "" : ", and every run saved its progress to its last step") << "\n";
}

// A damaged save goes aside with its log: a game killed between those renames leaves no log of
// the damaged save at the save's own name for the fresh save to take (SQLite would delete it as
// stale). Whatever moment the kill comes at, the next start puts the rest aside, and every file
// as it was found is kept, byte for byte, under a name of the move-aside.
TEST_F(SaveUnderFaults, AKillBetweenTheRenamesOfTheMoveAsideKeepsEveryFileItMoves) {
  const Start damaged{"a damaged save beside its log", writeDamagedSaveBesideItsLog, "is damaged"};
  play(prepare(damaged), "none:0:none");
  const long renames = readCounts(scratch_.file("counts.txt"))["rename"];
  ASSERT_GE(renames, 2) << "the save and its log are moved";
  for (long n = 1; n <= renames + 1; ++n) {
    SCOPED_TRACE("killed at rename " + std::to_string(n));
    const std::string dataDir = prepare(damaged);
    std::map<std::string, std::string> found;
    for (const char* suffix : {"", "-wal"}) found[suffix] = readFile(dataDir + "/prefs.sqlite" + suffix);
    ASSERT_FALSE(found["-wal"].empty());
    const Run run = play(dataDir, "rename:" + std::to_string(n) + ":kill");
    EXPECT_EQ(run.killed, n <= renames);
    const NextStart next = startTheGame(dataDir, scratch_.path());
    ASSERT_TRUE(next.shown && next.status == 0 && onlySays(next.err, damaged.said)) << next.problem();
    for (const auto& [suffix, bytes] : found) {
      bool kept = false;
      for (const auto& entry : fs::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.corrupt-") && name.ends_with(suffix) &&
            (!std::string(suffix).empty() || !name.ends_with("-wal")) && readFile(entry.path()) == bytes)
          kept = true;
      }
      EXPECT_TRUE(kept) << "prefs.sqlite" << suffix << " as it was is nowhere aside";
    }
    const NextStart after = startTheGame(dataDir, scratch_.path());
    EXPECT_EQ(after.problem(), "") << "the fresh save is sound";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfCall, StoreFaultSweep, ::testing::ValuesIn(faults()),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                           return std::string(info.param.kind) + "_" + info.param.effect;
                         });

}  // namespace
}  // namespace ww::test
