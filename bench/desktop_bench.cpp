// Whole-process benchmark of the desktop game beside a bare SDL2 program that opens the same window
// and clears and presents it, both run in turn on the same X server (bench/desktop.sh starts Xvfb
// with a 1080 x 1920 screen) and measured by the same probe (desktop_probe.cpp,
// preloaded into both): what a frame costs, not how long vsync waits.
//
//  - work per frame: the time between two presents less the main thread's sleeps (from its last
//    wake-up, see the probe), while dragging round the wheel of level 171 (median and 99th
//    percentile), at 540 x 960 and 1080 x 1920;
//  - CPU per frame while dragging, all threads (the renderer's own threads included);
//  - the main menu left alone: CPU seconds per second and presents per second;
//  - peak resident memory of the whole run;
//  - the same at 540 x 960 with SDL's software renderer;
//  - start-up: process start to the first presented frame (median of `runs`), on the save the game
//    left before and on a fresh data directory, and the CPU it took;
//  - the shared libraries each has loaded by the end of a measured run.
//
// The bare program is bench_desktop_bare (desktop_bare.cpp), linked with SDL2 alone: its libraries
// and its start-up are what any SDL2 window costs.
//
// Both programs run with vsync off (SDL_RENDER_VSYNC=0) and pace themselves at 60 frames a second,
// so the figures are the work; the pointer is moved through XTest as a mouse would.
//
//   bench_desktop WORDWHEEL_BINARY [start-up runs (10)] [rounds of the measured runs (3)]
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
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
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Program.h"
#include "backends/headless/HeadlessServices.h"
#include "platform/PrefStore.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

struct Stats {
  double median = 0, p99 = 0;
};

Stats stats(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const auto at = [&](double q) { return values[std::min(values.size() - 1, static_cast<size_t>(q * values.size()))]; };
  return {at(0.5), at(0.99)};
}

// ---- driving the X server -----------------------------------------------------------------------

// The pointer through XTest, as a mouse moves it (libX11 and libXtst, both there with xdotool).
class FakePointer {
 public:
  bool open() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtst) return false;
    auto openDisplay = reinterpret_cast<void* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    flush_ = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XFlush"));
    motion_ = reinterpret_cast<int (*)(void*, int, int, int, unsigned long)>(dlsym(xtst, "XTestFakeMotionEvent"));
    button_ = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(dlsym(xtst, "XTestFakeButtonEvent"));
    display_ = openDisplay && flush_ && motion_ && button_ ? openDisplay(nullptr) : nullptr;
    return display_ != nullptr;
  }
  void move(ww::Vec2 at) {
    motion_(display_, 0, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), 0);
    flush_(display_);
  }
  void button(bool down) {
    button_(display_, 1, down ? 1 : 0, 0);
    flush_(display_);
  }

 private:
  void* display_ = nullptr;
  int (*flush_)(void*) = nullptr;
  int (*motion_)(void*, int, int, int, unsigned long) = nullptr;
  int (*button_)(void*, unsigned, int, unsigned long) = nullptr;
};

int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// ---- child processes ------------------------------------------------------------------------------

struct Child {
  pid_t pid = -1;
  std::string probeFile;
};

Child spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const std::string& probeFile) {
  std::vector<std::string> env = extraEnv;
  env.push_back("LD_PRELOAD=" WORDWHEEL_PROBE);
  env.push_back("WORDWHEEL_PROBE_OUT=" + probeFile);
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.push_back("SDL_RENDER_VSYNC=0");
  for (char** e = environ; *e; ++e) env.emplace_back(*e);  // the first of a name is the one read
  std::vector<char*> envp, argv;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> owned = args;
  for (auto& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Child child;
  child.probeFile = probeFile;
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

// CPU seconds of every thread of the process so far.
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i == 14 || i == 15) ticks += std::stod(field);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Shared libraries mapped into the process now (each file once).
int librariesLoaded(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
  std::vector<std::string> files;
  for (std::string line; std::getline(in, line);) {
    const size_t path = line.find('/');
    if (path == std::string::npos) continue;
    const std::string file = line.substr(path);
    const std::string name = file.substr(file.rfind('/') + 1);
    if (name.find(".so") != std::string::npos) files.push_back(file);
  }
  std::sort(files.begin(), files.end());
  return static_cast<int>(std::unique(files.begin(), files.end()) - files.begin());
}

double peakResidentMiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

struct Present {
  long long end, woke;
};

std::vector<Present> readPresents(const std::string& file) {
  std::vector<Present> out;
  std::ifstream in(file);
  std::string word;
  for (Present p{}; in >> word >> p.end >> p.woke;)
    if (word == "present") out.push_back(p);
  return out;
}

// Work (ms) of each frame presented inside [from, to].
std::vector<double> workBetween(const std::vector<Present>& presents, long long from, long long to) {
  std::vector<double> work;
  for (size_t i = 1; i < presents.size(); ++i)
    if (presents[i].end >= from && presents[i].end <= to)
      work.push_back(static_cast<double>(presents[i].end - std::max(presents[i - 1].end, presents[i].woke)) / 1e6);
  return work;
}

// ---- one measured run -----------------------------------------------------------------------------

struct Layout {
  ww::Vec2 play;
  std::vector<ww::Vec2> slots;  // the six letters of level 171 in wheel order
};

// Where the play button and the wheel's letters are drawn in a window of this size: the real scenes,
// headless.
bool layoutAt(int width, int height, Layout& layout, std::string& error) {
  ww::ProgramOptions options;
  ww::HeadlessServices headless;
  ww::Program program(options, ww::Program::Mode::Headless, headless.frontEnd());
  if (!program.start(error)) return false;
  ww::World& world = program.world();
  world.viewport().resize(width, height);
  program.runFrame(1.0 / 60);
  ww::GameObject* play = world.find("play");
  if (!play) return (error = "the main menu has no play button", false);
  const ww::PixelRect p = world.drawnRect(*play);
  layout.play = {p.x + p.w / 2, p.y + p.h / 2};
  program.prefs().setInt("unlock", 171);
  program.prefs().setInt("level", 170);
  world.loadScene("GamePlay");
  for (int i = 0; i < 120; ++i) program.runFrame(1.0 / 60);
  for (int k = 1; k <= 6; ++k)
    if (ww::GameObject* slot = world.find("CTextBox" + std::to_string(k))) {
      const ww::PixelRect r = world.drawnRect(*slot);
      layout.slots.push_back({r.x + r.w / 2, r.y + r.h / 2});
    }
  if (layout.slots.size() != 6 || !world.find("GreaterSix")) return (error = "level 171 did not load", false);
  return true;
}

// A data directory whose stored level is 171, so "play" opens it.
bool prepareStore(const std::string& dir, std::string& error) {
  ww::ProgramOptions options;
  options.dataDir = dir;
  ww::HeadlessServices headless;
  ww::Program program(options, ww::Program::Mode::Headless, headless.frontEnd());
  if (!program.start(error)) return false;
  program.prefs().setInt("unlock", 171);
  program.prefs().setInt("level", 170);
  program.runFrame(1.0 / 60);
  program.close();
  return true;
}

// What the runs of one program in one setup measured, pooled over the rounds.
struct Figures {
  std::vector<double> dragWork;  // ms, every frame presented while dragging
  double dragCpuSeconds = 0;
  double idleCpuSeconds = 0, idleSeconds = 0, idlePresents = 0;
  double peakMiB = 0;
  double sceneLoadMs = 0;
  int libraries = 0;

  Stats drag() const { return stats(dragWork); }
  double cpuPerDragFrameMs() const {
    return dragWork.empty() ? 0 : dragCpuSeconds * 1000 / static_cast<double>(dragWork.size());
  }
  double idleCpuPerSecond() const { return idleSeconds > 0 ? idleCpuSeconds / idleSeconds : 0; }
  double idlePresentsPerSecond() const { return idleSeconds > 0 ? idlePresents / idleSeconds : 0; }
};

struct Setup {
  int width = 540, height = 960;
  bool software = false;
};

bool measure(const std::vector<std::string>& args, const Setup& setup, const Layout& layout, FakePointer& pointer,
             const std::string& scratch, Figures& figures) {
  std::vector<std::string> env;
  if (setup.software) {
    env.push_back("SDL_RENDER_DRIVER=software");
    env.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
  }
  Child child = spawn(args, env, scratch + "/probe.txt");
  if (child.pid <= 0) return false;
  // The window opens at 540 x 960 in the middle of the screen: it goes to the corner, and is made
  // as big as the run asks.
  const std::string search = "timeout 10 xdotool search --sync --onlyvisible --name '^Wordwheel$'";
  if (run(search) != 0) {
    std::fprintf(stderr, "bench_desktop: %s: no window appeared\n", args[0].c_str());
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    return false;
  }
  run(search + " windowsize " + std::to_string(setup.width) + " " + std::to_string(setup.height) + " windowmove 0 0");
  pause(3);  // the first frames, the sounds made

  const long long idleFrom = monotonicNs();
  const double idleCpu = cpuSeconds(child.pid);
  pause(5);
  const long long idleTo = monotonicNs();
  figures.idleCpuSeconds += cpuSeconds(child.pid) - idleCpu;
  figures.idleSeconds += static_cast<double>(idleTo - idleFrom) / 1e9;

  pointer.move(layout.play);
  pause(0.1);
  const long long tapped = monotonicNs();
  pointer.button(true);
  pause(0.05);
  pointer.button(false);
  pause(2);  // the game screen loads and its reveal settles

  // Round and round the wheel, letter to letter, a pointer move each 60th of a second; a new drag
  // every 96 moves (a word of six).
  constexpr int kMoves = 600;
  const long long dragFrom = monotonicNs();
  const double dragCpu = cpuSeconds(child.pid);
  auto next = Clock::now();
  for (int i = 0; i < kMoves; ++i) {
    const int inDrag = i % 96;
    const float t = static_cast<float>(inDrag % 16) / 16;
    const ww::Vec2 a = layout.slots[static_cast<size_t>(inDrag / 16) % 6];
    const ww::Vec2 b = layout.slots[static_cast<size_t>(inDrag / 16 + 1) % 6];
    pointer.move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    if (inDrag == 0) pointer.button(true);
    if (inDrag == 95) pointer.button(false);
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
  const long long dragTo = monotonicNs();
  const double cpu = cpuSeconds(child.pid) - dragCpu;
  pointer.button(false);
  figures.peakMiB = std::max(figures.peakMiB, peakResidentMiB(child.pid));
  figures.libraries = std::max(figures.libraries, librariesLoaded(child.pid));
  kill(child.pid, SIGTERM);
  int status = 0;
  waitpid(child.pid, &status, 0);

  const std::vector<Present> presents = readPresents(child.probeFile);
  const std::vector<double> work = workBetween(presents, dragFrom, dragTo);
  figures.dragWork.insert(figures.dragWork.end(), work.begin(), work.end());
  figures.dragCpuSeconds += cpu;
  figures.idlePresents += static_cast<double>(workBetween(presents, idleFrom, idleTo).size());
  const std::vector<double> load = workBetween(presents, tapped, tapped + 500000000LL);
  for (double ms : load) figures.sceneLoadMs = std::max(figures.sceneLoadMs, ms);
  if (work.empty())
    std::fprintf(stderr, "bench_desktop: %s presented nothing while dragging (%zu presents in all, exit status %d)\n",
                 args[0].c_str(), presents.size(), status);
  return !work.empty();
}

// Milliseconds from spawn to the first present, and the peak memory and the CPU (ms) until then.
double timeToFirstFrame(const std::vector<std::string>& args, const std::string& scratch, double& peakMiB,
                        std::vector<double>& cpuMs) {
  const std::string file = scratch + "/first.txt";
  std::filesystem::remove(file);
  const long long start = monotonicNs();
  Child child = spawn(args, {"WORDWHEEL_PROBE_FIRST_FRAME=1"}, file);
  if (child.pid <= 0) return -1;
  int status = 0;
  rusage usage{};
  wait4(child.pid, &status, 0, &usage);
  peakMiB = std::max(peakMiB, static_cast<double>(usage.ru_maxrss) / 1024.0);
  cpuMs.push_back(static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000);
  std::ifstream in(file);
  std::string word;
  long long at = 0;
  if (!(in >> word >> at) || word != "first-frame") return -1;
  return static_cast<double>(at - start) / 1e6;
}

void row(const char* what, double game, double bare, const char* unit, const char* target) {
  std::printf("| %s | %.2f %s | %.2f %s | %.2fx | %s |\n", what, game, unit, bare, unit, bare > 0 ? game / bare : 0.0,
              target);
}

int benchmark(const std::string& game, int runs, int rounds) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_desktop: no DISPLAY (bench/desktop.sh starts Xvfb)\n");
    return 1;
  }
  FakePointer pointer;
  if (!pointer.open()) {
    std::fprintf(stderr, "bench_desktop: cannot move the pointer (libX11 and libXtst come with xdotool)\n");
    return 1;
  }
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 1;
  const std::string bareProgram = (std::filesystem::path(self).parent_path() / "bench_desktop_bare").string();
  const std::string scratch =
      (std::filesystem::temp_directory_path() / ("wordwheel-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(scratch);
  const std::vector<std::string> bare = {bareProgram};
  std::string error;

  // Start-up, the programs in turn so all see the same machine: the game on the save it left the
  // time before (as a player starts it), and on a fresh data directory (the first start ever, which
  // also makes the save).
  std::vector<double> gameStart, freshStart, bareStart, quadStart, gameStartCpu, freshStartCpu, bareStartCpu, quadStartCpu;
  double gameStartPeak = 0, bareStartPeak = 0, quadStartPeak = 0;
  const std::string saved = scratch + "/start-saved";
  if (!prepareStore(saved, error)) {
    std::fprintf(stderr, "bench_desktop: %s\n", error.c_str());
    return 1;
  }
  for (int i = 0; i < runs; ++i) {
    const std::string fresh = scratch + "/start-" + std::to_string(i);
    gameStart.push_back(timeToFirstFrame({game, "--data-dir", saved}, scratch, gameStartPeak, gameStartCpu));
    bareStart.push_back(timeToFirstFrame(bare, scratch, bareStartPeak, bareStartCpu));
    quadStart.push_back(timeToFirstFrame({bareProgram, "--quad"}, scratch, quadStartPeak, quadStartCpu));
    freshStart.push_back(timeToFirstFrame({game, "--data-dir", fresh}, scratch, gameStartPeak, freshStartCpu));
  }
  if (std::count(gameStart.begin(), gameStart.end(), -1.0) || std::count(bareStart.begin(), bareStart.end(), -1.0) ||
      std::count(freshStart.begin(), freshStart.end(), -1.0) || std::count(quadStart.begin(), quadStart.end(), -1.0)) {
    std::fprintf(stderr, "bench_desktop: a start-up run failed (is there a display?)\n");
    return 1;
  }

  // Each setup's programs in turn, the round's first one alternating, so both see the machine alike.
  const Setup setups[] = {{540, 960, false}, {1080, 1920, false}, {540, 960, true}};
  Figures gameFigures[3], bareFigures[3];
  Layout layouts[3];
  for (int s = 0; s < 3; ++s)
    if (!layoutAt(setups[s].width, setups[s].height, layouts[s], error)) {
      std::fprintf(stderr, "bench_desktop: %s\n", error.c_str());
      return 1;
    }
  for (int round = 0; round < rounds; ++round)
    for (int s = 0; s < 3; ++s) {
      const std::string data = scratch + "/data-" + std::to_string(round) + "-" + std::to_string(s);
      if (!prepareStore(data, error)) {
        std::fprintf(stderr, "bench_desktop: %s\n", error.c_str());
        return 1;
      }
      const auto measureGame = [&] {
        return measure({game, "--data-dir", data}, setups[s], layouts[s], pointer, scratch, gameFigures[s]);
      };
      const auto measureBare = [&] { return measure(bare, setups[s], layouts[s], pointer, scratch, bareFigures[s]); };
      if (!(round % 2 == 0 ? measureBare() && measureGame() : measureGame() && measureBare())) {
        std::fprintf(stderr, "bench_desktop: a measured run failed at %dx%d\n", setups[s].width, setups[s].height);
        return 1;
      }
    }
  // The floor under the memory figure: the bare program drawing one quad a frame.
  Figures quadFigures;
  if (!measure({bareProgram, "--quad"}, setups[0], layouts[0], pointer, scratch, quadFigures)) {
    std::fprintf(stderr, "bench_desktop: the bare program drawing a quad did not run\n");
    return 1;
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);

  std::printf(
      "Both programs in turn on Xvfb, vsync off, paced at 60 frames a second; %d rounds of 10 s of dragging; "
      "%zu frames of the game presented while dragging at 540x960.\n",
      rounds, gameFigures[0].dragWork.size());
  std::printf("| measure | game | bare SDL2 | ratio | target |\n|---|---|---|---|---|\n");
  const char* size[] = {"540x960", "1080x1920", "540x960, software renderer"};
  for (int s = 0; s < 3; ++s) {
    const Figures &g = gameFigures[s], &b = bareFigures[s];
    char what[160];
    std::snprintf(what, sizeof what, "work per drag frame, median (%s)", size[s]);
    row(what, g.drag().median, b.drag().median, "ms", "");
    std::snprintf(what, sizeof what, "work per drag frame, p99 (%s)", size[s]);
    row(what, g.drag().p99, b.drag().p99, "ms", s == 2 ? "game < 8 ms" : "<= 2x");
    std::snprintf(what, sizeof what, "CPU per drag frame, all threads (%s)", size[s]);
    row(what, g.cpuPerDragFrameMs(), b.cpuPerDragFrameMs(), "ms", s == 0 ? "<= 2.5x" : "");
    std::snprintf(what, sizeof what, "main menu left alone: CPU (%s)", size[s]);
    row(what, g.idleCpuPerSecond(), b.idleCpuPerSecond(), "CPU-s/s", s == 0 ? "<= 1.5x" : "");
    std::snprintf(what, sizeof what, "main menu left alone: presents per second (%s)", size[s]);
    row(what, g.idlePresentsPerSecond(), b.idlePresentsPerSecond(), "", "");
    std::snprintf(what, sizeof what, "peak resident memory (%s)", size[s]);
    row(what, g.peakMiB, b.peakMiB, "MiB", s == 0 ? "<= 1.2x" : s == 2 ? "game <= 20 MiB" : "");
    std::printf("| scene load: longest frame after the tap on play (%s) | %.2f ms | | | |\n", size[s], g.sceneLoadMs);
  }
  row("peak resident memory, the bare program drawing one textured quad a frame (540x960)", quadFigures.peakMiB,
      bareFigures[0].peakMiB, "MiB", "the least a drawing program pays");
  const Stats gs = stats(gameStart), fs = stats(freshStart), bs = stats(bareStart);
  char what[160];
  std::snprintf(what, sizeof what, "start-up to the first presented frame, on its save, median of %d", runs);
  row(what, gs.median, bs.median, "ms", "<= 1.15x");
  std::snprintf(what, sizeof what, "start-up CPU to the first presented frame, on its save, median of %d", runs);
  row(what, stats(gameStartCpu).median, stats(bareStartCpu).median, "ms", "");
  std::snprintf(what, sizeof what,
                "start-up to the first presented frame beside the bare program drawing one textured quad, median of %d",
                runs);
  row(what, gs.median, stats(quadStart).median, "ms", "the least a drawing program pays");
  std::snprintf(what, sizeof what, "start-up CPU beside the bare program drawing one textured quad, median of %d", runs);
  row(what, stats(gameStartCpu).median, stats(quadStartCpu).median, "ms", "");
  std::snprintf(what, sizeof what,
                "start-up to the first presented frame, the first start (the save made), median of %d", runs);
  row(what, fs.median, bs.median, "ms", "");
  row("peak resident memory at the first frame", gameStartPeak, bareStartPeak, "MiB", "");
  std::snprintf(what, sizeof what, "start-up CPU to the first presented frame, the first start, median of %d", runs);
  row(what, stats(freshStartCpu).median, stats(bareStartCpu).median, "ms", "");
  std::printf("| shared libraries loaded (540x960, at the end of a run) | %d | %d | %+d | |\n", gameFigures[0].libraries,
              bareFigures[0].libraries, gameFigures[0].libraries - bareFigures[0].libraries);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_desktop WORDWHEEL_BINARY [start-up runs [rounds]]\n");
    return 2;
  }
  return benchmark(argv[1], argc >= 3 ? std::max(1, std::atoi(argv[2])) : 10,
                   argc >= 4 ? std::max(1, std::atoi(argv[3])) : 3);
}
