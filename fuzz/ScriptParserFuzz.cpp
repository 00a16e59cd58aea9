// The automation script parser on any text: nothing crashes, a script it accepts is a list of
// known commands in line order, and a script it refuses names a line and says why.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<ww::ScriptCommand> commands;
  ww::ScriptError error;
  if (ww::ScriptParser::parse(input, commands, error)) {
    int line = 0;
    for (const ww::ScriptCommand& command : commands) {
      if (command.name.empty() || command.line <= line) std::abort();
      line = command.line;
    }
  } else if (error.line <= 0 || error.message.empty() || error.message.find('\n') != std::string::npos) {
    std::abort();
  }
  return 0;
}
