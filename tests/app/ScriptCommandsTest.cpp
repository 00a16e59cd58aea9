// The script language is written down in one table (src/app/ScriptCommands.cpp); the parser and the
// runner work from it, and --help and docs/automation.md must say the same.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptCommands.h"
#include "app/ScriptParser.h"
#include "support/BuildPaths.h"
#include "support/Files.h"

namespace ww::test {
namespace {

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A usage with alternatives ("dump prefs|tree|log") stands for each of its forms ("dump prefs", ...).
std::vector<std::string> formsOf(const std::string& usage) {
  std::vector<std::string> forms{""};
  for (const std::string& word : wordsOf(usage)) {
    std::vector<std::string> choices;
    std::istringstream in(word);
    for (std::string choice; std::getline(in, choice, '|');) choices.push_back(choice);
    std::vector<std::string> longer;
    for (const std::string& form : forms)
      for (const std::string& choice : choices) longer.push_back(form.empty() ? choice : form + " " + choice);
    forms = longer;
  }
  return forms;
}

// The first cell of each row of the tables under "## Commands" and "## Expectations".
std::vector<std::string> documentedCells() {
  std::istringstream doc(readFile(std::string(test::sourceDir()) + "/docs/automation.md"));
  std::vector<std::string> cells;
  bool inTables = false;
  for (std::string line; std::getline(doc, line);) {
    if (line.starts_with("## ")) inTables = line == "## Commands" || line == "## Expectations";
    if (!inTables || !line.starts_with("| `")) continue;
    cells.push_back(line.substr(2, line.find(" |", 2) - 2));
  }
  return cells;
}

// The backticked spans of a cell.
std::vector<std::string> spansOf(const std::string& cell) {
  std::vector<std::string> spans;
  for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
    const size_t close = cell.find('`', open + 1);
    if (close == std::string::npos) break;
    spans.push_back(cell.substr(open + 1, close - open - 1));
    open = close;
  }
  return spans;
}

// The command a span of the docs begins with: "expect text" for `expect text OBJECT "VALUE"`.
std::string commandOf(const std::string& span) {
  const std::vector<std::string> words = wordsOf(span);
  if (words.empty()) return "";
  return words[0] == "expect" && words.size() > 1 ? words[0] + " " + words[1] : words[0];
}

TEST(ScriptCommands, EveryCommandHasAnActionAUsageThatNamesItAndAnArgumentCountItsUsageShows) {
  std::set<std::string> names;
  for (const ScriptCommandRule& command : scriptCommands()) {
    EXPECT_TRUE(names.insert(command.name).second) << command.name << " is in the table twice";
    EXPECT_NE(command.action, nullptr) << command.name;
    EXPECT_EQ(commandOf(command.usage), command.name) << command.usage;
    EXPECT_EQ(findScriptCommand(command.name), &command) << command.name;
    // The usage's words after the name: the required arguments, then the optional ones in brackets.
    const size_t shown = wordsOf(command.usage).size() - wordsOf(command.name).size();
    EXPECT_EQ(shown, command.required.size() + command.optional.size()) << command.usage;
  }
}

TEST(ScriptCommands, TheParserMakesEachCommandWithItsRowOfTheTable) {
  std::vector<std::string> words{"expect", "scene", "GamePlay"};
  ScriptCommand command;
  std::string error;
  ASSERT_TRUE(ScriptParser::toCommand(words, command, error)) << error;
  EXPECT_EQ(command.rule, findScriptCommand("expect scene"));
  EXPECT_EQ(command.rule->usage, "expect scene NAME");
}

TEST(ScriptCommands, HelpListsEveryUsage) {
  const std::string help = commandLineHelp();
  for (const ScriptCommandRule& command : scriptCommands())
    EXPECT_NE(help.find("\n  " + command.usage + "\n"), std::string::npos) << command.usage;
}

TEST(ScriptCommands, TheAutomationGuideDescribesEveryCommandInItsForm) {
  std::set<std::string> spans;
  for (const std::string& cell : documentedCells())
    for (const std::string& span : spansOf(cell)) spans.insert(span);
  ASSERT_GT(spans.size(), 30u) << "the tables of docs/automation.md were not found";
  for (const ScriptCommandRule& command : scriptCommands()) {
    if (spans.contains(command.usage)) continue;
    for (const std::string& form : formsOf(command.usage))
      EXPECT_TRUE(spans.contains(form)) << "docs/automation.md shows neither `" << command.usage << "` nor `" << form
                                        << "`";
  }
}

// Each row names its commands at the start of each of its forms ("`press` / `release`").
TEST(ScriptCommands, TheAutomationGuideNamesNoCommandTheTableLacks) {
  for (const std::string& cell : documentedCells()) {
    for (size_t at = 0; at != std::string::npos;) {
      const size_t slash = cell.find(" / ", at);
      const std::string form = cell.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
      const std::vector<std::string> spans = spansOf(form);
      ASSERT_FALSE(spans.empty()) << cell;
      EXPECT_NE(findScriptCommand(commandOf(spans.front())), nullptr)
          << "docs/automation.md: `" << spans.front() << "` in the row " << cell;
      at = slash == std::string::npos ? slash : slash + 3;
    }
  }
}

}  // namespace
}  // namespace ww::test
