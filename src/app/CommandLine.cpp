/*
 * Turns the argument list into ProgramOptions by looking each argument up in a table of rules,
 * whose functions store the value and may refuse it. Arguments are taken left to right, so a later
 * option overwrites an earlier one that sets the same field, and the first refusal ends the parse.
 * Rules about options used together wait until the whole list is read, so their order does not
 * matter. A refusal travels back as an error text, which parseCommandLine makes printable.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>

#include "app/ScriptCommands.h"
#include "platform/ClockArgument.h"
#include "platform/Printable.h"

namespace ww {

namespace {

// One row of the option table. apply returns false to refuse the value and must then set error; a
// flag's apply gets an empty value, because parseArguments has already refused a given one. The
// name is compared whole, so a shortened --head is unknown.
struct OptionRule {
  const char* name;
  const char* valueName;  // nullptr for a flag
  std::function<bool(ProgramOptions&, const std::string& value, std::string& error)> apply;
};

// Refuses only an empty value, as in --data-dir= with nothing after it. The callers store the
// value before asking, which has no effect on a refusal because parseArguments then drops the
// options.
bool needsText(const std::string& option, const std::string& value, const char* what, std::string& error) {
  if (!value.empty()) return true;
  error = option + " needs " + what;
  return false;
}

// Accepts decimal digits only, up to the very end. from_chars takes no leading space or plus sign;
// 12x stops before the x, so ptr differs from end; 18446744073709551616 is out of range and sets
// ec; -1 fails because seed is unsigned.
bool parseSeed(const std::string& value, ProgramOptions& options, std::string& error) {
  uint64_t seed = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, seed);
  if (value.empty() || ec != std::errc() || ptr != end) {
    error = "--seed needs a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
    return false;
  }
  options.seed = seed;
  return true;
}

bool parseClock(const std::string& value, ProgramOptions& options, std::string& error) {
  const std::optional<DateTime> when = parseClockArgument(value);
  if (!when) {
    error = "--clock needs a time like 2026-12-23T02:21:36 or 2026-12-23T02:21:36.0000000+01:00, not \"" + value + "\"";
    return false;
  }
  // Length tells the two accepted forms apart: 2026-12-23T02:21:36 has 19 characters and leaves
  // the offset free, while 2026-12-23T02:21:36.0000000+01:00 has 33 and fixes it.
  options.clock = *when;
  // A bare wall time is read in the machine's zone and keeps following it.
  options.clockFixedOffset = value.size() != 19;
  return true;
}

// Built on the first call and kept until the program ends, so the pointers findOption gives out
// stay valid. Most flag rows return their own assignment, whose value is true and so means
// accepted.
const std::vector<OptionRule>& optionTable() {
  static const std::vector<OptionRule> table = {
      {"--help", nullptr, [](ProgramOptions& o, const std::string&, std::string&) { return o.help = true; }},
      {"--version", nullptr, [](ProgramOptions& o, const std::string&, std::string&) { return o.version = true; }},
      {"--list-levels", nullptr, [](ProgramOptions& o, const std::string&, std::string&) { return o.listLevels = true; }},
      {"--headless", nullptr, [](ProgramOptions& o, const std::string&, std::string&) { return o.headless = true; }},
      {"--fullscreen", nullptr, [](ProgramOptions& o, const std::string&, std::string&) { return o.fullscreen = true; }},
      {"--reduced-motion", nullptr,
       [](ProgramOptions& o, const std::string&, std::string&) {
         o.reducedMotion = true;
         return true;
       }},
      {"--full-motion", nullptr,
       [](ProgramOptions& o, const std::string&, std::string&) {
         // Assigned and returned apart, because returning the assigned false would mean a refusal.
         o.reducedMotion = false;
         return true;
       }},
      {"--debug-rewards", nullptr,
       [](ProgramOptions& o, const std::string&, std::string&) { return o.settings.debugRewards = true; }},
      {"--script", "FILE",
       [](ProgramOptions& o, const std::string& v, std::string& e) {
         o.scriptPath = v;
         return needsText("--script", v, "a file name (or - for standard input)", e);
       }},
      {"--data-dir", "DIR",
       [](ProgramOptions& o, const std::string& v, std::string& e) {
         o.dataDir = v;
         return needsText("--data-dir", v, "a directory", e);
       }},
      {"--screenshot-dir", "DIR",
       [](ProgramOptions& o, const std::string& v, std::string& e) {
         o.screenshotDir = v;
         return needsText("--screenshot-dir", v, "a directory", e);
       }},
      {"--demo", "DIR",
       [](ProgramOptions& o, const std::string& v, std::string& e) {
         o.demoDir = v;
         return needsText("--demo", v, "a directory", e);
       }},
      {"--seed", "N", [](ProgramOptions& o, const std::string& v, std::string& e) { return parseSeed(v, o, e); }},
      {"--clock", "ISO", [](ProgramOptions& o, const std::string& v, std::string& e) { return parseClock(v, o, e); }},
      {"--advert-game-id", "ID",
       [](ProgramOptions& o, const std::string& v, std::string& e) {
         o.settings.advertGameId = v;
         return needsText("--advert-game-id", v, "an identifier", e);
       }},
      {"--store-page-link", "URL",
       [](ProgramOptions& o, const std::string& v, std::string& e) {
         o.settings.storePageLink = v;
         return needsText("--store-page-link", v, "a link", e);
       }},
      {"--purchase-object-name", "NAME",
       [](ProgramOptions& o, const std::string& v, std::string& e) {
         o.settings.purchaseObjectName = v;
         return needsText("--purchase-object-name", v, "an object name", e);
       }},
  };
  return table;
}

const OptionRule* findOption(const std::string& name) {
  for (const OptionRule& rule : optionTable())
    if (name == rule.name) return &rule;
  return nullptr;
}

// The combinations that make no sense, once every option is read.
bool checkCombination(const ProgramOptions& options, std::string& error) {
  // These requests pass with any combination, so --help --script a.wws is accepted; an unknown
  // option beside them has already been refused in parseArguments.
  if (options.help || options.version || options.listLevels) return true;
  if (!options.scriptPath.empty() && !options.headless) {
    error = "--script goes with --headless";
    return false;
  }
  // Reached with a script only when --headless is given too, as the check above refuses it
  // otherwise.
  if (!options.demoDir.empty() && !options.scriptPath.empty()) {
    error = "--demo and --script do not go together";
    return false;
  }
  if (options.headless && options.scriptPath.empty() && options.demoDir.empty()) {
    error = "--headless needs --script FILE";
    return false;
  }
  if (options.headless && options.fullscreen) {
    error = "--fullscreen does not go with --headless";
    return false;
  }
  return true;
}

// Walks the list by index because an option may use up the next argument as its value. Options
// come back only if every argument and then the combination pass; nothing partly filled reaches
// the caller.
std::optional<ProgramOptions> parseArguments(const std::vector<std::string>& args, std::string& error) {
  ProgramOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Splits at the first equals sign: --seed=5 becomes --seed and 5, and --store-page-link=a?b=c
    // keeps a?b=c as its value. Only arguments starting with two dashes are split, so a plain a=b
    // is reported whole as unexpected.
    if (const size_t equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
      inlineValue = name.substr(equals + 1);
      name.resize(equals);
    }
    const OptionRule* rule = findOption(name);
    if (!rule) {
      error = name.starts_with("-") ? "unknown option " + name : "unexpected argument \"" + name + "\"";
      return std::nullopt;
    }
    std::string value;
    if (rule->valueName) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like: --script --headless makes --headless
        // the file name, and checkCombination then refuses the script because the headless option
        // was never set.
        value = args[++i];
      } else {
        error = name + " needs " + rule->valueName;
        return std::nullopt;
      }
    } else if (inlineValue) {
      // Even --help= lands here, since inlineValue then holds an empty string rather than nothing.
      error = name + " takes no value";
      return std::nullopt;
    }
    if (!rule->apply(options, value, error)) return std::nullopt;
  }
  if (!checkCombination(options, error)) return std::nullopt;
  return options;
}

}  // namespace

// error is written only on a refusal, so callers test the returned optional and not the text.
std::optional<ProgramOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  std::optional<ProgramOptions> options = parseArguments(args, error);
  // The reason quotes arguments as given; printable() keeps it one line.
  if (!options) error = printable(error);
  return options;
}

namespace {
// The script commands, one usage a line, from the command table.
std::string scriptCommandsHelp() {
  std::string help = "\nScript commands (one a line; docs/automation.md says what each does):\n";
  for (const ScriptCommandRule& command : scriptCommands()) help += "  " + command.usage + "\n";
  return help;
}
}  // namespace

// The option lines are fixed text that nothing compares with optionTable, and the level count of
// 250 is typed in too, so a change to either has to be repeated here by hand. The script commands
// come from their own table and follow it by themselves.
std::string commandLineHelp() {
  return "Usage: wordwheel [OPTION]...\n"
         "A word puzzle: drag across the letters of the wheel to fill the answer boxes.\n"
         "With no option the game opens in a window.\n"
         "\n"
         "  --headless --script FILE   play an automation script with no window (FILE - reads stdin)\n"
         "  --list-levels              print the 250 built-in levels, one a line, and exit\n"
         "  --demo DIR                 play the first three levels of a fresh store, writing a\n"
         "                             screenshot of each screen to DIR\n"
         "  --fullscreen               open the window full screen\n"
         "  --reduced-motion           effects end at once (no fly-ins, shakes, fades or count-ups);\n"
         "                             kept for later runs\n"
         "  --full-motion              the effects move again (kept for later runs)\n"
         "  --data-dir DIR             keep the save (prefs.sqlite) in DIR\n"
         "                             (default $XDG_DATA_HOME/wordwheel or ~/.local/share/wordwheel;\n"
         "                             a fresh temporary directory with --headless)\n"
         "  --seed N                   seed the random numbers\n"
         "  --clock ISO                start the device clock at ISO (2026-12-23T02:21:36 local time,\n"
         "                             or 2026-12-23T02:21:36.0000000+01:00)\n"
         "  --screenshot-dir DIR       where the screenshot script command writes\n"
         "  --advert-game-id ID        the game's identifier at the advert service\n"
         "  --store-page-link URL      the store page that rate-us opens\n"
         "  --purchase-object-name NAME  the scene object that receives purchases\n"
         "  --debug-rewards            show the reward scene's test buttons\n"
         "  --help                     print this help and exit\n"
         "  --version                  print the version and exit\n"
         "\n"
         "Exit status: 0 success; 1 a script expectation failed or the game could not start;\n"
         "2 a bad command line or a malformed script; 3 the game ran but its last progress could\n"
         "not be saved (the line before says why).\n" +
         scriptCommandsHelp();
}

}  // namespace ww
