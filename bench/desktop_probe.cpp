// The probe bench_desktop preloads (LD_PRELOAD) into the game and into the bare SDL2 program alike,
// so both are measured the same way: round SDL_RenderPresent it notes when each present returned,
// and round the main thread's sleeps (nanosleep, clock_nanosleep, usleep) when the last one ended.
// The work of a presented frame is the time from the later of the previous present and the last
// wake-up to the end of its present: the time between presents less the sleeps, counting only the
// frame that presented (a frame that presents nothing costs the next one nothing). At exit it
// writes one line per present to $WORDWHEEL_PROBE_OUT:
//
//   present END_NS WOKE_NS       (CLOCK_MONOTONIC; WOKE_NS: when the main thread last woke)
//
// With WORDWHEEL_PROBE_FIRST_FRAME set it writes "first-frame END_NS" after the first present and
// ends the process there (start-up runs).
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

struct SDL_Renderer;

namespace {

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool onMainThread() { return gettid() == getpid(); }

template <class Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct Present {
  long long end, woke;
};

std::atomic<long long> woke{0};
std::vector<Present>* presents = nullptr;

template <class Call>
auto timedSleep(Call call) {
  if (!onMainThread()) return call();
  const auto result = call();
  woke = monotonicNs();
  return result;
}

void writeOut() {
  const char* path = std::getenv("WORDWHEEL_PROBE_OUT");
  if (!path || !presents) return;
  if (FILE* out = std::fopen(path, "w")) {
    for (const Present& p : *presents) std::fprintf(out, "present %lld %lld\n", p.end, p.woke);
    std::fclose(out);
  }
}

__attribute__((constructor)) void startProbe() {
  presents = new std::vector<Present>();
  presents->reserve(1 << 16);
}

__attribute__((destructor)) void endProbe() { writeOut(); }

}  // namespace

extern "C" {

int nanosleep(const timespec* request, timespec* remaining) {
  static const auto next = real<int (*)(const timespec*, timespec*)>("nanosleep");
  return timedSleep([&] { return next(request, remaining); });
}

int clock_nanosleep(clockid_t clock, int flags, const timespec* request, timespec* remaining) {
  static const auto next = real<int (*)(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
  return timedSleep([&] { return next(clock, flags, request, remaining); });
}

int usleep(useconds_t microseconds) {
  static const auto next = real<int (*)(useconds_t)>("usleep");
  return timedSleep([&] { return next(microseconds); });
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto next = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  next(renderer);
  const long long end = monotonicNs();
  if (presents && presents->size() < presents->capacity()) presents->push_back({end, woke.load()});
  if (std::getenv("WORDWHEEL_PROBE_FIRST_FRAME")) {
    if (const char* path = std::getenv("WORDWHEEL_PROBE_OUT"))
      if (FILE* out = std::fopen(path, "w")) {
        std::fprintf(out, "first-frame %lld\n", end);
        std::fclose(out);
      }
    _exit(0);
  }
}

}  // extern "C"
