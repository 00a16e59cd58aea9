#pragma once
// A signed length of time in 100 ns ticks.
//
//   TimeSpan left = TimeSpan::fromHours(24) - elapsed;
//   left.hours();        // the hours component, 0 to 23 (negative spans give negative parts)
#include <compare>
#include <cstdint>

namespace ww {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  static TimeSpan fromSeconds(double seconds);
  static constexpr TimeSpan fromHours(int64_t hours) { return TimeSpan(hours * kTicksPerHour); }
  static constexpr TimeSpan fromDays(int64_t days) { return TimeSpan(days * kTicksPerDay); }

  constexpr int64_t ticks() const { return ticks_; }
  // Components, truncated toward zero like the whole span.
  int days() const;
  int hours() const;
  int minutes() const;
  int seconds() const;
  double totalHours() const;
  double totalSeconds() const;

  // Arithmetic saturates at the int64 limits.
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace ww
