// The desktop front end: the game in an SDL window, and the software screenshots. Everything SDL
// lives in src/backends/sdl; this file only drives it.
#ifdef WORDWHEEL_HAVE_SDL

#include "app/DesktopLoop.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/LaterLinks.h"
#include "app/Program.h"
#include "app/WindowGame.h"
#include "backends/DesktopLinkOpener.h"
#include "backends/LocalAdvertService.h"
#include "backends/QuitSignals.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/SoftwareScreenshotter.h"
#include "platform/ReachableButtons.h"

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

// Benchmarks and the window test ask, through the environment, for the moment the first frame is on
// screen, for the objects shown at the close and for a report after every frame; a player never
// sets these.
struct BenchHooks {
  bool exitAfterFirstFrame = std::getenv("WORDWHEEL_BENCH_FIRST_FRAME") != nullptr;
  // The window test reads which objects were shown when the window closed.
  const char* activeObjectsFile = std::getenv("WORDWHEEL_ACTIVE_OBJECTS_AT_EXIT");
  // The window test waits on the game through this file instead of guessing how long a step takes:
  // after each frame it holds "frame N" (frames run so far), "reachable" and the buttons Tab goes
  // through, in its order (tab-separated), then the objects shown. It is written beside and renamed
  // over, so a reader never sees half a frame's report.
  const char* frameReportFile = std::getenv("WORDWHEEL_FRAME_REPORT");

  static void writeShownObjects(std::ostream& out, const World& world) {
    world.forEachObject([&](GameObject& o) {
      if (o.activeInHierarchy()) out << o.name() << "\n";
    });
  }

  void writeActiveObjects(const World& world) const {
    if (!activeObjectsFile) return;
    std::ofstream out(activeObjectsFile);
    writeShownObjects(out, world);
  }

  void reportFrame(long long frame, const World& world) const {
    if (!frameReportFile) return;
    const std::string written = std::string(frameReportFile) + ".new";
    {
      std::ofstream out(written);
      out << "frame " << frame << "\nreachable";
      for (const GameObject* button : reachableButtons(world)) out << '\t' << button->name();
      out << '\n';
      writeShownObjects(out, world);
    }
    std::rename(written.c_str(), frameReportFile);
  }

  static void reportFirstFrame() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
  }
};

}  // namespace

int runDesktop(const ProgramOptions& options) {
  QuitSignals::install();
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
  long long framesRun = 0;
  while (!QuitSignals::received() && game.frame(frameSeconds)) {
    bench.reportFrame(++framesRun, game.program().world());
    if (game.framesPresented() == 1) {
      if (bench.exitAfterFirstFrame) {
        BenchHooks::reportFirstFrame();
        break;
      }
      // The sound device opens once the first frame is on screen, so the window appears at once.
      audio.open(game.program().log());
    }
    window.waitForNextFrame();
    const auto now = Clock::now();
    frameSeconds = std::chrono::duration<double>(now - last).count();
    last = now;
  }
  bench.writeActiveObjects(game.program().world());
  // Closing the window saves: the program commits the store as it closes.
  game.finish();
  return game.program().lostProgress() ? Program::kExitNotSaved : 0;
}

}  // namespace ww

#endif
