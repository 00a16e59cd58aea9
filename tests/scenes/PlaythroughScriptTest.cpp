// The committed 250-level playthrough (tests/scripts/playthrough_250.wws, run against the real
// binary by CTest) is what its generator writes today.
//
// After a change to the levels or the generator:
//   WORDWHEEL_REGENERATE=1 build/wordwheel_tests --gtest_filter='PlaythroughScript.*'
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/BuildPaths.h"
#include "support/Files.h"
#include "support/PlaythroughScript.h"

namespace ww::test {
namespace {

const std::string kScriptPath = std::string(test::sourceDir()) + "/tests/scripts/playthrough_250.wws";

TEST(PlaythroughScript, TheCommittedScriptIsWhatTheGeneratorWrites) {
  const std::string generated = playthroughScript();
  if (std::getenv("WORDWHEEL_REGENERATE")) {
    writeFile(kScriptPath, generated);
  }
  EXPECT_TRUE(readFile(kScriptPath) == generated)
      << kScriptPath << " is out of date; regenerate it with WORDWHEEL_REGENERATE=1 wordwheel_tests "
      << "--gtest_filter='PlaythroughScript.*'";
}

TEST(PlaythroughScript, EveryLevelIsPlayedToItsCompletionAndTheLastUnlocks251) {
  PlaythroughFigures figures;
  const std::string script = playthroughScript(&figures);
  size_t completions = 0;
  for (size_t at = script.find("expect active CompleteDialog yes"); at != std::string::npos;
       at = script.find("expect active CompleteDialog yes", at + 1))
    ++completions;
  EXPECT_EQ(completions, 250u);
  EXPECT_NE(script.find("# level 249:"), std::string::npos);
  EXPECT_TRUE(script.ends_with("expect pref unlock 251\n"));
  EXPECT_GT(figures.drags, 250);
  EXPECT_GT(figures.giftsPaid, 0);
}

}  // namespace
}  // namespace ww::test
