#pragma once
// Sets TZ for one test and puts the old value back after it.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace ww {

class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZoneScope() {
    if (old_) ::setenv("TZ", old_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }
  TimeZoneScope(const TimeZoneScope&) = delete;
  TimeZoneScope& operator=(const TimeZoneScope&) = delete;

 private:
  std::optional<std::string> old_;
};

// POSIX rules, so no zone database is needed.
inline constexpr const char* kBerlinRules = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr const char* kNewYorkRules = "EST5EDT,M3.2.0,M11.1.0";

}  // namespace ww
