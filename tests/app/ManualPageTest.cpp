// The manual page (data/wordwheel.6.in, as CMake fills it in) against what the program does.
#include <gtest/gtest.h>
#include <re2/re2.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/BuildPaths.h"
#include "support/Files.h"

namespace ww::test {
namespace {

// The page's lines as a reader sees their words: "\-" is a hyphen, font changes and quotes go.
std::vector<std::string> manualPageLines() {
  std::vector<std::string> lines;
  std::istringstream page(readFile(test::manualPagePath()));
  for (std::string line; std::getline(page, line);) {
    // The pattern is a literal backslash and a hyphen, so ".B \-\-seed" becomes ".B --seed" and
    // can be compared with the help text.
    RE2::GlobalReplace(&line, R"(\\-)", "-");
    // Only the one-letter font escapes B, I, R and P are removed; any other font escape would stay
    // in the text. Dropping the quotes also lets a quoted heading match a section name.
    RE2::GlobalReplace(&line, R"(\\f[BIRP]|")", "");
    lines.push_back(line);
  }
  return lines;
}

// The first word of each tagged paragraph (.TP, then a .B/.BI/.BR line) in the section `name`.
std::set<std::string> tagsInSection(const std::string& name) {
  const std::vector<std::string> lines = manualPageLines();
  std::set<std::string> tags;
  bool inSection = false;
  static const RE2 tagLine(R"(^\.(?:B|BI|BR|I|IB|IR) +([^ ,]+))");
  for (size_t i = 0; i < lines.size(); ++i) {
    // Each .SH line decides afresh, so the next heading ends the section. The whole line must
    // match, not just its start.
    if (lines[i].starts_with(".SH ")) inSection = lines[i] == ".SH " + name;
    std::string tag;
    // The bound on i + 1 covers a page that ends in .TP. Only the first word is kept: ".BR --seed
    // , --clock" would yield "--seed" alone, so an option that shares a tag line is not seen.
    if (inSection && lines[i] == ".TP" && i + 1 < lines.size() && RE2::PartialMatch(lines[i + 1], tagLine, &tag))
      tags.insert(tag);
  }
  return tags;
}

std::set<std::string> optionsOfHelp() {
  const std::string help = commandLineHelp();
  std::set<std::string> options;
  static const RE2 option(R"((--[a-z][a-z-]*))");
  // The piece only views help, so help must outlive it. Each match moves the start of rest past
  // itself, which ends the loop.
  re2::StringPiece rest(help);
  for (std::string found; RE2::FindAndConsume(&rest, option, &found);) options.insert(found);
  return options;
}

TEST(ManualPageTest, EveryOptionOfHelpIsDescribed) {
  const std::set<std::string> described = tagsInSection("OPTIONS");
  // Without this, an empty help text would let the loop below pass with nothing checked.
  ASSERT_FALSE(optionsOfHelp().empty());
  for (const std::string& option : optionsOfHelp())
    EXPECT_TRUE(described.contains(option)) << "--help lists " << option << "; the manual page's OPTIONS do not";
}

TEST(ManualPageTest, EveryOptionDescribedIsOneTheProgramTakes) {
  const std::set<std::string> options = optionsOfHelp();
  for (const std::string& option : tagsInSection("OPTIONS"))
    EXPECT_TRUE(options.contains(option)) << "the manual page describes " << option << "; --help does not list it";
}

// The variables the game itself reads, found where it reads them: every getenv("NAME") in src/.
TEST(ManualPageTest, EveryEnvironmentVariableTheGameReadsIsDescribed) {
  std::set<std::string> read;
  // The custom delimiter is needed because the pattern itself contains a closing parenthesis
  // followed by a quote, which would end a plain raw string.
  static const RE2 getenvCall(R"re(getenv\("([A-Z_0-9]+)"\))re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(test::sourceDir()) + "/src")) {
    if (!entry.is_regular_file()) continue;
    const std::string source = readFile(entry.path());
    re2::StringPiece rest(source);
    for (std::string name; RE2::FindAndConsume(&rest, getenvCall, &name);) read.insert(name);
  }
  ASSERT_TRUE(read.contains("XDG_DATA_HOME")) << "the search for getenv calls found too little";
  std::string described;
  for (const std::string& line : manualPageLines()) described += line + "\n";
  const size_t section = described.find(".SH ENVIRONMENT");
  ASSERT_NE(section, std::string::npos);
  // When ENVIRONMENT is the last section, find gives npos; the length is then still larger than
  // what is left, and substr stops at the end of the page.
  const std::string environment = described.substr(section, described.find(".SH ", section + 1) - section);
  // The name may follow others on its tag line, but a space, comma or newline must come after it,
  // so a described XDG_DATA_HOME does not count for a variable named XDG_DATA.
  for (const std::string& name : read)
    EXPECT_TRUE(RE2::PartialMatch(environment, "\\n\\.BR? ([A-Z_, ]* )?" + RE2::QuoteMeta(name) + "[ ,\\n]"))
        << "the game reads " << name << "; the manual page's ENVIRONMENT does not describe it";
}

TEST(ManualPageTest, TheTitleCarriesTheProgramVersion) {
  const std::vector<std::string> lines = manualPageLines();
  const auto title =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with(".TH "); });
  ASSERT_NE(title, lines.end());
  // The page's quotes are already gone here, so the title is searched for the bare words and the
  // version.
  EXPECT_NE(title->find(std::string("Wordwheel ") + WORDWHEEL_VERSION), std::string::npos) << *title;
}

}  // namespace
}  // namespace ww::test
