// The real wordwheel binary, run as a player or a CI job runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>


#include "backends/DataDirLock.h"
#include "backends/ScratchDir.h"
#include "support/Files.h"

extern char** environ;

namespace ww {
namespace {

using test::readFile;
using test::writeFile;

struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

class ProgramBinary : public ::testing::Test {
 protected:
  std::string script(const std::string& name, const std::string& text) {
    const std::string path = dir.file(name);
    writeFile(path, text);
    return path;
  }

  // Runs the binary with the arguments, standard input from `input`.
  Finished run(std::vector<std::string> args, const std::string& input = "") {
    const std::string in = script("stdin.txt", input), out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    args.insert(args.begin(), WORDWHEEL_BINARY);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    Finished result;
    const int spawned = posix_spawn(&pid, WORDWHEEL_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << WORDWHEEL_BINARY;
      return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
  }

  Finished runScript(const std::string& text, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--script", script("test.wws", text)};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }

  ScratchDir dir;
};

TEST_F(ProgramBinary, AScriptWhoseExpectationsHoldExitsZero) {
  const Finished r = runScript("# the menus come first\nexpect scene levelSelection\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1 passed, 0 failed\n");
}

TEST_F(ProgramBinary, AFailedExpectationPrintsItsFailLineAndExitsOne) {
  const Finished r = runScript("expect scene levelSelection\nexpect scene GamePlay\n");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out, "FAIL 2: expect scene GamePlay: expected GamePlay, got levelSelection\n1 passed, 1 failed\n");
}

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
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "0\tR O F\t3\tOR OF FOR\tFOR\n");
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 250);
}

TEST_F(ProgramBinary, ABadArgumentGivesOneLineAndExitsTwo) {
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
  const Finished first = runScript("set-pref int Coins 61\n", {"--data-dir", data});
  ASSERT_EQ(first.status, 0) << first.err;
  DataDirLock running;  // as a running game holds it
  std::string error;
  ASSERT_TRUE(running.acquire(data, error)) << error;
  const Finished second = runScript("expect scene levelSelection\n", {"--data-dir", data});
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "wordwheel: another Wordwheel is already running on data directory " + data + "\n");
  EXPECT_EQ(second.out, "");
}

TEST_F(ProgramBinary, TheStoreOutlivesRestartsAndRuns) {
  const std::string data = dir.file("data");
  const Finished first = runScript("set-pref int Coins 61\nrestart\nexpect pref Coins 61\n", {"--data-dir", data});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "1 passed, 0 failed\n");
  const Finished second = runScript("expect pref Coins 61\n", {"--data-dir", data});
  EXPECT_EQ(second.out, "1 passed, 0 failed\n") << second.err;
}

TEST_F(ProgramBinary, WithoutADataDirectoryTheStoreIsFreshEachRun) {
  ASSERT_EQ(runScript("set-pref int RunnerProbe 61\n").status, 0);
  const Finished second = runScript("expect pref RunnerProbe absent\n");
  EXPECT_EQ(second.out, "1 passed, 0 failed\n") << second.err;
}

TEST_F(ProgramBinary, TheWindowedGameSaysWhenItIsNotBuiltIn) {
#ifdef WORDWHEEL_HAVE_SDL
  GTEST_SKIP() << "the desktop front end is built in";
#else
  const Finished r = run({});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "wordwheel: the windowed game is not built in (try --headless --script FILE)\n");
#endif
}

}  // namespace
}  // namespace ww
