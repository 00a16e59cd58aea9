// The link opener: http(s) links go to the desktop opener as one argument, never through a shell;
// anything else is refused and logged.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "ScratchDir.h"
#include "backends/DesktopLinkOpener.h"
#include "platform/Log.h"
#include "support/Files.h"

namespace ww {
namespace {

class DesktopLinkOpenerTest : public ::testing::Test {
 protected:
  // A stand-in for xdg-open that writes its arguments, one a line, to a file.
  void SetUp() override {
    // The script lives in the scratch directory, so each test gets its own script and its own
    // record of calls.
    opener = dir.file("fake-open");
    std::ofstream script(opener);
    // The quoted "$@" keeps every argument whole: a link split in two would show up as two lines.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << dir.file("opened") << "'; done\n";
    // Closing flushes the script and ends the write access; Linux refuses to run a file that is
    // still open for writing.
    script.close();
    ::chmod(opener.c_str(), 0700);
  }
  // When the script never ran there is no file to read, and the refusal test expects "" for that.
  std::string opened() { return test::readFile(dir.file("opened")); }
  ScratchDir dir;
  std::string opener;
  Log log{false};
};

TEST_F(DesktopLinkOpenerTest, AWebLinkGoesToTheOpenerAsOneArgument) {
  DesktopLinkOpener links(log, opener);
  // A shell would take & and ; as ends of commands, so getting the link back whole shows that none
  // was involved.
  EXPECT_TRUE(links.open("https://example.com/wordwheel?a=1&b=2;x"));
  // The opener runs as a process of its own; without the wait its output might not be written yet.
  links.waitForOpeners();
  EXPECT_EQ(opened(), "https://example.com/wordwheel?a=1&b=2;x\n");
}

TEST_F(DesktopLinkOpenerTest, AnythingButAWebLinkIsRefusedAndLogged) {
  // Besides other schemes, the list has a link without a host, one that looks like an option, and
  // http(s) links holding a space, shell characters or quotes.
  const char* refused[] = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "ftp://example.com",
      "https://",
      "-h",
      "http://a b",
      "https://x/$(touch /tmp/pwned)`id`",
      "https://x/\"quoted\"",
      "",
  };
  DesktopLinkOpener links(log, opener);
  for (const char* url : refused) EXPECT_FALSE(links.open(url)) << url;
  links.waitForOpeners();
  EXPECT_EQ(opened(), "");
  int warnings = 0;
  // The comparison adds 0 or 1, so nine refused links must give exactly nine warnings.
  for (const LogLine& line : log.lines()) warnings += line.level == LogLevel::Warning;
  EXPECT_EQ(warnings, static_cast<int>(std::size(refused)));
}

TEST_F(DesktopLinkOpenerTest, AMissingOpenerIsReportedNotFatal) {
  DesktopLinkOpener links(log, dir.file("no-such-opener"));
  // A program that cannot be started is known at once, so open itself returns false and no wait is
  // needed before counting.
  EXPECT_FALSE(links.open("https://example.com/"));
  EXPECT_TRUE(log.contains("Could not start"));
  EXPECT_EQ(links.takeFailures(), 1);
  EXPECT_EQ(links.takeFailures(), 0) << "each failure is told once";
}

TEST_F(DesktopLinkOpenerTest, AnOpenerThatGivesUpCountsAsAFailureWithItsStatusInTheLog) {
  const std::string failing = dir.file("no-browser");
  test::writeFile(failing, "#!/bin/sh\nexit 3\n");
  ::chmod(failing.c_str(), 0700);
  DesktopLinkOpener links(log, failing);
  // open only tells whether the process started; the exit status 3 is learned later, in
  // waitForOpeners.
  EXPECT_TRUE(links.open("https://example.com/rate")) << "it started";
  links.waitForOpeners();
  EXPECT_EQ(links.takeFailures(), 1);
  EXPECT_TRUE(log.contains("Could not open \"https://example.com/rate\": " + failing + " exited with status 3"));

  // Failures are counted per opener object, so this one starts at 0 despite the failure above.
  DesktopLinkOpener working(log, opener);
  EXPECT_TRUE(working.open("https://example.com/"));
  working.waitForOpeners();
  EXPECT_EQ(working.takeFailures(), 0);
}

TEST_F(DesktopLinkOpenerTest, ARefusedLinkCountsAsAFailure) {
  DesktopLinkOpener links(log, opener);
  EXPECT_FALSE(links.open("file:///etc/passwd"));
  EXPECT_EQ(links.takeFailures(), 1);
}

}  // namespace
}  // namespace ww
