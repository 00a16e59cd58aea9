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
#include <map>
#include <memory>
#include <thread>

#include "backends/ScratchDir.h"
#include "platform/Label.h"
#include "platform/Viewport.h"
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

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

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
  }
  ~Child() { stop(); }
  bool started() const { return pid_ > 0; }
  // SIGTERM (the game treats it as the window closing), or another signal, then the exit status.
  int stop(int signal = SIGTERM) {
    if (pid_ <= 0) return status_;
    kill(pid_, signal);
    int status = 0;
    for (int i = 0; i < 100; ++i) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
      }
      pause(0.05);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status_ = 137;
  }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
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
  void screenshot(const std::string& name) {
    const char* dir = std::getenv("WORDWHEEL_XVFB_SHOTS");
    if (!dir || !onPath("import")) return;
    std::system(("import -display " + display_ + " -window root " + std::string(dir) + "/" + name + ".png").c_str());
  }
  void dragAcross(const std::string& word) {
    ASSERT_TRUE(letters_.count(word.substr(0, 1))) << "no " << word[0] << " on the wheel";
    xdo(at(letters_[word.substr(0, 1)]));
    pause(0.1);
    xdo("mousedown 1");
    pause(0.15);
    for (size_t i = 1; i < word.size(); ++i) {
      const std::string letter = word.substr(i, 1);
      ASSERT_TRUE(letters_.count(letter)) << "no " << letter << " on the wheel";
      const Vec2 from = letters_[word.substr(i - 1, 1)], to = letters_[letter];
      for (int step = 1; step <= 8; ++step) {
        const float t = static_cast<float>(step) / 8;
        xdo(at({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
        pause(0.03);
      }
      pause(0.3);  // a few frames on the letter even in a slow (sanitizer) build
    }
    xdo("mouseup 1");
    pause(0.8);
  }

  // Starts Xvfb on a free display and the game on it, on a fresh data directory in `dir`, with the
  // options given.
  void startGame(const std::vector<std::string>& options = {}) {
    ASSERT_FALSE(dir_.path().empty());
    xvfb_ = std::make_unique<XvfbDisplay>(800, 1000);
    ASSERT_TRUE(xvfb_->ok()) << xvfb_->why();
    display_ = xvfb_->name();
    bool ready = false;
    for (int i = 0; i < 100 && !ready; ++i, pause(0.05))
      ready = std::system("xdotool getmouselocation >/dev/null 2>&1") == 0;
    ASSERT_TRUE(ready) << "xdotool cannot reach " << display_;
    // Under the sanitizers, the system's D-Bus and X libraries that SDL loads leave allocations
    // behind at exit that are not the game's; leak checking stays on for everything run in process.
    std::vector<std::string> command{test::programPath(), "--data-dir", dir_.file("data")};
    command.insert(command.end(), options.begin(), options.end());
    game_ = std::make_unique<Child>(command,
                                    std::vector<std::string>{"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                                             "WORDWHEEL_ACTIVE_OBJECTS_AT_EXIT=" + dir_.file("shown.txt")},
                                    dir_.file("game.log"));
    ASSERT_TRUE(game_->started());
    // Up to 30 s: a machine busy with the rest of the suite can be slow to map a window.
    for (int i = 0; i < 300 && window_.empty(); ++i, pause(0.1)) {
      FILE* search = popen("xdotool search --onlyvisible --name '^Wordwheel$' 2>/dev/null", "r");
      char line[64] = {};
      if (search && fgets(line, sizeof line, search)) window_ = std::to_string(std::atol(line));
      if (search) pclose(search);
    }
    ASSERT_FALSE(window_.empty()) << "no window appeared: " << readFile(dir_.file("game.log"));
    pause(0.5);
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
  void clickPlay() {
    xdo(at(play_));
    pause(0.1);
    xdo("click 1");
    pause(2.5);
  }

  ScratchDir dir_;
  std::unique_ptr<XvfbDisplay> xvfb_;
  std::unique_ptr<Child> game_;
  std::map<std::string, Vec2> letters_;
  Vec2 play_;
  std::string display_;
  std::string window_;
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
  pause(3.0);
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
    window_.clear();
    xvfb_.reset();
  }
}

TEST_F(WindowUnderXvfb, FullScreenAndBackLeaveALivePictureThatTheMouseStillPlays) {
  startGame();
  if (HasFatalFailure()) return;
  xdo("key F11");
  pause(1.0);
  screenshot("fullscreen");
  xdo("key F11");
  pause(1.0);
  screenshot("fullscreen-back");
  // The window is where it was, at its size, and the game draws and reads the pointer for that size.
  clickPlay();
  dragAcross("OR");
  dragAcross("OF");
  dragAcross("FOR");
  pause(3.0);
  const std::string shown = closeGame();
  EXPECT_NE(shown.find("\nCompleteDialog\n"), std::string::npos) << "shown at exit:\n" << shown;
}

// Xvfb has no window manager: the game sizes its window to the screen itself, and draws and reads
// the pointer for that size.
TEST_F(WindowUnderXvfb, FullscreenFromTheCommandLineFillsTheScreenWithoutAWindowManager) {
  startGame({"--fullscreen"});
  if (HasFatalFailure()) return;
  FILE* geometry = popen(("xdotool getwindowgeometry " + window_ + " 2>/dev/null").c_str(), "r");
  std::string text;
  char line[128];
  while (geometry && fgets(line, sizeof line, geometry)) text += line;
  if (geometry) pclose(geometry);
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
  pause(3.0);
  const std::string shown = closeGame();
  EXPECT_NE(shown.find("\nCompleteDialog\n"), std::string::npos) << "shown at exit:\n" << shown;
}

TEST_F(WindowUnderXvfb, AWindowMadeSmallerThanTheMinimumGoesBackToIt) {
  startGame();
  if (HasFatalFailure()) return;
  xdo("windowsize " + window_ + " 100 100");
  pause(1.0);
  FILE* geometry = popen(("xdotool getwindowgeometry " + window_ + " 2>/dev/null").c_str(), "r");
  std::string text;
  char line[128];
  while (geometry && fgets(line, sizeof line, geometry)) text += line;
  if (geometry) pclose(geometry);
  EXPECT_NE(text.find("Geometry: 360x640"), std::string::npos) << text;
  closeGame();
}

TEST_F(WindowUnderXvfb, TypingTheWordsCompletesLevelOneAndTabAndEnterGoOnToTheNext) {
  startGame();
  if (HasFatalFailure()) return;
  clickPlay();
  for (const char* word : {"or", "of", "for"}) {
    xdo(std::string("type --delay 150 ") + word);
    pause(0.3);
    xdo("key Return");
    pause(0.8);
  }
  pause(3.0);
  screenshot("keyboard-complete");
  // The dialog's buttons in reading order: the gift, the next level, the main menu.
  xdo("key Tab");
  pause(0.3);
  xdo("key Tab");
  pause(0.3);
  screenshot("keyboard-focus");
  xdo("key Return");
  pause(1.5);
  closeGame();
  expectStored("expect pref unlock 2\nexpect pref level 1\n");
}

TEST_F(WindowUnderXvfb, EscapeOnTheGameScreenPauses) {
  startGame();
  if (HasFatalFailure()) return;
  clickPlay();
  xdo("key Escape");
  pause(1.0);
  screenshot("escape-paused");
  const std::string shown = closeGame();
  EXPECT_NE(shown.find("\nPauseDialog\n"), std::string::npos) << "shown at exit:\n" << shown;
}

}  // namespace
}  // namespace ww::test
#endif
