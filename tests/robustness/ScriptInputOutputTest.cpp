// A script never passes by accident: the real binary whose script cannot be read to its end, or
// whose results cannot be written, exits 2 with one line; what it echoes of the script in a
// refusal shows control bytes and invalid UTF-8 escaped.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>

#include "backends/ScratchDir.h"
#include "support/BuildPaths.h"
#include "support/ChildProcess.h"
#include "robustness/Sanitizers.h"
#include "support/Files.h"

namespace ww::test {
namespace {

namespace fs = std::filesystem;

using Finished = ChildProcess::Finished;

// Each test gets its own scratch directory, which holds the script and the captured stderr, and
// compares the exit status and the output of a finished run.
class ScriptInputOutput : public ::testing::Test {
 protected:
  // Every call writes the same play.wws, so a second script replaces the first. That is fine while
  // each run has ended before the next script is written.
  std::string script(const std::string& text) {
    const std::string path = scratch_.file("play.wws");
    writeFile(path, text);
    return path;
  }

  // The options come by value, so setting errPath here leaves the caller's copy alone and one set
  // of options can serve several runs.
  Finished run(const std::vector<std::string>& argv, ChildProcess::Options options) {
    options.errPath = scratch_.file("stderr.txt");
    return ChildProcess::runToEnd(argv, options);
  }

  // The whole of stderr is compared, not searched, so any extra line fails the test too.
  static void expectOneLine(const Finished& run, const std::string& line) {
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.err, line);
  }

  ScratchDir scratch_;
};

TEST_F(ScriptInputOutput, AScriptThatCannotBeReadIsAnError) {
  // A directory on standard input reads as an error, not as an empty script.
  ChildProcess::Options fromDirectory;
  fromDirectory.inPath = scratch_.path();
  expectOneLine(run({test::programPath(), "--headless", "--script", "-"}, fromDirectory),
                "wordwheel: cannot read the script on standard input: Is a directory\n");
}

TEST_F(ScriptInputOutput, AScriptTooLargeToHoldInMemoryIsAnError) {
  if (kSanitizedBuild) GTEST_SKIP() << "the sanitizers need more address space than the limit this test sets";
  // An endless script on standard input, with the address space limited: it must not pass.
  ChildProcess::Options endless;
  // This input has no end, so reading stops only when memory runs out. The limit is in KiB, about
  // 390 MiB, and exec puts the game in the shell's place, so the status is the game's own.
  endless.inPath = "/dev/zero";
  const Finished r =
      run({"/bin/sh", "-c", std::string("ulimit -v 400000 && exec ") + test::programPath() + " --headless --script -"},
          endless);
  expectOneLine(r, "wordwheel: the script on standard input is too large to hold in memory\n");
  // The part read before memory ran out must not be played as a script.
  EXPECT_EQ(r.out, "");
}

TEST_F(ScriptInputOutput, ResultsThatCannotBeWrittenAreAnError) {
  ChildProcess::Options toFullDisk;
  // This device opens normally and fails each write with "no space left", so the error appears
  // only once output is written.
  toFullDisk.outPath = "/dev/full";
  // The two expect lines name different scenes, so at most one can hold, yet both must end the
  // same way: the failed write decides the status.
  for (const std::string text : {"expect scene levelSelection\n", "expect scene GamePlay\n", "dump prefs\n"}) {
    SCOPED_TRACE(text);
    expectOneLine(run({test::programPath(), "--headless", "--script", script(text)}, toFullDisk),
                  "wordwheel: cannot write to standard output\n");
  }
  expectOneLine(run({test::programPath(), "--list-levels"}, toFullDisk), "wordwheel: cannot write to standard output\n");
}

TEST_F(ScriptInputOutput, ARefusalShowsControlBytesAndInvalidUtf8Escaped) {
  // Valid text such as \xC3\xA9 stays as it is, while \xC2\x9B, though valid UTF-8, encodes a
  // control character and is escaped byte by byte. The literal is split after \x9B because the
  // digits 31 would otherwise join the hex escape. The line with a NUL gives its length, 8, or it
  // would end at "fly".
  const struct {
    std::string line;
    std::string error;
  } cases[] = {
      {"tap \"\xFF\x01 \xC3\xA9\"",
       "ERROR 1: tap \"\\xFF\\x01 \xC3\xA9\": no object matches \"\\xFF\\x01 \xC3\xA9\"\n"},
      {std::string("fly\0away", 8), "ERROR 1: fly\\x00away: unknown command \"fly\\x00away\"\n"},
      {"wait \"1\x1B[2J\"",
       "ERROR 1: wait \"1\\x1B[2J\": \"1\\x1B[2J\" is not a number of seconds from 0 to 31536000 (a year)\n"},
      {"tap \"\xC2\x9B"
       "31m\"",
       "ERROR 1: tap \"\\xC2\\x9B31m\": no object matches \"\\xC2\\x9B31m\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const Finished r = run({test::programPath(), "--headless", "--script", script(c.line + "\n")}, {});
    expectOneLine(r, c.error);
  }
}

TEST_F(ScriptInputOutput, ACommandThatCouldNeverFinishIsRefused) {
  for (const std::string text : {"frames 9223372036854775807\n", "wait 1e300\n", "frame-time 1e-300\nwait 1\n"}) {
    SCOPED_TRACE(text);
    const Finished r = run({test::programPath(), "--headless", "--script", script(text)}, {});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_TRUE(r.err.starts_with("ERROR 1: ")) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  const Finished r = run({test::programPath(), "--headless", "--script", script("frame-time 0.0001\nwait 10000\n")}, {});
  expectOneLine(r,
                "ERROR 2: wait 10000: waiting 10000 s at 0.0001 s a frame would run 100000000 frames; a command "
                "runs 10000000 at most\n");
  EXPECT_EQ(r.out, "0 passed, 0 failed\n");
}

TEST_F(ScriptInputOutput, AScreenshotIsNeverWrittenThroughALinkOrOverAnOddFile) {
#ifndef WORDWHEEL_HAVE_SDL
  GTEST_SKIP() << "screenshots need the desktop front end";
#endif
  const std::string shots = scratch_.file("shots"), elsewhere = scratch_.file("elsewhere");
  fs::create_directories(shots);
  fs::create_directories(elsewhere);
  writeFile(elsewhere + "/kept.png", "not to be overwritten");
  fs::create_symlink(elsewhere + "/kept.png", shots + "/link.png");
  // Following this link would create made.png, which is checked for below.
  fs::create_symlink(elsewhere + "/made.png", shots + "/dangling.png");
  // Opening a FIFO for writing normally blocks until a reader comes, and there is none here, so
  // the run must fail instead of hanging.
  ASSERT_EQ(::mkfifo((shots + "/fifo.png").c_str(), 0644), 0);
  const struct {
    const char* name;
    const char* says;
  } cases[] = {
      {"link.png", " is a symbolic link; a screenshot is not written through one\n"},
      {"dangling.png", " is a symbolic link; a screenshot is not written through one\n"},
      {"fifo.png", "cannot write "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Finished r = run({test::programPath(), "--headless", "--screenshot-dir", shots, "--script",
                            script(std::string("screenshot ") + c.name + "\n")},
                           {});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_TRUE(r.err.starts_with(std::string("ERROR 1: screenshot ") + c.name + ": the screenshot was not written: "))
        << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  EXPECT_EQ(readFile(elsewhere + "/kept.png"), "not to be overwritten");
  EXPECT_FALSE(fs::exists(elsewhere + "/made.png"));
  // The link itself must survive too, not be replaced by a regular file.
  EXPECT_TRUE(fs::is_symlink(shots + "/link.png"));
  // A plain name is written as ever.
  const Finished plain =
      run({test::programPath(), "--headless", "--screenshot-dir", shots, "--script", script("screenshot menu.png\n")}, {});
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_TRUE(readFile(shots + "/menu.png").starts_with("\x89PNG"));
}

}  // namespace
}  // namespace ww::test
