#pragma once
// The game's log: info, warning and error lines, written to stderr and kept for scripts and tests.
//
//   log.info("Video completed - Offer a reward to the player");
//   log.contains("Video completed");   // true
#include <string>
#include <vector>

namespace ww {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  explicit Log(bool echoToStderr = true) : echo_(echoToStderr) {}

  void info(const std::string& text) { write(LogLevel::Info, text); }
  void warning(const std::string& text) { write(LogLevel::Warning, text); }
  void error(const std::string& text) { write(LogLevel::Error, text); }
  void write(LogLevel level, const std::string& text);

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void setEcho(bool echo) { echo_ = echo; }

  // "info: text", "warning: text", "error: text"
  static std::string format(const LogLine& line);

 private:
  bool echo_;
  std::vector<LogLine> lines_;
};

}  // namespace ww
