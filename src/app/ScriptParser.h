#pragma once
// Reads an automation script into commands, checking every line's shape before anything runs.
//
//   std::vector<ScriptCommand> commands;
//   ScriptError error;
//   if (!ScriptParser::parse(input, commands, error)) report(error);   // a malformed line: exit 2
#include <istream>
#include <string>
#include <vector>

namespace ww {

struct ScriptCommand {
  int line = 0;
  std::string text;  // as written, without its comment
  std::string name;  // "tap", "expect text", ...
  std::vector<std::string> args;
  bool isExpectation() const { return name.starts_with("expect "); }
};

struct ScriptError {
  int line = 0;
  std::string text;
  std::string message;
};

class ScriptParser {
 public:
  static bool parse(std::istream& input, std::vector<ScriptCommand>& commands, ScriptError& error);

  // Splits a line into words: spaces separate, double quotes make one word, \" inside quotes is a
  // quote, a word starting with # begins a comment (except a colour like #FF8800). `text` gets the
  // line without its comment, trimmed. False with a reason for an unclosed quote.
  static bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& text,
                         std::string& error);

  // Parses a line's words into a command; false with a reason when the command is unknown or its
  // arguments do not fit.
  static bool toCommand(const std::vector<std::string>& words, ScriptCommand& command, std::string& error);

  // Shared with the runner, which reads the values the parser accepted.
  static bool readNumber(const std::string& word, double& value);
  static bool readCount(const std::string& word, long& value);
  static bool readInt(const std::string& word, int& value);
  static bool isColour(const std::string& word);
};

}  // namespace ww
