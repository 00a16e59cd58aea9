#ifdef WORDWHEEL_HAVE_SDL
// The windowed game on a real X server (Xvfb), driven by real pointer events from xdotool: from a
// fresh store, click "play" and drag across O R, O F and F O R; level 1 is complete and its dialog
// shows. Skipped when Xvfb or xdotool is not installed. With WORDWHEEL_XVFB_SHOTS=DIR (and
// ImageMagick's import) a screenshot of the X screen is kept after each step.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/ScratchDir.h"
#include "platform/Label.h"
#include "platform/Viewport.h"
#include "state/GameNames.h"
#include "support/BuildPaths.h"
#include "support/Files.h"
#include "support/GameHarness.h"
#include "support/XvfbDisplay.h"

extern char** environ;

namespace ww::test {
namespace {

bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

using Clock = std::chrono::steady_clock;

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// How long the test waits for the game to do what a step asks before it calls it a fault: far longer
// than any step takes, even in the sanitizer build on a machine busy with the rest of the suite.
constexpr auto kPatience = std::chrono::seconds(60);
constexpr const char* kPatienceSaid = "60 s";

int exitStatus(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

// A child process, stopped (SIGTERM, then waited for) when the test is done with it.
class Child {
 public:
  Child(std::vector<std::string> args, const std::vector<std::string>& extraEnv, const std::string& output) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The extra variables come first: the first of a name is the one a program reads.
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    started_ = pid_ > 0;
  }
  ~Child() { stop(); }
  bool started() const { return started_; }
  // False once it has exited (its status is kept for stop()).
  bool running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    pid_ = -1;
    status_ = exitStatus(status);
    return false;
  }
  // SIGTERM (the game treats it as the window closing), or another signal, then the exit status;
  // 137 when it had to be killed, still running after kPatience.
  int stop(int signal = SIGTERM) {
    if (!running()) return status_;
    kill(pid_, signal);
    const auto deadline = Clock::now() + kPatience;
    while (running() && Clock::now() < deadline) pause(0.02);
    if (!running()) return status_;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status_ = 137;
  }

 private:
  pid_t pid_ = -1;
  bool started_ = false;
  int status_ = -1;
};

// What the game wrote after its latest frame (WORDWHEEL_FRAME_REPORT): the test waits on these
// instead of on the clock.
struct FrameReport {
  long long frame = 0;  // frames run so far; 0 before the first report
  std::vector<std::string> reachable;  // the buttons Tab goes through, in its order
  std::string shown;  // the objects shown, each on a line of its own: "\nname\n" finds one

  explicit FrameReport(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (std::getline(in, line) && line.starts_with("frame ")) frame = std::atoll(line.c_str() + 6);
    if (std::getline(in, line) && line.starts_with("reachable")) {
      std::istringstream buttons(line.substr(std::strlen("reachable")));
      for (std::string name; std::getline(buttons, name, '\t');)
        if (!name.empty()) reachable.push_back(name);
    }
    shown = "\n";
    for (; std::getline(in, line);) shown += line + "\n";
  }
  bool shows(const std::string& name) const { return shown.find("\n" + name + "\n") != std::string::npos; }
};

class WindowUnderXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    learnLayout();
  }

  // Where "play" and the wheel's letters are in a 540 x 960 window, from the real scenes.
  void learnLayout() {
    GameHarness game;
    game.start();
    play_ = centre(game, game.object("play"));
    game.tap("play");
    game.waitSeconds(1);
    for (int slot = 1; slot <= 6; ++slot) {
      GameObject* box = game.tryObject("CTextBox" + std::to_string(slot));
      if (!box || !box->activeInHierarchy()) continue;
      letters_[box->get<Label>()->text] = centre(game, *box);
    }
  }
  static Vec2 centre(GameHarness& game, const GameObject& o) {
    const PixelRect r = game.world().drawnRect(o);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  int xdo(const std::string& args) { return std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()); }
  std::string at(Vec2 p) const {
    return "mousemove --window " + window_ + " " + std::to_string(static_cast<int>(p.x)) + " " +
           std::to_string(static_cast<int>(p.y));
  }
  static std::string xdotoolSays(const std::string& args) { return XvfbDisplay::xdotoolSays(args); }
  // What xdotool says of the game's window ("Geometry: 540x960" among it).
  std::string windowGeometry() const { return xdotoolSays("getwindowgeometry " + window_); }
  bool windowIs(const std::string& size) const {
    return windowGeometry().find("Geometry: " + size + "\n") != std::string::npos;
  }
  void screenshot(const std::string& name) {
    const char* dir = std::getenv("WORDWHEEL_XVFB_SHOTS");
    if (!dir || !onPath("import")) return;
    std::system(("import -display " + display_ + " -window root " + std::string(dir) + "/" + name + ".png").c_str());
  }

  FrameReport latestFrame() const { return FrameReport(readFile(dir_.file("frame.txt"))); }
  // Polls until `holds`; false when the game exits first or kPatience passes, which is a failure
  // that says what was awaited. After one, the steps that follow wait no more: the test's own
  // checks then say what became of it, without a minute more for each step.
  bool waitUntil(const std::string& what, const std::function<bool()>& holds) {
    if (gaveUp_) return false;
    const auto deadline = Clock::now() + kPatience;
    while (!holds()) {
      const bool exited = game_ && !game_->running();
      if (exited || Clock::now() > deadline) {
        gaveUp_ = true;
        const FrameReport last = latestFrame();
        ADD_FAILURE() << "waited in vain for " << what << (exited ? " (the game exited)" : " (" + std::string(kPatienceSaid) + ")")
                      << "; the pointer: " << xdotoolSays("getmouselocation") << "the window: " << windowGeometry()
                      << "the game's last frame, " << last.frame << ", showed:" << last.shown
                      << "its output:\n"
                      << readFile(dir_.file("game.log"));
        return false;
      }
      pause(0.01);
    }
    return true;
  }
  bool waitForFrame(const std::string& what, const std::function<bool(const FrameReport&)>& holds) {
    return waitUntil(what, [&] { return holds(latestFrame()); });
  }
  void waitUntilShown(const std::string& name) {
    waitForFrame(name + " shown", [&](const FrameReport& r) { return r.shows(name); });
  }
  // Until the game has run frames enough to have acted on the input just sent: the frame under way
  // may have read its events before the input came, the one after it reads it, and the window hands
  // on a click's release one frame after its press.
  void waitForTheGameToTakeIt() {
    const long long now = latestFrame().frame;
    waitForFrame("three frames after frame " + std::to_string(now),
                 [now](const FrameReport& r) { return r.frame >= now + 3; });
  }

  // The press, each letter reached and the release are each seen by the game in frames of their own,
  // as a finger's are however slowly the game runs.
  void dragAcross(const std::string& word) {
    ASSERT_TRUE(letters_.count(word.substr(0, 1))) << "no " << word[0] << " on the wheel";
    xdo(at(letters_[word.substr(0, 1)]));
    waitForTheGameToTakeIt();
    xdo("mousedown 1");
    waitForTheGameToTakeIt();
    for (size_t i = 1; i < word.size(); ++i) {
      const std::string letter = word.substr(i, 1);
      ASSERT_TRUE(letters_.count(letter)) << "no " << letter << " on the wheel";
      const Vec2 from = letters_[word.substr(i - 1, 1)], to = letters_[letter];
      for (int step = 1; step <= 8; ++step) {
        const float t = static_cast<float>(step) / 8;
        xdo(at({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
      }
      waitForTheGameToTakeIt();
    }
    xdo("mouseup 1");
    waitForTheGameToTakeIt();
  }

  // Starts Xvfb on a free display and the game on it, on a fresh data directory in `dir`, with the
  // options given; returns once the main menu is up.
  void startGame(const std::vector<std::string>& options = {}) {
    ASSERT_FALSE(dir_.path().empty());
    game_.reset();  // a game of an earlier round, closed: the waits below do not watch it
    gaveUp_ = false;
    window_.clear();
    std::filesystem::remove(dir_.file("frame.txt"));
    xvfb_ = std::make_unique<XvfbDisplay>(800, 1000);
    ASSERT_TRUE(xvfb_->ok()) << xvfb_->why();
    display_ = xvfb_->name();
    ASSERT_TRUE(waitUntil("xdotool to reach " + display_,
                          [] { return std::system("xdotool getmouselocation >/dev/null 2>&1") == 0; }));
    // Under the sanitizers, the system's D-Bus and X libraries that SDL loads leave allocations
    // behind at exit that are not the game's; leak checking stays on for everything run in process.
    std::vector<std::string> command{test::programPath(), "--data-dir", dir_.file("data")};
    command.insert(command.end(), options.begin(), options.end());
    game_ = std::make_unique<Child>(command,
                                    std::vector<std::string>{"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                                             "WORDWHEEL_ACTIVE_OBJECTS_AT_EXIT=" + dir_.file("shown.txt"),
                                                             "WORDWHEEL_FRAME_REPORT=" + dir_.file("frame.txt")},
                                    dir_.file("game.log"));
    ASSERT_TRUE(game_->started());
    ASSERT_TRUE(waitForFrame("the main menu", [](const FrameReport& r) { return r.shows("play"); }));
    // Only now: SDL makes the window again when it gives it its renderer, and the first one may still
    // be up, under the same name, until the game has drawn a frame.
    ASSERT_TRUE(waitUntil("the game's window, alone", [this] {
      std::istringstream found(xdotoolSays("search --onlyvisible --name '^Wordwheel$'"));
      std::vector<std::string> windows;
      for (std::string id; std::getline(found, id);) windows.push_back(id);
      if (windows.size() == 1) window_ = windows[0];
      return !window_.empty();
    }));
  }
  // Closes the game as the window's close would (SDL turns SIGTERM into a quit): the objects shown.
  std::string closeGame(int signal = SIGTERM) {
    EXPECT_EQ(game_->stop(signal), 0) << readFile(dir_.file("game.log"));
    return readFile(dir_.file("shown.txt"));
  }
  // The store the closed game left behind holds what the script's expectations say.
  void expectStored(const std::string& expectations) {
    writeFile(dir_.file("check.wws"), expectations);
    const std::string check = std::string(test::programPath()) + " --headless --data-dir " + dir_.file("data") +
                              " --script " + dir_.file("check.wws") + " > " + dir_.file("check.log") + " 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0) << readFile(dir_.file("check.log"));
  }
  // Returns once the level's screen is up and has run its first frames.
  void clickPlay() {
    xdo(at(play_));
    waitForTheGameToTakeIt();
    xdo("click 1");
    waitUntilShown("LevelNumber");
    waitForTheGameToTakeIt();
  }

  ScratchDir dir_;
  std::unique_ptr<XvfbDisplay> xvfb_;
  std::unique_ptr<Child> game_;
  std::map<std::string, Vec2> letters_;
  Vec2 play_;
  std::string display_;
  std::string window_;
  bool gaveUp_ = false;
};

TEST_F(WindowUnderXvfb, ClickingPlayAndSpellingTheWordsCompletesLevelOne) {
  startGame();
  if (HasFatalFailure()) return;
  screenshot("01-menu");

  clickPlay();
  screenshot("02-level-1");
  dragAcross("OR");
  screenshot("03-OR");
  dragAcross("OF");
  screenshot("04-OF");
  dragAcross("FOR");
  waitUntilShown("CompleteDialog");
  screenshot("05-complete");

  const std::string shown = closeGame();
  EXPECT_NE(shown.find("\nCompleteDialog\n"), std::string::npos) << "shown at exit:\n" << shown;

  // The window's close saved the store: level 2 is unlocked.
  expectStored("expect pref unlock 2\n");
}

// The terminal closing (SIGHUP) and Ctrl+\ (SIGQUIT) end the game as the window's close (and
// SIGTERM, and Ctrl+C) do: the scene is closed, the store is saved and closed (its write-ahead log
// is folded into the save and gone), and the exit status is 0.
TEST_F(WindowUnderXvfb, TheSignalsThatEndAGameCloseItAsTheWindowDoes) {
  for (const int signal : {SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    startGame();
    if (HasFatalFailure()) return;
    clickPlay();
    const std::string shown = closeGame(signal);
    EXPECT_NE(shown.find("\nLevelNumber\n"), std::string::npos) << "shown at exit:\n" << shown;
    EXPECT_FALSE(std::filesystem::exists(dir_.file("data/prefs.sqlite-wal"))) << "the store was not closed";
    expectStored("expect pref PlayAdd 1\n");
    std::filesystem::remove_all(dir_.file("data"));
    std::filesystem::remove(dir_.file("shown.txt"));
    xvfb_.reset();
  }
}

TEST_F(WindowUnderXvfb, FullScreenAndBackLeaveALivePictureThatTheMouseStillPlays) {
  startGame();
  if (HasFatalFailure()) return;
  xdo("key F11");
  waitUntil("the window to fill the screen", [this] { return windowIs("800x1000"); });
  waitForTheGameToTakeIt();
  screenshot("fullscreen");
  xdo("key F11");
  waitUntil("the window back at 540 x 960", [this] { return windowIs("540x960"); });
  waitForTheGameToTakeIt();
  screenshot("fullscreen-back");
  // The window is where it was, at its size, and the game draws and reads the pointer for that size.
  clickPlay();
  dragAcross("OR");
  dragAcross("OF");
  dragAcross("FOR");
  waitUntilShown("CompleteDialog");
  const std::string shown = closeGame();
  EXPECT_NE(shown.find("\nCompleteDialog\n"), std::string::npos) << "shown at exit:\n" << shown;
}

// Xvfb has no window manager: the game sizes its window to the screen itself, and draws and reads
// the pointer for that size.
TEST_F(WindowUnderXvfb, FullscreenFromTheCommandLineFillsTheScreenWithoutAWindowManager) {
  startGame({"--fullscreen"});
  if (HasFatalFailure()) return;
  waitUntil("the window to fill the screen", [this] { return windowIs("800x1000"); });
  const std::string text = windowGeometry();
  EXPECT_NE(text.find("Geometry: 800x1000"), std::string::npos) << text;
  screenshot("fullscreen-from-start");
  // Where the 540 x 960 window's controls are on the 800 x 1000 screen.
  const Viewport window(540, 960), screen(800, 1000);
  const auto onScreen = [&](Vec2 p) { return screen.toWindow(window.toCanvas(p)); };
  play_ = onScreen(play_);
  for (auto& [letter, at] : letters_) at = onScreen(at);
  clickPlay();
  dragAcross("OR");
  dragAcross("OF");
  dragAcross("FOR");
  waitUntilShown("CompleteDialog");
  const std::string shown = closeGame();
  EXPECT_NE(shown.find("\nCompleteDialog\n"), std::string::npos) << "shown at exit:\n" << shown;
}

TEST_F(WindowUnderXvfb, AWindowMadeSmallerThanTheMinimumGoesBackToIt) {
  startGame();
  if (HasFatalFailure()) return;
  xdo("windowsize " + window_ + " 100 100");
  waitUntil("the window back at 360 x 640", [this] { return windowIs("360x640"); });
  const std::string text = windowGeometry();
  EXPECT_NE(text.find("Geometry: 360x640"), std::string::npos) << text;
  closeGame();
}

TEST_F(WindowUnderXvfb, TypingTheWordsCompletesLevelOneAndTabAndEnterGoOnToTheNext) {
  startGame();
  if (HasFatalFailure()) return;
  clickPlay();
  for (const char* word : {"or", "of", "for"}) {
    xdo(std::string("type --delay 150 ") + word);
    waitForTheGameToTakeIt();
    xdo("key Return");
    waitForTheGameToTakeIt();
  }
  // The dialog's buttons in reading order: the gift, the next level (once it can be pressed), the
  // main menu.
  waitForFrame("Tab to go through the gift, the next level and the main menu", [](const FrameReport& r) {
    return r.reachable == std::vector<std::string>{names::kGiftButton, "NextButton", "CompleteMenuButton"};
  });
  screenshot("keyboard-complete");
  xdo("key Tab");
  waitForTheGameToTakeIt();
  xdo("key Tab");
  waitForTheGameToTakeIt();
  screenshot("keyboard-focus");
  xdo("key Return");
  waitForFrame("the next level", [](const FrameReport& r) { return !r.shows("CompleteDialog"); });
  closeGame();
  expectStored("expect pref unlock 2\nexpect pref level 1\n");
}

TEST_F(WindowUnderXvfb, EscapeOnTheGameScreenPauses) {
  startGame();
  if (HasFatalFailure()) return;
  clickPlay();
  xdo("key Escape");
  waitUntilShown("PauseDialog");
  screenshot("escape-paused");
  const std::string shown = closeGame();
  EXPECT_NE(shown.find("\nPauseDialog\n"), std::string::npos) << "shown at exit:\n" << shown;
}

}  // namespace
}  // namespace ww::test
#endif
