#pragma once
// Plays an automation script against a headless game: what a player does, what the world does and
// what must then be true. Prints a FAIL line per failed expectation and a closing count.
//
//   ScriptRunner runner(options, std::cout, std::cerr);
//   int status = runner.run(scriptStream);   // 0 all held, 1 some failed, 2 malformed or missing
//                                            // names, 3 all held but the last progress was not saved
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/PointerDriver.h"
#include "app/Program.h"
#include "app/ScriptCommands.h"
#include "app/SaveNotice.h"
#include "app/ScriptParser.h"
#include "backends/headless/HeadlessServices.h"
#include "platform/Messages.h"
#include "platform/Screenshotter.h"

namespace ww {

class ScriptRunner : public MessageObserver {
 public:
  static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;
  static constexpr int kExitPassed = 0;
  static constexpr int kExitFailed = 1;
  static constexpr int kExitScriptError = 2;
  static constexpr int kExitNotSaved = Program::kExitNotSaved;

  // registerScenes fills the scene registry (default: the game's scenes); tests pass small scenes.
  ScriptRunner(const ProgramOptions& options, std::ostream& out, std::ostream& err,
               std::function<void(SceneRegistry&)> registerScenes = {});
  ~ScriptRunner() override;

  // Draws screenshots; without one the screenshot command is a script error.
  void setScreenshotter(std::unique_ptr<Screenshotter> screenshotter) { screenshotter_ = std::move(screenshotter); }
  // Called after each command that ran to its end (the demo tells its taps and screenshots).
  void onCommandDone(std::function<void(const ScriptCommand&)> hook) { commandDone_ = std::move(hook); }

  int run(std::istream& script);

  int passed() const { return passed_; }
  int failed() const { return failed_; }
  Program& program() { return program_; }
  RecordingAudio& audio() { return headless_.audio; }
  ScriptedAdverts& adverts() { return headless_.adverts; }
  RecordingLinks& links() { return headless_.links; }

  void messageSent(const SentMessage& message) override;

 private:
  // The command table names the actions below.
  friend const std::vector<ScriptCommandRule>& scriptCommands();

  void execute(const ScriptCommand& command);
  void frame();
  void frames(long count);

  GameObject& object(const std::string& path);
  GameObject& activeObject(const std::string& path);
  void check(const ScriptCommand& command, bool holds, const std::string& expected, const std::string& got);
  // expect position / local-position: the position against the command's X and Y.
  void checkPosition(const ScriptCommand& command, Vec3 at);

  // Commands.
  void doFrames(const ScriptCommand&);
  void doWait(const ScriptCommand&);
  void doFrameTime(const ScriptCommand&);
  void doScene(const ScriptCommand&);
  void doTap(const ScriptCommand&);
  void doPointer(const ScriptCommand&);
  void doPointerAt(const ScriptCommand&);
  void doPress(const ScriptCommand&);
  void doRelease(const ScriptCommand&);
  void doDrag(const ScriptCommand&);
  void doCall(const ScriptCommand&);
  void doMessage(const ScriptCommand&);
  void doClock(const ScriptCommand&);
  void doClockSet(const ScriptCommand&);
  void doAdvert(const ScriptCommand&);
  void doAdvertOutcome(const ScriptCommand&);
  void doRestart(const ScriptCommand&);
  void doSetPref(const ScriptCommand&);
  void doDeletePref(const ScriptCommand&);
  void doScreenshot(const ScriptCommand&);
  void doDump(const ScriptCommand&);

  // Expectations.
  void expectPref(const ScriptCommand&);
  void expectPrefMatches(const ScriptCommand&);
  void expectText(const ScriptCommand&);
  void expectTextMatches(const ScriptCommand&);
  void expectActive(const ScriptCommand&);
  void expectExists(const ScriptCommand&);
  void expectEnabled(const ScriptCommand&);
  void expectColor(const ScriptCommand&);
  void expectPosition(const ScriptCommand&);
  void expectLocalPosition(const ScriptCommand&);
  void expectScene(const ScriptCommand&);
  void expectTimescale(const ScriptCommand&);
  void expectSound(const ScriptCommand&);
  void expectNoSound(const ScriptCommand&);
  void expectMessage(const ScriptCommand&);
  void expectNoMessage(const ScriptCommand&);
  void expectLog(const ScriptCommand&);
  void expectLink(const ScriptCommand&);
  void expectMuted(const ScriptCommand&);
  void expectSaved(const ScriptCommand&);

  bool takeMessage(const GameObject& target, const std::string& name);
  std::vector<std::string> takeEffects();

  void dumpPrefs();
  void dumpTree();
  void dumpLog();

  std::ostream& out_;
  std::ostream& err_;
  // The sound, adverts and links of a run without a window. The program keeps its own store (the
  // data directory's), clock (--clock's), random (--seed's) and log (printed to stderr).
  HeadlessServices headless_;
  Program program_;
  // Drawn over the game in screenshots, as the window draws it.
  SaveNotice notice_{program_};
  PointerDriver driver_;
  std::unique_ptr<Screenshotter> screenshotter_;
  std::function<void(const ScriptCommand&)> commandDone_;
  double frameSeconds_ = kDefaultFrameSeconds;
  size_t effectsSeen_ = 0;
  std::vector<SentMessage> messages_;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace ww
