// Whole-process benchmark of the desktop game, run on a display (bench/desktop.sh starts Xvfb):
//  1. start-up: process start to the first presented frame, the game beside a bare SDL2 program
//     that opens the same window and clears and presents it;
//  2. frame time (median, 99th percentile) at 1080 x 1920 while dragging across the wheel of a
//     six-letter six-row level, beside the bare clear-and-present loop in the same window;
//  3. peak resident memory of this process after both (the game's window, scene and caches).
//
//   bench_desktop WORDWHEEL_BINARY [runs]
#include <SDL.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Program.h"
#include "backends/headless/HeadlessServices.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/PrefStore.h"

extern char** environ;

namespace {

using ww::PointerEvent;

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Stats {
  double median = 0, p99 = 0;
};

Stats stats(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const auto at = [&](double q) { return values[std::min(values.size() - 1, static_cast<size_t>(q * values.size()))]; };
  return {at(0.5), at(0.99)};
}

// The bare program: the same window, cleared and presented once; reports when it is on screen.
int bareFirstFrame() {
  ww::SdlWindow window;
  std::string error;
  if (!window.open({}, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  window.clearAndPresent();
  std::printf("first-frame %lld\n", monotonicNs());
  return 0;
}

// Runs a program that prints "first-frame NS"; the milliseconds from just before its start.
double timeToFirstFrame(const std::vector<std::string>& args, const std::string& dataDir, double* peakMiB = nullptr) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> env = {"WORDWHEEL_BENCH_FIRST_FRAME=1", "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp, argv;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> owned = args;
  if (!dataDir.empty()) {
    owned.push_back("--data-dir");
    owned.push_back(dataDir);
  }
  for (auto& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  const long long start = monotonicNs();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (peakMiB) *peakMiB = std::max(*peakMiB, static_cast<double>(usage.ru_maxrss) / 1024.0);
  long long at = 0;
  if (std::sscanf(text.c_str(), "first-frame %lld", &at) != 1) return -1;
  return static_cast<double>(at - start) / 1e6;
}

// Frame durations (ms, present to present) of `frames` frames of `drawFrame`.
template <class Draw>
std::vector<double> frameTimes(int frames, Draw drawFrame) {
  std::vector<double> times;
  times.reserve(static_cast<size_t>(frames));
  auto last = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    drawFrame(i);
    const auto now = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  return times;
}

int run(const std::string& game, int runs) {
  // 1. Start-up, alternating the two programs so both see the same machine.
  std::vector<double> gameStart, bareStart;
  double gamePeakAtStart = 0, barePeakAtStart = 0;
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 1;
  for (int i = 0; i < runs; ++i) {
    const std::string data = (std::filesystem::temp_directory_path() / ("wordwheel-bench-" + std::to_string(getpid()) + "-" + std::to_string(i))).string();
    gameStart.push_back(timeToFirstFrame({game}, data, &gamePeakAtStart));
    bareStart.push_back(timeToFirstFrame({self, "--bare-first-frame"}, "", &barePeakAtStart));
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  if (std::count(gameStart.begin(), gameStart.end(), -1.0) || std::count(bareStart.begin(), bareStart.end(), -1.0)) {
    std::fprintf(stderr, "a start-up run failed (is there a display?)\n");
    return 1;
  }

  // 2. Frame times at 1080 x 1920 in one window: the bare loop, then the game mid-drag.
  ww::SdlWindow window;
  std::string error;
  ww::SdlWindow::Options options;
  options.width = 1080;
  options.height = 1920;
  if (!window.open(options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  constexpr int kFrames = 900;
  frameTimes(60, [&](int) { window.clearAndPresent(); });  // warm up
  const Stats bare = stats(frameTimes(kFrames, [&](int) {
    window.pollEvents();
    window.clearAndPresent();
  }));

  ww::ProgramOptions programOptions;
  ww::HeadlessServices headless;
  ww::Program program(programOptions, ww::Program::Mode::Headless, headless.frontEnd());
  if (!program.start(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Level 171: A B R O A D, eleven words on the six-row panel.
  program.prefs().setInt("unlock", 171);
  program.prefs().setInt("level", 170);
  ww::World& world = program.world();
  world.viewport().resize(window.pixelWidth(), window.pixelHeight());
  for (int i = 0; i < 30; ++i) {
    program.runFrame(1.0 / 60);
    window.draw(world);
  }
  // The scene load: the frame that builds the game screen and the first one that draws it all.
  world.loadScene("GamePlay");
  double sceneLoadMs = 0;
  for (int i = 0; i < 90; ++i) {
    const auto before = std::chrono::steady_clock::now();
    program.runFrame(1.0 / 60);
    window.draw(world);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    if (i < 3) sceneLoadMs = std::max(sceneLoadMs, ms);
  }
  std::vector<ww::Vec2> slots;
  for (int k = 1; k <= 6; ++k)
    if (ww::GameObject* slot = world.find("CTextBox" + std::to_string(k))) {
      const ww::PixelRect r = world.drawnRect(*slot);
      slots.push_back({r.x + r.w / 2, r.y + r.h / 2});
    }
  if (slots.size() != 6 || !world.find("GreaterSix")) {
    std::fprintf(stderr, "the six-letter six-row level did not load\n");
    return 1;
  }
  // Round and round the wheel, letter to letter; a new drag every 96 frames (a word of six).
  const Stats drag = stats(frameTimes(kFrames, [&](int i) {
    window.pollEvents();
    const int inDrag = i % 96;
    const float t = static_cast<float>(inDrag % 16) / 16;
    const ww::Vec2 a = slots[static_cast<size_t>(inDrag / 16) % 6], b = slots[static_cast<size_t>(inDrag / 16 + 1) % 6];
    const ww::Vec2 at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    if (inDrag == 0) world.queuePointer({PointerEvent::Kind::Down, at});
    world.queuePointer({inDrag == 95 ? PointerEvent::Kind::Up : PointerEvent::Kind::Move, at});
    program.runFrame(1.0 / 60);
    window.draw(world);
  }));

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  const Stats gameS = stats(gameStart), bareS = stats(bareStart);
  std::printf("renderer: %s, vsync %s, %dx%d\n", window.rendererName().c_str(), window.vsync() ? "on" : "off",
              window.pixelWidth(), window.pixelHeight());
  std::printf("start-up to first frame (median of %d): game %.1f ms, bare SDL2 %.1f ms, ratio %.2f (target <= 1.5)\n",
              runs, gameS.median, bareS.median, gameS.median / bareS.median);
  std::printf("frame time at 1080x1920, %d frames: game mid-drag median %.2f ms p99 %.2f ms; bare median %.2f ms p99 %.2f ms; p99 ratio %.2f (target <= 2)\n",
              kFrames, drag.median, drag.p99, bare.median, bare.p99, drag.p99 / bare.p99);
  std::printf("scene load (levelSelection to GamePlay): longest of its first frames %.1f ms\n", sceneLoadMs);
  std::printf("peak resident memory: %.1f MiB after the drag at 1080x1920 (this process); at the first frame: game %.1f MiB, bare SDL2 %.1f MiB (target < 64)\n",
              peakMiB, gamePeakAtStart, barePeakAtStart);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--bare-first-frame") return bareFirstFrame();
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_desktop WORDWHEEL_BINARY [runs]\n");
    return 2;
  }
  return run(argv[1], argc >= 3 ? std::max(1, std::atoi(argv[2])) : 10);
}
