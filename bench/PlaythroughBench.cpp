// The whole game played through: the real binary runs tests/scripts/playthrough_250.wws (all 250
// levels from a fresh store, real frames of the runtime) and the child's CPU time is reported.
// Target: under 5 s of CPU on one core.
//
//   build/bench/bench_playthrough            (WORDWHEEL_BINARY overrides the program's path)
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path programPath() {
  if (const char* given = std::getenv("WORDWHEEL_BINARY")) return given;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "wordwheel";
}

fs::path scriptPath() { return fs::path(__FILE__).parent_path().parent_path() / "tests/scripts/playthrough_250.wws"; }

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

void BM_PlaythroughOf250Levels(benchmark::State& state) {
  const fs::path program = programPath(), script = scriptPath();
  if (!fs::exists(program) || !fs::exists(script)) {
    state.SkipWithError(("missing " + program.string() + " or " + script.string()).c_str());
    return;
  }
  for (auto _ : state) {
    const Run run = runOnce(program, script);
    if (!run.ok) {
      state.SkipWithError("the playthrough script did not pass");
      return;
    }
    state.SetIterationTime(run.cpuSeconds);
  }
  state.counters["levels"] = 250;
}
BENCHMARK(BM_PlaythroughOf250Levels)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
