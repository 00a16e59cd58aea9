#pragma once
// How long a robustness run is: the short run of every test run, or a long manual one chosen
// through an environment variable (WORDWHEEL_KILLS=250, WORDWHEEL_MONKEY_EVENTS=1000000, ...).
#include <cstdint>
#include <cstdlib>
#include <string>

namespace ww::test {

inline long runSize(const char* variable, long shortRun) {
  const char* text = std::getenv(variable);
  if (!text || !*text) return shortRun;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return end && *end == '\0' && value > 0 ? value : shortRun;
}

// The seed a run starts from: the variable's value when set, otherwise `fixed`, so a failure
// repeats as it was reported.
inline uint64_t runSeed(const char* variable, uint64_t fixed) {
  const char* text = std::getenv(variable);
  if (!text || !*text) return fixed;
  return std::strtoull(text, nullptr, 10);
}

}  // namespace ww::test
