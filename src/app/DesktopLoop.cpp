// The desktop front end: the game in an SDL window, and the demo that plays the first levels and
// writes screenshots. Everything SDL lives in src/backends/sdl; this file only drives it.
#ifdef WORDWHEEL_HAVE_SDL

#include "app/DesktopLoop.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/LaterLinks.h"
#include "app/PointerDriver.h"
#include "app/Program.h"
#include "app/WindowGame.h"
#include "backends/DesktopLinkOpener.h"
#include "backends/LocalAdvertService.h"
#include "backends/headless/RecordingAudio.h"
#include "backends/headless/RecordingLinks.h"
#include "backends/headless/ScriptedAdverts.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/SoftwareScreenshotter.h"
#include "levels/LevelCatalogue.h"
#include "platform/Button.h"

namespace ww {

// Screenshots are the window's size; WORDWHEEL_SCREENSHOT_SIZE=WxH (e.g. 1080x1920) draws them at
// another size, to check the screens at a phone's resolution.
std::unique_ptr<Screenshotter> makeScreenshotter() {
  int width = 0, height = 0;
  if (const char* size = std::getenv("WORDWHEEL_SCREENSHOT_SIZE"))
    if (std::sscanf(size, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0 || width > 8192 ||
        height > 8192) {
      std::fprintf(stderr, "wordwheel: WORDWHEEL_SCREENSHOT_SIZE should be WIDTHxHEIGHT, such as 1080x1920\n");
      width = height = 0;
    }
  return makeSoftwareScreenshotter(width, height);
}

namespace {

// Benchmarks and the window test ask, through the environment, for the moment the first frame is on screen and for
// every frame's duration; a player never sets these.
struct BenchHooks {
  bool exitAfterFirstFrame = std::getenv("WORDWHEEL_BENCH_FIRST_FRAME") != nullptr;
  // The window test reads which objects were shown when the window closed.
  const char* activeObjectsFile = std::getenv("WORDWHEEL_ACTIVE_OBJECTS_AT_EXIT");

  void writeActiveObjects(const World& world) const {
    if (!activeObjectsFile) return;
    std::ofstream out(activeObjectsFile);
    world.forEachObject([&](GameObject& o) {
      if (o.activeInHierarchy()) out << o.name() << "\n";
    });
  }

  static void reportFirstFrame() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
  }
};

int runWindow(const ProgramOptions& options) {
  SdlWindow window;
  std::string error;
  SdlWindow::Options windowOptions;
  windowOptions.fullscreen = options.fullscreen;
  if (!window.open(windowOptions, error)) {
    std::fprintf(stderr, "wordwheel: %s; without a display, try --demo DIR or --headless --script FILE\n",
                 error.c_str());
    return 1;
  }
  SdlAudio audio;
  LaterLinks links;
  WindowGame game(options, window, audio, links);
  if (!game.start(error)) {
    std::fprintf(stderr, "wordwheel: %s\n", error.c_str());
    return 1;
  }
  DesktopLinkOpener desktopLinks(game.program().log());
  links.attach(desktopLinks);
  const BenchHooks bench;

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double frameSeconds = 1.0 / 60;
  while (game.frame(frameSeconds)) {
    if (game.framesPresented() == 1) {
      if (bench.exitAfterFirstFrame) {
        BenchHooks::reportFirstFrame();
        break;
      }
      // The sound device opens once the first frame is on screen, so the window appears at once.
      audio.open(game.program().log());
    }
    if (!window.vsync()) std::this_thread::sleep_for(std::chrono::milliseconds(12));
    const auto now = Clock::now();
    frameSeconds = std::chrono::duration<double>(now - last).count();
    last = now;
  }
  bench.writeActiveObjects(game.program().world());
  // Closing the window saves: the program commits the store as it closes.
  game.finish();
  return 0;
}

// ---- the demo ---------------------------------------------------------------------------------

class Demo {
 public:
  Demo(const ProgramOptions& options, const std::string& dir)
      : dir_(dir),
        program_(options, Program::Mode::Headless, {audio_, adverts_, links_}),
        driver_(nullptr, [this] { frame(); }),
        shots_(makeSoftwareScreenshotter()) {}

  int run() {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) return fail("cannot create " + dir_ + ": " + ec.message());
    std::string error;
    if (!program_.start(error)) return fail(error);
    driver_.setWorld(program_.world());
    frame();
    if (!shot("main menu")) return 1;
    if (!tapNamed("play") || !waitForScene("GamePlay")) return 1;
    for (int level = 0; level < 3; ++level) {
      const LevelRecord* record = LevelCatalogue::record(level);
      if (!record) return fail("level " + std::to_string(level + 1) + " is missing");
      if (!shot("level " + std::to_string(level + 1))) return 1;
      for (const std::string& word : record->words) {
        std::string missing;
        if (!driver_.drag(word, &missing)) {
          step("level " + std::to_string(level + 1) + ": " + word + " cannot be spelled (no " + missing + ")");
          continue;
        }
        wait(0.6);
        if (!shot("level " + std::to_string(level + 1) + " " + word)) return 1;
      }
      if (!waitForActive("CompleteDialog", 5)) return fail("the level-complete dialog did not show");
      wait(0.5);
      if (!shot("level " + std::to_string(level + 1) + " complete")) return 1;
      if (level < 2) {
        if (!waitForEnabled("NextButton", 5)) return fail("the next-level button did not become enabled");
        if (!tapNamed("NextButton")) return 1;
        wait(1.0);
      }
    }
    step("done: " + std::to_string(count_) + " screenshots in " + dir_);
    return 0;
  }

 private:
  static constexpr double kFrame = 1.0 / 60;
  void frame() { program_.runFrame(kFrame); }
  void wait(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) frame();
  }
  void step(const std::string& line) { std::cout << "demo: " << line << std::endl; }
  int fail(const std::string& why) {
    std::cerr << "wordwheel: the demo stopped: " << why << "\n";
    return 1;
  }
  bool tapNamed(const std::string& name) {
    GameObject* o = program_.world().find(name);
    if (!o) return fail("no \"" + name + "\" to tap") == 0;
    step("tap " + name);
    driver_.tap(*o);
    return true;
  }
  bool waitForScene(const std::string& scene) {
    for (int i = 0; i < 600; ++i) {
      if (program_.world().sceneName() == scene && program_.world().framesInScene() > 30) return true;
      frame();
    }
    return fail("the scene " + scene + " did not load") == 0;
  }
  bool waitForActive(const std::string& name, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (program_.world().find(name)) return true;
      frame();
    }
    return false;
  }
  bool waitForEnabled(const std::string& name, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (GameObject* o = program_.world().find(name); o && o->get<Button>() && o->get<Button>()->enabled())
        return true;
      frame();
    }
    return false;
  }
  bool shot(const std::string& what) {
    ++count_;
    char number[16];
    std::snprintf(number, sizeof number, "%02d", count_);
    std::string file = std::string(number) + "-" + what + ".png";
    for (char& c : file)
      if (c == ' ') c = '-';
    std::string error;
    const std::string path = (std::filesystem::path(dir_) / file).string();
    if (!shots_->write(program_.world(), path, error)) return fail(error) == 0;
    step(what + " -> " + path);
    return true;
  }

  std::string dir_;
  RecordingAudio audio_;
  ScriptedAdverts adverts_;
  RecordingLinks links_;
  Program program_;
  PointerDriver driver_;
  std::unique_ptr<Screenshotter> shots_;
  int count_ = 0;
};

}  // namespace

int runDesktop(const ProgramOptions& options) { return runWindow(options); }

int runDemo(const ProgramOptions& options, const std::string& dir) { return Demo(options, dir).run(); }

}  // namespace ww

#endif
