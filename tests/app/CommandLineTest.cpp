/*
 * Checks parseCommandLine through two tables, one of argument lists it must accept and one of
 * lists it must refuse, and then checks the help text. An accepted list yields options that a
 * predicate inspects; a refused one yields no options and a message in the error string. Each
 * table row is independent, so a new option or rule needs only a new row, plus its name in the
 * help test's list.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>

namespace ww {
namespace {

// One accepted command line. The predicate looks only at the fields its row is about, so a row
// does not notice side effects on other options; name is what identifies the row in a failure.
struct GoodCase {
  const char* name;
  std::vector<std::string> args;
  std::function<bool(const ProgramOptions&)> holds;
};

TEST(CommandLine, ReadsEveryOption) {
  const std::vector<GoodCase> cases = {
      {"no arguments plays in a window", {}, [](const ProgramOptions& o) { return !o.headless && o.scriptPath.empty(); }},
      {"help", {"--help"}, [](const ProgramOptions& o) { return o.help; }},
      {"version", {"--version"}, [](const ProgramOptions& o) { return o.version; }},
      {"list levels", {"--list-levels"}, [](const ProgramOptions& o) { return o.listLevels; }},
      {"script", {"--headless", "--script", "a.wws"},
       [](const ProgramOptions& o) { return o.headless && o.scriptPath == "a.wws"; }},
      {"script from stdin", {"--headless", "--script", "-"}, [](const ProgramOptions& o) { return o.scriptPath == "-"; }},
      {"value after =", {"--headless", "--script=b.wws"}, [](const ProgramOptions& o) { return o.scriptPath == "b.wws"; }},
      {"data dir", {"--data-dir", "/tmp/x"}, [](const ProgramOptions& o) { return o.dataDir == "/tmp/x"; }},
      {"seed", {"--seed", "18446744073709551615"},
       [](const ProgramOptions& o) { return o.seed && *o.seed == 18446744073709551615ull; }},
      {"clock with offset", {"--clock", "2026-12-23T02:21:36.0000000+01:00"},
       [](const ProgramOptions& o) {
         // The offset +01:00 must come out as 60 minutes and be flagged as fixed. Formatting the
         // clock again has to give the same text, seven fraction digits included, which shows that
         // the time was not converted to another zone on the way.
         return o.clock && o.clock->offsetMinutes() == 60 && o.clockFixedOffset &&
                o.clock->formatRoundTrip() == "2026-12-23T02:21:36.0000000+01:00";
       }},
      {"clock in local time", {"--clock", "2026-12-23T02:21:36"},
       [](const ProgramOptions& o) { return o.clock && !o.clockFixedOffset && o.clock->localFields().hour == 2; }},
      {"screenshot dir", {"--screenshot-dir", "shots"}, [](const ProgramOptions& o) { return o.screenshotDir == "shots"; }},
      {"advert game id", {"--advert-game-id", "42"}, [](const ProgramOptions& o) { return o.settings.advertGameId == "42"; }},
      {"store page", {"--store-page-link", "https://example.org/x"},
       [](const ProgramOptions& o) { return o.settings.storePageLink == "https://example.org/x"; }},
      {"purchase object", {"--purchase-object-name", "Shopkeeper"},
       [](const ProgramOptions& o) { return o.settings.purchaseObjectName == "Shopkeeper"; }},
      {"settings keep defaults", {}, [](const ProgramOptions& o) { return o.settings.purchaseObjectName == "PurchaseManager"; }},
      {"debug rewards", {"--debug-rewards"}, [](const ProgramOptions& o) { return o.settings.debugRewards; }},
      {"demo", {"--demo", "shots"}, [](const ProgramOptions& o) { return o.demoDir == "shots"; }},
      {"headless demo", {"--headless", "--demo", "shots"}, [](const ProgramOptions& o) { return o.headless && o.demoDir == "shots"; }},
      {"fullscreen", {"--fullscreen"}, [](const ProgramOptions& o) { return o.fullscreen; }},
      {"motion as saved", {}, [](const ProgramOptions& o) { return !o.reducedMotion; }},
      {"reduced motion", {"--reduced-motion"}, [](const ProgramOptions& o) { return o.reducedMotion == true; }},
      {"full motion", {"--full-motion"}, [](const ProgramOptions& o) { return o.reducedMotion == false; }},
      {"the last of the two wins", {"--reduced-motion", "--full-motion"},
       [](const ProgramOptions& o) { return o.reducedMotion == false; }},
      {"the last of a repeated option wins", {"--seed", "1", "--seed", "2"}, [](const ProgramOptions& o) { return *o.seed == 2; }},
      {"help wins over a lone --script", {"--help", "--script", "a.wws"}, [](const ProgramOptions& o) { return o.help; }},
  };
  // The error string is created afresh for each row, so a message from one row cannot show up in
  // the failure text of the next.
  for (const GoodCase& c : cases) {
    std::string error;
    const std::optional<ProgramOptions> options = parseCommandLine(c.args, error);
    // Fatal on purpose: the next line dereferences options, which is undefined for an empty
    // optional. The price is that the first refused row ends the test and later rows go unchecked,
    // whereas a failed predicate lets the loop go on.
    ASSERT_TRUE(options) << c.name << ": " << error;
    EXPECT_TRUE(c.holds(*options)) << c.name;
  }
}

// One refused command line, with the beginning of the message it must produce rather than the
// whole of it.
struct BadCase {
  std::vector<std::string> args;
  const char* error;
};

TEST(CommandLine, RefusesBadArgumentsWithOneLineSayingWhy) {
  // The seed rows mark the edges of an unsigned 64-bit number: 18446744073709551615 is accepted
  // above, and one more is refused here. The rows "-1" and "12abc" matter because strtoull alone
  // would wrap the first and stop quietly at the letters of the second. 30 February is well formed
  // but no real date, so the clock has to check the calendar as well as the pattern.
  const std::vector<BadCase> cases = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"levels"}, "unexpected argument \"levels\""},
      {{"--data-dir"}, "--data-dir needs DIR"},
      {{"--data-dir", ""}, "--data-dir needs a directory"},
      {{"--seed"}, "--seed needs N"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--seed", "12abc"}, "--seed needs a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
      {{"--clock", "yesterday"}, "--clock needs a time"},
      {{"--clock", "2026-02-30T10:00:00"}, "--clock needs a time"},
      {{"--script", "a.wws"}, "--script goes with --headless"},
      {{"--headless"}, "--headless needs --script FILE"},
      {{"--headless", "--script"}, "--script needs FILE"},
      {{"--headless", "--script", "a.wws", "--demo", "d"}, "--demo and --script do not go together"},
      {{"--headless", "--script", "a.wws", "--fullscreen"}, "--fullscreen does not go with --headless"},
      {{"--help=yes"}, "--help takes no value"},
  };
  for (const BadCase& c : cases) {
    std::string error;
    std::string joined;
    // Rows have no name, so the arguments themselves label a failure; an empty argument shows only
    // as an extra space.
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_FALSE(parseCommandLine(c.args, error)) << joined;
    // Searching backwards from position 0 can match only at the start, so the result is 0 exactly
    // when the message begins with the expected text. What follows, such as a hint, may change
    // without breaking the row.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << joined << "gave: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << joined;
  }
}

TEST(CommandLine, HelpNamesEveryOption) {
  const std::string help = commandLineHelp();
  // Kept by hand: an option missing from this list is not noticed. The search is for plain
  // substrings, so it shows that the name appears, not that its description is right.
  for (const char* option : {"--list-levels", "--headless", "--script", "--data-dir", "--seed", "--clock",
                             "--screenshot-dir", "--advert-game-id", "--store-page-link", "--purchase-object-name",
                             "--debug-rewards", "--demo", "--fullscreen", "--reduced-motion", "--full-motion", "--help",
                             "--version"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace ww
