/*
 * Runs short scripts through a real ScriptRunner on the scenes from registerRunnerScenes and
 * checks exit status, standard output and error output. The fixture supplies a scratch data
 * directory and a fixed start time, so that frame counts, clock stamps and stored prefs come out
 * the same each time. Status 0 means that the expectations held, 1 that one failed or the program
 * could not start, and 2 that the script was malformed or had to stop. Scripts see the effects of
 * commands mostly through prefs that the scenes write, such as frames, created and now.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/RunnerScenes.h"
#include "backends/ScratchDir.h"
#include "support/Files.h"

namespace ww::test {
namespace {

// What one run leaves behind. Failed expectations, dumps and the closing count go to out; errors
// that stop the script or the start go to err.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Writes a file with the path it is given, so screenshots can be checked without a renderer.
class FileScreenshotter : public Screenshotter {
 public:
  // The file holds the name of the current scene in place of a picture, so a test can tell which
  // world was handed over. Opening the stream makes no directories: a missing one ends in the
  // error branch.
  bool write(const World& world, const std::string& path, std::string& error) override {
    std::ofstream file(path);
    if (!file) {
      error = "cannot open " + path;
      return false;
    }
    file << world.sceneName();
    return true;
  }
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The scratch directory is a member and so exists before this body runs. The clock starts at
  // noon exactly, which makes the expected stamps easy to work out. Tests may still change options
  // before they call run.
  ScriptRunnerTest() {
    options.headless = true;
    options.scriptPath = "-";
    options.dataDir = dir.path();
    options.clock = DateTime::parseRoundTrip("2026-12-23T12:00:00.0000000+00:00");
    options.clockFixedOffset = true;
  }

  // Runs one script to its end in a new runner. The runner is destroyed on return, which lets a
  // test call this again on the same data directory; what was stored there carries over. Without a
  // screenshotter the screenshot command is an error, and one of the stop cases relies on that.
  Outcome run(const std::string& script, std::unique_ptr<Screenshotter> screenshotter = nullptr) {
    // Declared before the runner, which is given both streams, so that they outlive it.
    std::ostringstream out, err;
    ScriptRunner runner(options, out, err, registerRunnerScenes);
    // Both this and the screenshotter have to be set before run, which works through the whole
    // script in one call.
    runner.program().log().setEcho(false);
    runner.setScreenshotter(std::move(screenshotter));
    std::istringstream in(script);
    const int status = runner.run(in);
    return {status, out.str(), err.str()};
  }

  ScratchDir dir;
  ProgramOptions options;
};

TEST_F(ScriptRunnerTest, FailedExpectationsPrintTheirLineAndTheCountCloses) {
  // The failing line is number 4 because the blank line and the comment count. Its text is printed
  // as written, with the double space, but without the trailing comment. The count closes the
  // output although one expectation failed.
  const Outcome o = run("expect text Title \"Hello\"\n\n# the title\nexpect text  Title \"Bye\"  # wrong\n");
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "FAIL 4: expect text  Title \"Bye\": expected \"Bye\", got \"Hello\"\n1 passed, 1 failed\n");
}

TEST_F(ScriptRunnerTest, AllExpectationsHoldingExitsZero) {
  const Outcome o = run("expect scene levelSelection\nexpect active Title yes\n");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "2 passed, 0 failed\n");
}

TEST_F(ScriptRunnerTest, AMalformedLineStopsBeforeAnythingRuns) {
  // The first line would hold if it ran. The empty output, without even a count, shows that the
  // whole script is parsed before its first command starts.
  const Outcome o = run("expect scene levelSelection\nexpect active Title sometimes\n");
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "ERROR 2: expect active Title sometimes: \"sometimes\" is not one of yes, no\n");
}

struct StopCase {
  const char* script;
  const char* error;
};

TEST_F(ScriptRunnerTest, NamingWhatDoesNotExistStopsTheScriptThere) {
  // These lines are well formed and fail only when they run. Hidden exists but is inactive, which
  // gives a different message from a missing object. Drags need one free letter on the wheel for
  // each letter of the word: ABD fails at D, which is not there, and AA fails at the second A,
  // because the first has taken the only one.
  const std::vector<StopCase> cases = {
      {"tap Nowhere", "ERROR 2: tap Nowhere: no object matches \"Nowhere\"\n"},
      {"tap Hidden", "ERROR 2: tap Hidden: \"Hidden\" is not active\n"},
      {"tap Board/Title/#3", "ERROR 2: tap Board/Title/#3: no object matches \"Board/Title/#3\"\n"},
      {"scene Nowhere", "ERROR 2: scene Nowhere: no scene named \"Nowhere\"\n"},
      {"call Controller fly", "ERROR 2: call Controller fly: no behaviour on \"Controller\" has the operation \"fly\"\n"},
      {"call Title ping", "ERROR 2: call Title ping: no behaviour on \"Title\" has the operation \"ping\"\n"},
      {"call Controller pick Nowhere", "ERROR 2: call Controller pick Nowhere: no object matches \"Nowhere\"\n"},
      {"message Nowhere ping", "ERROR 2: message Nowhere ping: no object matches \"Nowhere\"\n"},
      {"drag ABD", "ERROR 2: drag ABD: the wheel has no untaken letter \"D\" for \"ABD\"\n"},
      {"drag AA", "ERROR 2: drag AA: the wheel has no untaken letter \"A\" for \"AA\"\n"},
      {"expect text Nowhere \"x\"", "ERROR 2: expect text Nowhere \"x\": no object matches \"Nowhere\"\n"},
      {"screenshot menu.png",
       "ERROR 2: screenshot menu.png: screenshots are not built into this wordwheel (it was built without SDL)\n"},
  };
  for (const StopCase& c : cases) {
    const Outcome o = run(std::string("expect scene levelSelection\n") + c.script + "\nexpect scene Nowhere\n");
    EXPECT_EQ(o.status, 2) << c.script;
    EXPECT_EQ(o.err, c.error) << c.script;
    EXPECT_EQ(o.out, "1 passed, 0 failed\n") << c.script;
  }
}

// One expectation, with any set-up lines it needs before it. There must be no line end after the
// last line, because the loop finds the expectation and its number by the line ends.
struct ExpectationCase {
  const char* script;  // ends with the one expectation under test
  bool holds;
  const char* failure;  // "expected ..., got ..." when it does not hold
};

// Values are compared by kind. A float pref allows a small difference: 0.25004 passes for 0.25,
// 0.2502 does not. An int of 5 equals 5.0, but the string 5 does not. Patterns must match the
// whole value, so Ann fails on "Ann Lee". Colours may be off by one in a channel, as #34679A is
// against #336699, while 69 for 66 is too far; without alpha digits, alpha is not compared.
TEST_F(ScriptRunnerTest, EachExpectationHoldsExactlyWhenItShould) {
  // Sounds and messages are used up by the expectation that finds them: after one click, a second
  // "expect sound Click" gets no sound. The no-sound form lists what is still waiting, here two
  // clicks. A sent message counts even when nothing on the object answers it, as with ping on
  // Title, where call would stop the script. A missing object is a plain "no" for exists, and
  // inactive objects can still be read.
  const std::vector<ExpectationCase> cases = {
      {"expect pref created 1", true, ""},
      {"expect pref created 2", false, "expected 2, got 1"},
      {"expect pref nothing absent", true, ""},
      {"expect pref created absent", false, "expected absent, got 1"},
      {"expect pref nothing 0", false, "expected 0, got absent"},
      {"set-pref float Volume 0.25\nexpect pref Volume 0.25004", true, ""},
      {"set-pref float Volume 0.25\nexpect pref Volume 0.2502", false, "expected 0.2502, got 0.25"},
      {"set-pref string Name \"Ann Lee\"\nexpect pref Name \"Ann Lee\"", true, ""},
      {"set-pref string Name 5\nexpect pref Name 5.0", false, "expected 5.0, got 5"},
      {"set-pref int Coins 5\nexpect pref Coins 5.0", true, ""},
      {"delete-pref created\nexpect pref created absent", true, ""},
      {"set-pref string Name \"Ann Lee\"\nexpect pref-matches Name \"Ann.*\"", true, ""},
      {"set-pref string Name \"Ann Lee\"\nexpect pref-matches Name \"Ann\"", false, "expected matching \"Ann\", got \"Ann Lee\""},
      {"expect pref-matches nothing \".*\"", false, "expected matching \".*\", got absent"},
      {"expect text Board \"Hello\"", true, ""},
      {"expect text Hidden \"secret\"", true, ""},
      {"expect text Controller \"x\"", false, "expected \"x\", got no text label"},
      {"expect text-matches Title \"H.l+o\"", true, ""},
      {"expect text-matches Title \"ell\"", false, "expected matching \"ell\", got \"Hello\""},
      {"expect active Hidden no", true, ""},
      {"expect active Title no", false, "expected no, got yes"},
      {"expect exists Hidden yes", true, ""},
      {"expect exists Nowhere/#0 no", true, ""},
      {"expect exists Board/#0 no", false, "expected no, got yes"},
      {"expect enabled Go yes", true, ""},
      {"expect enabled Locked yes", false, "expected yes, got no"},
      {"expect enabled Title yes", false, "expected yes, got no button"},
      {"expect color Title #336699", true, ""},
      {"expect color Title #34679A80", true, ""},
      {"expect color Title #33669980", true, ""},
      {"expect color Title #336699FF", false, "expected #336699FF, got #33669980"},
      {"expect color Title #336999", false, "expected #336999, got #33669980"},
      {"expect color Controller #000000", false, "expected #000000, got no image"},
      {"expect position Moved 11.5 18", true, ""},
      {"expect position Moved 11.5 18.02", false, "expected 11.5 18.02, got 11.5 18"},
      {"expect local-position Moved 1.5 -2", true, ""},
      {"expect local-position Moved 11.5 18", false, "expected 11.5 18, got 1.5 -2"},
      {"expect scene levelSelection", true, ""},
      {"expect scene Other", false, "expected Other, got levelSelection"},
      {"expect timescale 1", true, ""},
      {"call Controller stop\nexpect timescale 1", false, "expected 1, got 0"},
      {"call Controller ping\nexpect sound Click", true, ""},
      {"expect sound Click", false, "expected Click, got no sound"},
      {"call Controller ping\nexpect sound Click\nexpect sound Click", false, "expected Click, got no sound"},
      {"expect no-sound", true, ""},
      {"call Controller ping\ncall Controller ping\nexpect no-sound", false, "expected no sound, got Click, Click"},
      {"call Controller ping\nexpect log \"pinged\"", true, ""},
      {"expect log \"pinged\"", false, "expected a log line containing \"pinged\", got 0 log lines without it"},
      {"call Controller openLink\nexpect link https://example.com/rate", true, ""},
      {"expect link https://example.com/rate", false, "expected https://example.com/rate, got no link"},
      {"expect muted Music yes", true, ""},
      {"expect muted Title yes", false, "expected yes, got no sound player"},
      {"message Controller ping\nexpect message Controller ping", true, ""},
      {"message Controller ping\nexpect message Controller ping\nexpect message Controller ping", false,
       "expected sent, got not sent"},
      {"message Controller ping\nexpect no-message Controller ping", false, "expected not sent, got sent"},
      {"message Controller ping\nexpect no-message Title ping", true, ""},
      {"message Title ping\nexpect message Title ping", true, ""},
  };
  for (const ExpectationCase& c : cases) {
    // The rows share one data directory, so prefs set by one row are still stored when the next
    // begins. A row must set the prefs it reads itself; the exceptions are created, which starts
    // again at 1 in a new program, and nothing, which no row may set.
    const Outcome o = run(c.script);
    const std::string script = c.script;
    // For a script of one line rfind gives npos, and adding 1 wraps that to 0, so substr returns
    // the whole script. With more lines it returns what follows the last line end.
    const std::string last = script.substr(script.rfind('\n') + 1);
    const int line = static_cast<int>(std::count(script.begin(), script.end(), '\n')) + 1;
    if (c.holds) {
      EXPECT_EQ(o.status, 0) << script << "\n" << o.out << o.err;
      EXPECT_EQ(o.out.find("FAIL"), std::string::npos) << script << "\n" << o.out;
    } else {
      EXPECT_EQ(o.status, 1) << script << "\n" << o.err;
      // The line end belongs to the searched text, so the reported value must stop where the row
      // says and cannot merely begin that way.
      EXPECT_NE(o.out.find("FAIL " + std::to_string(line) + ": " + last + ": " + c.failure + "\n"), std::string::npos)
          << script << "\n" << o.out;
    }
  }
}

TEST_F(ScriptRunnerTest, TheFirstCommandRunsAfterTheFirstFrame) {
  EXPECT_EQ(run("expect pref frames 1\nframes 4\nexpect pref frames 5\n").out, "2 passed, 0 failed\n");
}

TEST_F(ScriptRunnerTest, WaitRunsFramesOfTheFrameTimeUntilTheSecondsHavePassed) {
  // At the starting frame time of 1/60 second, half a second is 30 frames, and with the first
  // frame that makes 31. At 0.1 a full second is 10 more, 41. Waiting 0 seconds adds none.
  const Outcome o = run(
      "wait 0.5\nexpect pref frames 31\n"
      "frame-time 0.1\nwait 1\nexpect pref frames 41\n"
      "wait 0\nexpect pref frames 41\n");
  EXPECT_EQ(o.out, "3 passed, 0 failed\n");
}

TEST_F(ScriptRunnerTest, TheClockStartsAtTheOptionAndMovesWithFramesAndCommands) {
  // One frame of 1/60 second gives .0166667, and 59 more complete the second. The moves then go
  // from 12:00:01 to the next day, back to 10:00:01, and on to 10:30:16. After clock-set the given
  // offset stays in the stamps. Restart keeps both the clock and the frame time: its first frame
  // still lasts 1 second, going from 2 to 3, and three frames of 0.25 make 3.75.
  const Outcome o = run(
      "call Controller stamp\nexpect pref now 2026-12-23T12:00:00.0166667+00:00\n"
      "frames 59\ncall Controller stamp\nexpect pref now 2026-12-23T12:00:01.0000000+00:00\n"
      "clock +1d\nclock -2h\nclock +30m\nclock +15s\ncall Controller stamp\n"
      "expect pref now 2026-12-24T10:30:16.0000000+00:00\n"
      "clock-set 2027-01-01T00:00:00.0000000+05:00\ncall Controller stamp\n"
      "expect pref now 2027-01-01T00:00:00.0000000+05:00\n"
      "frame-time 1\nframes 2\ncall Controller stamp\nexpect pref now 2027-01-01T00:00:02.0000000+05:00\n"
      "restart\nframe-time 0.25\nframes 3\ncall Controller stamp\nexpect pref now 2027-01-01T00:00:03.7500000+05:00\n");
  EXPECT_EQ(o.out, "6 passed, 0 failed\n") << o.err;
}

TEST_F(ScriptRunnerTest, ATapClicksTheButtonAndSceneWaitsForTheFirstFrame) {
  // A tap on the locked button leaves the scene alone but still costs two frames, from 1 to 3. The
  // frames pref then rises by one when levelSelection is loaded from Other and by two when it is
  // loaded over itself. Expectations right after tap and scene already see the new scene, with no
  // frames command between.
  const Outcome o = run(
      "tap Locked\nexpect scene levelSelection\nexpect pref frames 3\n"
      "tap Go\nexpect scene Other\nexpect text Marker \"other\"\nexpect pref frames 5\n"
      "scene levelSelection\nexpect scene levelSelection\nexpect pref created 2\nexpect pref frames 6\n"
      "scene levelSelection\nexpect pref created 3\nexpect pref frames 8\n");
  EXPECT_EQ(o.out, "10 passed, 0 failed\n") << o.err;
}

TEST_F(ScriptRunnerTest, PointerPressAndReleaseClickWhatIsUnderThePointer) {
  // A click needs press and release on the same object. In the second part the press falls on an
  // empty spot and only the release is over Go, so the scene must not change. The third part
  // reaches Go by canvas coordinates. The frame after each release gives a scene change time to
  // happen.
  const Outcome o = run(
      "pointer Go\npress\nrelease\nframes 1\nexpect scene Other\n"
      "scene levelSelection\npointer-at 0 -700\npress\npointer Go\nrelease\nframes 1\nexpect scene levelSelection\n"
      "pointer-at 0 500\npress\nrelease\nframes 1\nexpect scene Other\n");
  EXPECT_EQ(o.out, "3 passed, 0 failed\n") << o.err;
}

TEST_F(ScriptRunnerTest, DragSpellsAcrossTheWheel) {
  // Letters are taken in the order of the word, not of the wheel. The second drag can use B again,
  // so a finished drag frees its letters.
  const Outcome o = run("drag CAB\nexpect pref word CAB\ndrag B\nexpect pref word B\n");
  EXPECT_EQ(o.out, "2 passed, 0 failed\n") << o.err;
}

TEST_F(ScriptRunnerTest, CallPassesTheNamedButton) {
  // Without a button name the operation gets the object it is called on, so picked becomes
  // Controller.
  const Outcome o = run("call Controller pick Go\nexpect pref picked Go\ncall Controller pick\nexpect pref picked Controller\n");
  EXPECT_EQ(o.out, "2 passed, 0 failed\n") << o.err;
}

TEST_F(ScriptRunnerTest, AdvertCommandsSetHowTheServiceAnswers) {
  // Readiness is answered at once, as 1, 0 or -1. The outcome arrives only with the next frame, so
  // the pref is still absent right after the first showAdvert. That advert finishes with 3
  // although no outcome was set, which makes finished the default. Later outcomes overwrite the
  // pref, so the frame before each check is needed to avoid reading the previous one.
  const Outcome o = run(
      "call Controller advertReady\nexpect pref adReady 1\n"
      "advert unready\ncall Controller advertReady\nexpect pref adReady 0\n"
      "advert unsupported\ncall Controller advertReady\nexpect pref adReady -1\n"
      "advert ready\ncall Controller showAdvert\nexpect pref adOutcome absent\nframes 1\nexpect pref adOutcome 3\n"
      "advert-outcome skipped\ncall Controller showAdvert\nframes 1\nexpect pref adOutcome 2\n"
      "advert-outcome failed\ncall Controller showAdvert\nframes 1\nexpect pref adOutcome 1\n");
  EXPECT_EQ(o.out, "7 passed, 0 failed\n") << o.err;
}

TEST_F(ScriptRunnerTest, RestartKeepsTheStoreAndStartsTheProgramAfresh) {
  // The script leaves the start scene first, so being back in it is the work of restart. Coins
  // survives, while created is 1 again and does not go on counting.
  const Outcome o = run(
      "scene Other\nset-pref int Coins 7\nrestart\n"
      "expect scene levelSelection\nexpect pref Coins 7\nexpect pref created 1\n");
  EXPECT_EQ(o.out, "3 passed, 0 failed\n") << o.err;
  // A new runner, not a restart: Coins can only come from what the first run left in the data
  // directory.
  const Outcome again = run("expect pref Coins 7\n");
  EXPECT_EQ(again.out, "1 passed, 0 failed\n") << again.err;
}

TEST_F(ScriptRunnerTest, DumpsPrintTheStoreTheActiveTreeAndTheLog) {
  const Outcome o = run("set-pref float Volume 0.5\nset-pref string Name \"A B\"\ncall Controller ping\ndump prefs\ndump log\ndump tree\n");
  EXPECT_EQ(o.status, 0) << o.err;
  // The prefs are dumped first, so all before the first "info" is the store. Rows are name, type
  // and value with tabs between, ordered by byte value, which puts Volume before created.
  EXPECT_EQ(o.out.substr(0, o.out.find("info")),
            "Name\tstring\tA B\nVolume\tfloat\t0.5\ncreated\tint\t1\nframes\tint\t1\n");
  EXPECT_NE(o.out.find("info: pinged\n"), std::string::npos);
  // Children are indented by two spaces under their parent. The four numbers are an object's
  // rectangle, and a dash stands where there is none to print.
  EXPECT_NE(o.out.find("Board\t-\n  Title\t225,445,100,50\n  Controller\t-\n  Go\t200,190,150,60\n"), std::string::npos)
      << o.out;
  // Inactive objects are left out of the tree, and nothing else in the output may name this one
  // either.
  EXPECT_EQ(o.out.find("Hidden"), std::string::npos);
  EXPECT_NE(o.out.find("Wheel\t-\n  Slot1\t-\n    CTextBox1\t83,743,75,75\n  Slot2"), std::string::npos) << o.out;
  EXPECT_TRUE(o.out.ends_with("0 passed, 0 failed\n"));
}

TEST_F(ScriptRunnerTest, ScreenshotsGoToTheScreenshotDirectory) {
  // Two levels that the fixture has not made. The screenshotter cannot create them, so the file
  // can appear only if they exist by the time it is called.
  options.screenshotDir = dir.file("shots/menus");
  const Outcome o = run("screenshot menu.png\n", std::make_unique<FileScreenshotter>());
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(readFile(dir.file("shots/menus/menu.png")), "levelSelection");
}

TEST_F(ScriptRunnerTest, ASecondRunnerOnTheSameDataDirectoryCannotStart) {
  std::ostringstream out, err;
  ScriptRunner first(options, out, err, registerRunnerScenes);
  std::string error;
  // Starting is enough to take the data directory; no script has to run. The first runner stays
  // alive to the end of the test, so the directory is still held when run makes its own.
  ASSERT_TRUE(first.program().start(error)) << error;
  const Outcome o = run("expect scene levelSelection\n");
  // A failed start gives 1, not the 2 of a bad script, and prints no count, because no command was
  // reached.
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "wordwheel: another Wordwheel is already running on data directory " + dir.path() + "\n");
  EXPECT_EQ(o.out, "");
}

}  // namespace
}  // namespace ww::test
