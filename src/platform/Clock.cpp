/*
 * Reads an instant from the system clock or a held value and pairs it with a UTC offset. Unless
 * ManualClock has a fixed offset, the offset is looked up at that same instant, so it follows
 * daylight saving changes.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace ww {

namespace {
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int kMaxOffsetMinutes = 14 * 60;
}  // namespace

int localOffsetMinutesAt(int64_t unixSeconds) {
  const time_t when = static_cast<time_t>(unixSeconds);
  std::tm fields{};
  // A time the C library cannot convert counts as UTC.
  if (localtime_r(&when, &fields) == nullptr) return 0;
  // Historical local mean times have odd seconds; the offset is kept in whole minutes.
  const long minutes = fields.tm_gmtoff / 60;
  return static_cast<int>(std::clamp<long>(minutes, -kMaxOffsetMinutes, kMaxOffsetMinutes));
}

DateTime SystemClock::now() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  const DateTime utc = DateTime(kUnixEpochTicks, 0) + TimeSpan(sinceEpoch.count());
  // The offset goes in last because finding it needs the UTC instant.
  return DateTime(utc.utcTicks(), localOffsetMinutesAt(utc.unixSeconds()));
}

DateTime ManualClock::now() const {
  if (fixedOffset_) return now_;
  return DateTime(now_.utcTicks(), localOffsetMinutesAt(now_.unixSeconds()));
}

}  // namespace ww
