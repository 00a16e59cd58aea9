/*
 * Converts between ticks and seconds, hours or whole parts, with arithmetic that stops at the
 * int64 limits instead of wrapping.
 */
#include "platform/TimeSpan.h"

#include <cmath>
#include <limits>

namespace ww {

namespace {
constexpr int64_t kMaxTicks = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinTicks = std::numeric_limits<int64_t>::min();
}  // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
  // NaN would fail both limit checks below and reach the cast, which is undefined for it.
  if (std::isnan(seconds)) return TimeSpan();
  double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (ticks >= 9223372036854775808.0) return TimeSpan(kMaxTicks);
  if (ticks <= -9223372036854775808.0) return TimeSpan(kMinTicks);
  return TimeSpan(static_cast<int64_t>(ticks));
}

int TimeSpan::days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
// The remainder drops whole days: 25 hours gives days() 1 and hours() 1. Signs carry through, so
// -90 seconds gives minutes() -1 and seconds() -30.
int TimeSpan::hours() const { return static_cast<int>((ticks_ / kTicksPerHour) % 24); }
int TimeSpan::minutes() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
int TimeSpan::seconds() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }

double TimeSpan::totalHours() const {
  return static_cast<double>(ticks_) / static_cast<double>(kTicksPerHour);
}

double TimeSpan::totalSeconds() const {
  return static_cast<double>(ticks_) / static_cast<double>(kTicksPerSecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  // A sum overflows only when both operands have the same sign, so either sign picks the limit.
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) return TimeSpan(other.ticks_ > 0 ? kMaxTicks : kMinTicks);
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference = 0;
  // Taking away a negative can only overflow upwards, so the test is the reverse of addition's.
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
    return TimeSpan(other.ticks_ < 0 ? kMaxTicks : kMinTicks);
  return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
  // The int64 minimum has no positive counterpart, so negating it would overflow.
  if (ticks_ == kMinTicks) return TimeSpan(kMaxTicks);
  return TimeSpan(-ticks_);
}

}  // namespace ww
