#include "app/App.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/DesktopLoop.h"
#include "app/ScriptRunner.h"
#include "levels/LevelCatalogue.h"

namespace ww {

namespace {
int runScript(const ProgramOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::ifstream file;
  std::istream* script = &in;
  if (options.scriptPath != "-") {
    std::error_code ec;
    if (std::filesystem::is_directory(options.scriptPath, ec)) {
      err << "wordwheel: the script " << options.scriptPath << " is a directory\n";
      return ScriptRunner::kExitScriptError;
    }
    file.open(options.scriptPath);
    if (!file) {
      err << "wordwheel: cannot read the script " << options.scriptPath << "\n";
      return ScriptRunner::kExitScriptError;
    }
    script = &file;
  }
  ScriptRunner runner(options, out, err);
  runner.setScreenshotter(makeScreenshotter());
  return runner.run(*script);
}
}  // namespace

int runApp(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<ProgramOptions> options = parseCommandLine(args, error);
  if (!options) {
    err << "wordwheel: " << error << " (try --help)\n";
    return 2;
  }
  if (options->help) {
    out << commandLineHelp();
    return 0;
  }
  if (options->version) {
    out << "wordwheel " << WORDWHEEL_VERSION << "\n";
    return 0;
  }
  if (options->listLevels) {
    LevelCatalogue::writeListing(out);
    return 0;
  }
  if (!options->demoDir.empty()) return runDemo(*options, options->demoDir);
  if (options->headless) return runScript(*options, in, out, err);
  return runDesktop(*options);
}

}  // namespace ww
