// The whole game played through: the real binary runs tests/scripts/playthrough_250.wws (all 250
// levels from a fresh store, real frames of the runtime) and the child's CPU time is reported, in
// all and per frame (the frames the script's commands run). Target: under 5 s of CPU on one core,
// and no more per frame than the program built at the baseline, when one is given.
//
//   build/bench/bench_playthrough            (WORDWHEEL_BINARY overrides the program's path)
//   WORDWHEEL_BASELINE_BINARY=old/wordwheel build/bench/bench_playthrough   (bench/playthrough.sh)
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path programPath() {
  if (const char* given = std::getenv("WORDWHEEL_BINARY")) return given;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "wordwheel";
}

fs::path scriptPath() { return fs::path(WORDWHEEL_SOURCE_DIR) / "tests/scripts/playthrough_250.wws"; }

// The frames the script runs, counted as docs/automation.md says each command runs them at the
// default 1/60 s a frame: tap 2, press and release 1, drag one press, 2 a letter and 1 to release,
// frames N, wait S as many as reach S seconds.
long framesOf(const fs::path& script) {
  std::ifstream in(script);
  long frames = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string command, argument;
    words >> command >> argument;
    if (command == "tap") frames += 2;
    if (command == "press" || command == "release") frames += 1;
    if (command == "drag") frames += 2 * static_cast<long>(argument.size()) + 1;
    if (command == "frames") frames += std::stol(argument);
    if (command == "wait") frames += static_cast<long>(std::ceil(std::stod(argument) * 60 - 1e-9));
  }
  return frames;
}

struct Run {
  bool ok = false;
  double cpuSeconds = 0;
};

// Spawns the program with its output sent to /dev/null and waits, collecting its resource use.
Run runOnce(const fs::path& program, const fs::path& script) {
  std::vector<std::string> args{program.string(), "--headless", "--script", script.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Run run;
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return run;
}

void playThrough(benchmark::State& state, const fs::path& program) {
  const fs::path script = scriptPath();
  if (!fs::exists(program) || !fs::exists(script)) {
    state.SkipWithError(("missing " + program.string() + " or " + script.string()).c_str());
    return;
  }
  const long frames = framesOf(script);
  double cpu = 0;
  for (auto _ : state) {
    const Run run = runOnce(program, script);
    if (!run.ok) {
      state.SkipWithError("the playthrough script did not pass");
      return;
    }
    state.SetIterationTime(run.cpuSeconds);
    cpu += run.cpuSeconds;
  }
  state.counters["levels"] = 250;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["cpu_us_per_frame"] =
      frames > 0 ? cpu * 1e6 / (static_cast<double>(state.iterations()) * static_cast<double>(frames)) : 0;
}

void BM_PlaythroughOf250Levels(benchmark::State& state) { playThrough(state, programPath()); }
BENCHMARK(BM_PlaythroughOf250Levels)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(6)->ReportAggregatesOnly(true);

// The same script played by the program built at the baseline commit (bench/playthrough.sh builds it).
void BM_PlaythroughAtTheBaseline(benchmark::State& state) {
  const char* baseline = std::getenv("WORDWHEEL_BASELINE_BINARY");
  if (!baseline) {
    state.SkipWithError("no WORDWHEEL_BASELINE_BINARY (bench/playthrough.sh builds one)");
    return;
  }
  playThrough(state, baseline);
}
BENCHMARK(BM_PlaythroughAtTheBaseline)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(6)->ReportAggregatesOnly(true);

}  // namespace
