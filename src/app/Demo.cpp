/*
 * Plays the demo script through the same runner that --headless uses, with a screenshotter
 * required, and reports taps and screenshots on standard output as the runner announces them. The
 * runner's own results are held back and shown only if the script does not pass.
 */
#include "app/Demo.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/DesktopLoop.h"
#include "app/ScriptRunner.h"

namespace ww {

namespace {
// "03-level-1-OR.png" is told as "level 1 OR".
std::string screenOf(const std::string& file) {
  // Drops a four-character extension, then the first three characters if the third is a dash:
  // 03-level-1-OR, then level-1-OR.
  std::string what = file.substr(0, file.size() - 4);
  if (what.size() > 3 && what[2] == '-') what.erase(0, 3);
  for (char& c : what)
    if (c == '-') c = ' ';
  return what;
}
}  // namespace

int runDemo(const ProgramOptions& options, const std::string& dir) {
  std::unique_ptr<Screenshotter> screenshots = makeScreenshotter();
  if (!screenshots) {
    std::cerr << "wordwheel: the demo needs the desktop front end, which is not built in\n";
    return ScriptRunner::kExitScriptError;
  }
  // A copy, so that dir can replace any --screenshot-dir given.
  ProgramOptions demo = options;
  demo.screenshotDir = dir;
  std::ostringstream results;  // the FAIL lines and the count: shown only when the demo stops
  ScriptRunner runner(demo, results, std::cerr);
  runner.setScreenshotter(std::move(screenshots));
  int shots = 0;
  // Set before run, which makes the calls; shots and dir are captured by reference and outlive
  // that run.
  runner.onCommandDone([&](const ScriptCommand& command) {
    if (command.name == "tap") std::cout << "demo: tap " << command.args[0] << std::endl;
    if (command.name != "screenshot") return;
    ++shots;
    std::cout << "demo: " << screenOf(command.args[0]) << " -> "
              << (std::filesystem::path(dir) / command.args[0]).string() << std::endl;
  });
  std::istringstream script(demoScript());
  const int status = runner.run(script);
  if (status != ScriptRunner::kExitPassed) {
    std::cerr << results.str() << "wordwheel: the demo stopped\n";
    return status;
  }
  std::cout << "demo: done: " << shots << " screenshots in " << dir << std::endl;
  return 0;
}

}  // namespace ww
