// What the fuzzers found, kept as regular tests.
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "backends/ScratchDir.h"

namespace ww {
namespace {

// An argument holding a newline or another control character was quoted raw, so the reason ran
// over several lines.
TEST(FuzzFindings, ABadArgumentWithControlCharactersGivesAOneLineReason) {
  const struct {
    std::vector<std::string> args;
    std::string reason;
  } cases[] = {
      {{"--seed\n3"}, "unknown option --seed\\n3"},
      {{"--seed", "1\n2"}, "--seed needs a whole number from 0 to 18446744073709551615, not \"1\\n2\""},
      {{"--clock", "2026\t12\x1b"},
       "--clock needs a time like 2026-12-23T02:21:36 or 2026-12-23T02:21:36.0000000+01:00, not \"2026\\t12\\x1B\""},
      {{"play\r"}, "unexpected argument \"play\\x0D\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parseCommandLine(c.args, error)) << c.reason;
    EXPECT_EQ(error, c.reason);
  }
}

// The standard library read a huge back-reference number or repeat count with a signed overflow
// (undefined behaviour), and expanded a big repeat count into that many copies. Patterns are RE2's
// now: it refuses back-references and counts above 1000, and such a pattern is malformed. A count
// too big to be one is RE2's literal text, and \100 an octal escape.
TEST(FuzzFindings, APatternWithAHugeRepeatCountOrBackReferenceIsMalformed) {
  for (const std::string pattern : {"\\99999999999999999999", "a{2,1000001}", "(a)\\1"}) {
    std::istringstream script("expect text-matches CoinsText \"" + pattern + "\"\n");
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_FALSE(ScriptParser::parse(script, commands, error)) << pattern;
    EXPECT_NE(error.message.find("is not a valid regular expression ("), std::string::npos) << error.message;
  }
  for (const std::string pattern : {"a{2,1000}", "[{]99999", "2147483647", "a{99999999999999999999}", "(a)\\1001"}) {
    std::istringstream script("expect text-matches CoinsText \"" + pattern + "\"\n");
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_TRUE(ScriptParser::parse(script, commands, error)) << pattern << ": " << error.message;
  }
}

// The standard library's matcher recursed once per character of the text (a long stored value
// overflowed the stack; so did fourteen nested groups on 2,000 characters) and backtracked
// without end ((a|aa)*b on 2,000 characters, ((a*)*)*b on 30). RE2 matches in linear time.
TEST(FuzzFindings, PatternsMatchLongTextsAndNestedGroupsWithoutEnd) {
  ScratchDir dir;
  ProgramOptions options;
  options.headless = true;
  options.dataDir = dir.path();
  std::ostringstream out, err;
  ScriptRunner runner(options, out, err);
  const std::string nested = std::string(14, '(') + "a" + std::string(14, ')') + "*";
  std::istringstream script("set-pref string long \"" + std::string(100000, 'a') + "\"\n" + "set-pref string a2000 \"" +
                            std::string(2000, 'a') + "\"\n" + "set-pref string a30 \"" + std::string(30, 'a') + "\"\n" +
                            "expect pref-matches long \"(a|b)*\"\n" + "expect pref-matches a2000 \"" + nested + "\"\n" +
                            "expect pref-matches a2000 \"(a|aa)*b\"\n" + "expect pref-matches a30 \"((a*)*)*b\"\n");
  EXPECT_EQ(runner.run(script), ScriptRunner::kExitFailed) << err.str();
  EXPECT_EQ(runner.passed(), 2);
  EXPECT_EQ(runner.failed(), 2);
  EXPECT_NE(out.str().find("FAIL 6: expect pref-matches a2000 \"(a|aa)*b\": expected matching"), std::string::npos);
  EXPECT_NE(out.str().find("FAIL 7: expect pref-matches a30 \"((a*)*)*b\": expected matching"), std::string::npos);
}

}  // namespace
}  // namespace ww
