#pragma once
// The script language in one table: each command's name, the shape of its arguments, its usage
// text and the runner's action. The parser checks every line against it, the runner calls the
// action it names, --help lists the usages, and a test holds docs/automation.md's tables to it.
//
//   const ScriptCommandRule* rule = findScriptCommand("expect text");
//   std::string usage = rule->usage;  // "expect text OBJECT \"VALUE\""
#include <functional>
#include <string>
#include <vector>

namespace ww {

class ScriptRunner;
struct ScriptCommand;

// Checks one argument word; false with a one-line reason.
using ArgumentCheck = std::function<bool(const std::string& word, std::string& error)>;
// Checks the arguments together, once each has passed its own check (set-pref's value by its type).
using ArgumentsCheck = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

struct ScriptCommandRule {
  std::string name;  // "tap", "expect text"
  std::vector<ArgumentCheck> required;
  std::vector<ArgumentCheck> optional;
  std::string usage;  // "tap OBJECT"; "a|b" where one of the words stands
  void (ScriptRunner::*action)(const ScriptCommand&) = nullptr;
  ArgumentsCheck together = nullptr;

  bool takes(size_t arguments) const {
    return arguments >= required.size() && arguments <= required.size() + optional.size();
  }
};

// Every command, in the order docs/automation.md lists them.
const std::vector<ScriptCommandRule>& scriptCommands();
// The command of that name ("tap", "expect text"), or nullptr.
const ScriptCommandRule* findScriptCommand(const std::string& name);

}  // namespace ww
