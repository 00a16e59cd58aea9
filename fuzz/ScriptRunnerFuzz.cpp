// Short automation scripts played against the real game: any taps, drags, clock moves, stored
// values, adverts and restarts the fuzzer comes up with, on a fresh store each time. Nothing may
// crash, leak or trip a sanitizer. Scripts that would only spend time (many frames, long waits)
// are cut off before they run.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"

namespace {

constexpr size_t kMaxCommands = 40;
constexpr long kMaxFrames = 30;
constexpr double kMaxSeconds = 2.0;
constexpr int kMaxRestarts = 2;

bool quickEnough(const std::vector<ww::ScriptCommand>& commands) {
  if (commands.size() > kMaxCommands) return false;
  int restarts = 0;
  for (const ww::ScriptCommand& c : commands) {
    long count = 0;
    double seconds = 0;
    if (c.name == "frames" && (!ww::ScriptParser::readCount(c.args[0], count) || count > kMaxFrames)) return false;
    if (c.name == "wait" && (!ww::ScriptParser::readNumber(c.args[0], seconds) || seconds > kMaxSeconds)) return false;
    if (c.name == "restart" && ++restarts > kMaxRestarts) return false;
  }
  return true;
}

// One data directory for the whole run, emptied before each input and removed at exit.
class ScratchDataDir {
 public:
  ScratchDataDir() {
    path_ = (std::filesystem::temp_directory_path() / "wordwheel-fuzz-XXXXXX").string();
    if (!::mkdtemp(path_.data())) std::abort();
  }
  ~ScratchDataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& dataDir() {
  static const ScratchDataDir dir;
  return dir.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream check(text);
  std::vector<ww::ScriptCommand> commands;
  ww::ScriptError error;
  if (!ww::ScriptParser::parse(check, commands, error) || !quickEnough(commands)) return -1;

  std::error_code ignored;
  std::filesystem::remove_all(dataDir(), ignored);
  std::filesystem::create_directory(dataDir(), ignored);
  ww::ProgramOptions options;
  options.headless = true;
  options.scriptPath = "-";
  options.dataDir = dataDir();
  options.clock = ww::DateTime::fromUnixSeconds(1'798'000'000, 0);
  std::ostringstream out, err;
  std::istringstream script(text);
  ww::ScriptRunner runner(options, out, err);
  (void)runner.run(script);
  return 0;
}
