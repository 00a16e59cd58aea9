#pragma once
// What the save tests play and how they judge it: numbered steps, each writing a few keys in one
// frame and reporting them (the commit is reported only when the game says its save holds it),
// and the game's own next start on the data directory, which must show every step reported.
//
//   writeFile(script, stepScript(0, 50));
//   StepReader reader;   // fed the lines the game prints; reader.lastReported() is a step number
//   const NextStart next = startTheGame(dataDir, scratch);
//   EXPECT_EQ(next.problem(), "");          // shown within the limit, status 0, nothing on stderr
//   EXPECT_EQ(next.stepsCheck(reported), "");  // every key of the last reported step, or later
#include <chrono>
#include <map>
#include <string>

namespace ww::test {

// Steps first..first+count-1: each writes its keys, runs the frame that commits them, checks that
// the save holds them (`expect saved yes`) and dumps the store. `play` (when given) is played
// after every 25th step: the menus, a level, restarts.
std::string stepScript(int first, int count, const char* (*play)(int section) = nullptr);
// Play between the steps: menus, the first level played to its end, the reward scene, restarts.
const char* playSection(int section);

// Collects the dumps the game printed. A dump counts once its closing key has arrived, and is a
// reported commit only when no FAIL line (the save did not hold the step) came since the dump
// before it. A dump of a step before `firstStep` is the store as the game found it, not a step.
class StepReader {
 public:
  explicit StepReader(int firstStep = 0) : firstStep_(firstStep) {}
  void feed(const std::string& line);
  // Dumps read whole, and of those the reported commits.
  int dumps() const { return dumps_; }
  int reported() const { return reported_; }
  // The step of the last reported commit, -1 when there is none.
  int lastReported() const { return lastReported_; }
  // The keys and values of that dump, as the game printed them.
  const std::map<std::string, std::string>& lastReportedKeys() const { return lastKeys_; }

 private:
  std::map<std::string, std::string> current_, lastKeys_;
  bool failedSince_ = false;
  int firstStep_;
  int dumps_ = 0, reported_ = 0, lastReported_ = -1;
};

// "int\t42" -> 42.
int intValue(const std::string& typedValue);

// The game started on the data directory, as a player starts it, dumping its store.
struct NextStart {
  bool shown = false;  // the dump arrived within the limit
  int status = -1;
  std::chrono::milliseconds took{0};
  std::map<std::string, std::string> values;  // key -> "type\tvalue"
  std::string err;
  bool unlocked = false;  // the data directory was free again afterwards

  // "" when the start showed the store within the limit, exited 0, said nothing on stderr and left
  // the data directory unlocked; otherwise what went wrong.
  std::string problem() const;
  // The step the store holds (its counter), -1 for none.
  int step() const;
  // "" when the store holds step `reported` or a later one, with every key that step and the
  // steps before it wrote; otherwise what is missing.
  std::string stepsCheck(int reported) const;
};

// The real binary on the data directory; scratch is a directory for its script and output. The
// limit is 3 s of wall time (more under the sanitizers, which slow everything down).
NextStart startTheGame(const std::string& dataDir, const std::string& scratch);

}  // namespace ww::test
