/*
 * Writes numbered steps as a game script, reads back what the game prints, and checks what a later
 * start finds in the store. Each step stores its own number under several keys, so the expected
 * content can be worked out from the counter alone. The reader turns the printed dumps into the
 * last step reported as saved; a fresh run of the binary then dumps the store again, and its
 * counter must be at that step or later with all keys in agreement. Script, reader and check share
 * the key names and the slot cycle, so they must change together.
 */
#include "robustness/CommitSteps.h"

#include <sys/wait.h>

#include <sstream>

#include "backends/DataDirLock.h"
#include "robustness/Sanitizers.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

namespace ww::test {

namespace {

constexpr int kSlots = 5;
// Keys the script writes each step; "zzz.end" sorts last, so its line closes a dump.
constexpr const char* kCounter = "robust.counter";
constexpr const char* kEnd = "zzz.end";
// The limit is four times as long in a sanitized build.
constexpr std::chrono::milliseconds kShownWithin{kSanitizedBuild ? 12000 : 3000};

std::string slotKey(int slot) { return "robust.slot" + std::to_string(slot); }

// What the script's own keys must read when step `counter` was the last one committed.
std::map<std::string, std::string> keysAfter(int counter) {
  std::map<std::string, std::string> keys;
  // A counter of -1 stands for a store without steps, of which nothing is expected.
  if (counter < 0) return keys;
  const std::string n = std::to_string(counter);
  keys[kCounter] = "int\t" + n;
  keys["robust.note"] = "string\tstep " + n;
  keys["robust.half"] = "float\t" + n + ".5";
  keys[kEnd] = "int\t" + n;
  for (int slot = 0; slot < kSlots; ++slot) {
    // Finds the last step up to the counter that wrote this slot. With counter 7, slot 2 was
    // written by step 7 and slot 4 by step 4. Adding kSlots corrects the negative remainder C++
    // gives when the slot is above the counter: counter 1 and slot 3 give 1 - 3 = -2, a slot not
    // yet written, which is left out.
    const int last = counter - ((counter - slot) % kSlots + kSlots) % kSlots;
    if (last >= 0) keys[slotKey(slot)] = "int\t" + std::to_string(last);
  }
  return keys;
}

}  // namespace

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

std::string stepScript(int first, int count, const char* (*play)(int section)) {
  std::ostringstream script;
  for (int n = first; n < first + count; ++n) {
    // The save is checked before the dump, so a FAIL line arrives ahead of the dump it belongs to;
    // StepReader relies on that order.
    script << "set-pref int " << kCounter << ' ' << n << "\nset-pref string robust.note \"step " << n
           << "\"\nset-pref float robust.half " << n << ".5\nset-pref int " << slotKey(n % kSlots) << ' ' << n
           << "\nset-pref int " << kEnd << ' ' << n << "\nframes 1\nexpect saved yes\ndump prefs\n";
    // Steps 24, 49 and 74 play sections 0, 1 and 2. The number is the step's own, not its place in
    // this script, so a script that starts at 50 carries on the cycle.
    if (play && n % 25 == 24) script << play(n / 25);
  }
  return script.str();
}

void StepReader::feed(const std::string& line) {
  if (line.starts_with("FAIL ")) {
    failedSince_ = true;
    return;
  }
  const size_t tab = line.find('\t');
  // Dump lines are key, tab, value; other output has no tab and is passed over.
  if (tab == std::string::npos) return;
  const std::string key = line.substr(0, tab);
  current_[key] = line.substr(tab + 1);
  if (key != kEnd) return;
  // A store found at the start may close with an older step: with firstStep_ 50, a closing value
  // of 49 is dropped and changes no count.
  if (intValue(line.substr(tab + 1)) < firstStep_) {
    current_.clear();
    return;
  }
  ++dumps_;
  if (!failedSince_) {
    ++reported_;
    lastKeys_ = current_;
    lastReported_ = intValue(current_.at(kCounter));
  }
  // A failure counts against one dump only, so the next step can be reported again.
  failedSince_ = false;
  current_.clear();
}

// Without a tab, find gives npos and npos + 1 wraps to 0, so a bare number is read too. Text that
// is not a number makes stoi throw.
int intValue(const std::string& typedValue) { return std::stoi(typedValue.substr(typedValue.find('\t') + 1)); }

std::string NextStart::problem() const {
  if (!shown)
    return "the next start did not show the store within " + std::to_string(kShownWithin.count()) + " ms: " + err;
  if (status != 0) return "the next start exited with status " + std::to_string(status) + ": " + err;
  if (!err.empty()) return "the next start said: " + err;
  if (!unlocked) return "the data directory stayed locked";
  return "";
}

int NextStart::step() const {
  const auto counter = values.find(kCounter);
  return counter == values.end() ? -1 : intValue(counter->second);
}

// A store ahead of the report is fine, since a step may be committed before its report is read:
// reported 7 with 8 held passes, with 6 held fails. The keys are compared with the step held, not
// the one reported.
std::string NextStart::stepsCheck(int reported) const {
  const int held = step();
  if (held < reported)
    return "step " + std::to_string(reported) + " was reported and the store holds " + std::to_string(held);
  for (const auto& [key, value] : keysAfter(held)) {
    const auto found = values.find(key);
    if (found == values.end()) return key + " is missing after step " + std::to_string(held);
    if (found->second != value) return key + " is " + found->second + " after step " + std::to_string(held);
  }
  return "";
}

NextStart startTheGame(const std::string& dataDir, const std::string& scratch) {
  const std::string script = scratch + "/next-start.wws", errPath = scratch + "/next-start.err";
  writeFile(script, "dump prefs\n");
  NextStart next;
  const auto started = std::chrono::steady_clock::now();
  {
    ChildProcess game({programPath(), "--headless", "--script", script, "--data-dir", dataDir}, errPath);
    bool closed = false;
    next.shown = game.readUntil([&closed] { return closed; }, kShownWithin,
                                [&](const std::string& line) {
                                  // The closing summary ends the wait only when nothing failed;
                                  // otherwise closed stays false.
                                  if (line.ends_with(" passed, 0 failed")) closed = true;
                                  const size_t tab = line.find('\t');
                                  if (tab != std::string::npos) next.values[line.substr(0, tab)] = line.substr(tab + 1);
                                });
    next.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    // A game that has not finished in time is killed first, or the reading and waiting below could
    // last as long as it does.
    if (!next.shown) game.kill();
    // The rest of the output is drained before the wait, because a child blocked on a full pipe
    // would never exit.
    game.readToEnd([](const std::string&) {});
    const int status = game.wait();
    // A death by signal becomes 128 plus its number, as shells report it: SIGKILL, 9, gives 137.
    next.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  next.err = readFile(errPath);
  DataDirLock lock;
  std::string error;
  // Tried only after the game has been waited for, so a refusal means the lock outlived the
  // process.
  next.unlocked = lock.acquire(dataDir, error);
  return next;
}

}  // namespace ww::test
