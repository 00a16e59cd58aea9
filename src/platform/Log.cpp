#include "platform/Log.h"

#include <cstdio>

namespace ww {

namespace {
// Keeps a runaway loop from eating memory; scripts only look at the start of a run.
constexpr size_t kMaxKeptLines = 100'000;

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}
}  // namespace

void Log::write(LogLevel level, const std::string& text) {
  LogLine line{level, text};
  if (echo_) std::fprintf(stderr, "%s\n", format(line).c_str());
  if (lines_.size() < kMaxKeptLines) lines_.push_back(std::move(line));
}

bool Log::contains(const std::string& fragment) const {
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

std::string Log::format(const LogLine& line) { return std::string(levelName(line.level)) + ": " + line.text; }

}  // namespace ww
