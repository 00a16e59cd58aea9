// The real wordwheel binary, run as a player or a CI job runs it.
#include <gtest/gtest.h>

#include "backends/DataDirLock.h"
#include "backends/ScratchDir.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

namespace ww {
namespace {

using test::ChildProcess;
using test::readFile;
using test::writeFile;
using Finished = ChildProcess::Finished;

// Runs the program as a child process and compares its exit status and output. GoogleTest makes a
// new fixture for each test, so files in dir are shared by the runs within one test but not
// between tests.
class ProgramBinary : public ::testing::Test {
 protected:
  // A second call with the same name writes to the same path, so a test that needs two scripts at
  // once must give them different names.
  std::string script(const std::string& name, const std::string& text) {
    const std::string path = dir.file(name);
    writeFile(path, text);
    return path;
  }

  // Runs the binary with the arguments, standard input from `input`; its output byte for byte.
  Finished run(std::vector<std::string> args, const std::string& input = "") {
    ChildProcess::Options options;
    // Standard input is a file even when input is empty, so the child meets the end of the file
    // instead of waiting on a terminal.
    options.inPath = script("stdin.txt", input);
    options.outPath = dir.file("stdout.txt");
    options.errPath = dir.file("stderr.txt");
    // The program's path goes first, as argv[0]; callers pass only the arguments after it.
    args.insert(args.begin(), test::programPath());
    Finished result = ChildProcess::runToEnd(args, options);
    // The output file can be read only after runToEnd has returned. The next run in the same test
    // uses the same path, so the text is kept in the result.
    result.out = readFile(options.outPath);
    return result;
  }

  // The extra arguments follow the script's, as in --headless --script PATH --data-dir DIR.
  Finished runScript(const std::string& text, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--script", script("test.wws", text)};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }

  ScratchDir dir;
};

TEST_F(ProgramBinary, AScriptWhoseExpectationsHoldExitsZero) {
  // The comment line is not counted as an expectation, so the total is 1.
  const Finished r = runScript("# the menus come first\nexpect scene levelSelection\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1 passed, 0 failed\n");
}

TEST_F(ProgramBinary, AFailedExpectationPrintsItsFailLineAndExitsOne) {
  const Finished r = runScript("expect scene levelSelection\nexpect scene GamePlay\n");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out, "FAIL 2: expect scene GamePlay: expected GamePlay, got levelSelection\n1 passed, 1 failed\n");
}

// A script saved with lone CRs (an old Mac editor) runs line by line: its comment on the first
// line does not turn the whole file into one comment that "passes" with nothing checked.
TEST_F(ProgramBinary, AScriptWithLoneCarriageReturnsRunsEveryLine) {
  const Finished r = runScript("# the menus come first\rexpect scene levelSelection\rexpect scene GamePlay\r");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out, "FAIL 3: expect scene GamePlay: expected GamePlay, got levelSelection\n1 passed, 1 failed\n");
}

// Status 2 means the script could not be run as written, which a CI job can tell from the 1 of a
// failed expectation.
TEST_F(ProgramBinary, AMalformedScriptExitsTwoNamingTheLine) {
  const Finished r = runScript("frames 1\nfly away\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "ERROR 2: fly away: unknown command \"fly\"\n");
}

TEST_F(ProgramBinary, AScriptFromStandardInput) {
  const Finished r = run({"--headless", "--script", "-"}, "expect scene levelSelection\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1 passed, 0 failed\n");
}

TEST_F(ProgramBinary, AMissingScriptFileExitsTwo) {
  const Finished r = run({"--headless", "--script", dir.file("absent.wws")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "wordwheel: cannot read the script " + dir.file("absent.wws") + ": No such file or directory\n");
}

TEST_F(ProgramBinary, ADirectoryIsNoScript) {
  const Finished r = run({"--headless", "--script", dir.path()});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "wordwheel: the script " + dir.path() + " is a directory\n");
}

TEST_F(ProgramBinary, ListLevelsStartsWithTheFirstLevel) {
  const Finished r = run({"--list-levels"});
  EXPECT_EQ(r.status, 0);
  // The + 1 keeps the newline in the comparison. With no newline at all, npos + 1 wraps to 0 and
  // the empty string fails the test.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "0\tR O F\t3\tOR OF FOR\tFOR\n");
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 250);
}

TEST_F(ProgramBinary, ListLevelsPrintsTheKeptListingByteForByte) {
  const Finished r = run({"--list-levels"});
  EXPECT_EQ(r.status, 0);
  const std::string kept = readFile(std::string(test::sourceDir()) + "/tests/levels/level-listing.txt");
  // An empty listing stops the test here, before it could match an empty output.
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(r.out, kept);
}

TEST_F(ProgramBinary, ABadArgumentGivesOneLineAndExitsTwo) {
  // The first element names its type because the loop deduces the list's element type from it; the
  // bare braces after it cannot supply one. The last case is a script without --headless, which is
  // refused as well.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--frobnicate"}, {"--seed", "many"}, {"--clock", "soon"}, {"--script", "x.wws"}}) {
    const Finished r = run(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(r.err.starts_with("wordwheel: ")) << r.err;
    EXPECT_TRUE(r.err.ends_with(" (try --help)\n")) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(ProgramBinary, HelpAndVersion) {
  const Finished help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: wordwheel")) << help.out;
  const Finished version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("wordwheel ") + WORDWHEEL_VERSION + "\n");
}

TEST_F(ProgramBinary, ASecondInstanceOnTheSameDataDirectoryIsRefused) {
  const std::string data = dir.file("data");
  // This run shows that the directory works when nobody holds it, so the refusal below comes from
  // the lock alone.
  const Finished first = runScript("set-pref int Coins 61\n", {"--data-dir", data});
  ASSERT_EQ(first.status, 0) << first.err;
  // The lock has to stay in scope until the second run has ended.
  DataDirLock running;  // as a running game holds it
  std::string error;
  ASSERT_TRUE(running.acquire(data, error)) << error;
  const Finished second = runScript("expect scene levelSelection\n", {"--data-dir", data});
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "wordwheel: another Wordwheel is already running on data directory " + data + "\n");
  // Not even the passed and failed counts are printed, so the script was never started.
  EXPECT_EQ(second.out, "");
}

TEST_F(ProgramBinary, TheStoreOutlivesRestartsAndRuns) {
  const std::string data = dir.file("data");
  // The first expectation reads the value after a restart inside one process. The second run never
  // sets Coins, so its 61 can come only from the data directory.
  const Finished first = runScript("set-pref int Coins 61\nrestart\nexpect pref Coins 61\n", {"--data-dir", data});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "1 passed, 0 failed\n");
  const Finished second = runScript("expect pref Coins 61\n", {"--data-dir", data});
  EXPECT_EQ(second.out, "1 passed, 0 failed\n") << second.err;
}

TEST_F(ProgramBinary, WithoutADataDirectoryTheStoreIsFreshEachRun) {
  // The first run has to succeed in writing the key, or its absence in the second would prove
  // nothing.
  ASSERT_EQ(runScript("set-pref int RunnerProbe 61\n").status, 0);
  const Finished second = runScript("expect pref RunnerProbe absent\n");
  EXPECT_EQ(second.out, "1 passed, 0 failed\n") << second.err;
}

TEST_F(ProgramBinary, TheWindowedGameSaysWhenItIsNotBuiltIn) {
#ifdef WORDWHEEL_HAVE_SDL
  // With the desktop front end built in, a run without arguments would start the windowed game
  // instead of printing the message.
  GTEST_SKIP() << "the desktop front end is built in";
#else
  const Finished r = run({});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "wordwheel: the windowed game is not built in (try --headless --script FILE)\n");
#endif
}

}  // namespace
}  // namespace ww
