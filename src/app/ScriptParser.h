#pragma once
// Reads an automation script into commands, checking every line's shape before anything runs.
//
//   std::vector<ScriptCommand> commands;
//   ScriptError error;
//   if (!ScriptParser::parse(input, commands, error)) report(error);   // a malformed line: exit 2
#include <re2/re2.h>

#include <istream>
#include <string>
#include <vector>

namespace ww {

struct ScriptCommandRule;

struct ScriptCommand {
  int line = 0;
  std::string text;  // as written, without its comment
  std::string name;  // "tap", "expect text", ...
  std::vector<std::string> args;
  const ScriptCommandRule* rule = nullptr;  // its row of the command table (ScriptCommands.h)
  bool isExpectation() const { return name.starts_with("expect "); }
};

struct ScriptError {
  int line = 0;
  std::string text;
  std::string message;
};

class ScriptParser {
 public:
  // The most frames one command may run (frames N, or a wait at the current frame time): about 46
  // hours at 1/60 s, a few minutes of a headless run; a script meant to finish stays below it.
  static constexpr long kMaxFrames = 10'000'000;
  static constexpr double kMaxWaitSeconds = 365.0 * 24 * 3600;
  static constexpr double kMinFrameSeconds = 0.0001;
  static constexpr double kMaxFrameSeconds = 24.0 * 3600;

  static bool parse(std::istream& input, std::vector<ScriptCommand>& commands, ScriptError& error);

  // Splits a line into words: spaces separate, double quotes make one word, \" inside quotes is a
  // quote, a word starting with # begins a comment (except a colour like #FF8800). `text` gets the
  // line without its comment, trimmed. False with a reason for an unclosed quote.
  static bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& text,
                         std::string& error);

  // Parses a line's words into a command by the command table; false with a reason when the
  // command is unknown or its arguments do not fit.
  static bool toCommand(const std::vector<std::string>& words, ScriptCommand& command, std::string& error);

  // Shared with the runner, which reads the values the parser accepted.
  static bool readNumber(const std::string& word, double& value);
  static bool readCount(const std::string& word, long& value);
  static bool readInt(const std::string& word, int& value);
  static bool isColour(const std::string& word);
  // How the script's patterns are compiled (RE2, quiet about errors: the parser reports them).
  static const RE2::Options& patternOptions();
};

}  // namespace ww
