// What the fuzzers found, kept as regular tests.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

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

}  // namespace
}  // namespace ww
