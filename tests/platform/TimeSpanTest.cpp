/*
 * Checks TimeSpan, a signed 64-bit count of ticks with ten million to the second: its split into
 * days to seconds, fractional totals, conversion from seconds, and arithmetic at the ends of the
 * range. Results outside the range stop at the nearer limit instead of wrapping.
 */
#include "platform/TimeSpan.h"

#include <gtest/gtest.h>

#include <limits>

namespace ww {
namespace {

struct ComponentCase {
  const char* name;
  TimeSpan span;
  int days, hours, minutes, seconds;
};

// Each component carries the span's sign: minus 1h 30m gives -1 and -30, not -2 and 30. Minus half
// a second gives 0, where rounding down would give -1.
TEST(TimeSpanTest, ComponentsTruncateTowardZero) {
  const int64_t h = TimeSpan::kTicksPerHour, m = TimeSpan::kTicksPerMinute, s = TimeSpan::kTicksPerSecond;
  const ComponentCase cases[] = {
      {"zero", TimeSpan(), 0, 0, 0, 0},
      {"exactly a day", TimeSpan::fromHours(24), 1, 0, 0, 0},
      {"a tick short of a day", TimeSpan(TimeSpan::kTicksPerDay - 1), 0, 23, 59, 59},
      {"23:59:59", TimeSpan(23 * h + 59 * m + 59 * s), 0, 23, 59, 59},
      {"1d 2h 3m 4s", TimeSpan(TimeSpan::kTicksPerDay + 2 * h + 3 * m + 4 * s), 1, 2, 3, 4},
      {"minus 1h 30m", TimeSpan(-(h + 30 * m)), 0, -1, -30, 0},
      {"minus half a second", TimeSpan(-s / 2), 0, 0, 0, 0},
      {"minus 25h", TimeSpan::fromHours(-25), -1, -1, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.span.days(), c.days) << c.name;
    EXPECT_EQ(c.span.hours(), c.hours) << c.name;
    EXPECT_EQ(c.span.minutes(), c.minutes) << c.name;
    EXPECT_EQ(c.span.seconds(), c.seconds) << c.name;
  }
}

TEST(TimeSpanTest, TotalsAreFractional) {
  EXPECT_DOUBLE_EQ(TimeSpan(TimeSpan::kTicksPerHour * 3 / 2).totalHours(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::fromHours(-2).totalHours(), -2.0);
  EXPECT_DOUBLE_EQ(TimeSpan(TimeSpan::kTicksPerSecond / 4).totalSeconds(), 0.25);
}

// The small cases are 0.4 and 0.6 of a tick, so they round to 0 and 1. NaN becomes zero, and
// values too large for 64 bits go to the limit on their side.
TEST(TimeSpanTest, FromSecondsRoundsToTicks) {
  EXPECT_EQ(TimeSpan::fromSeconds(1.5).ticks(), 15'000'000);
  EXPECT_EQ(TimeSpan::fromSeconds(0.00000004).ticks(), 0);
  EXPECT_EQ(TimeSpan::fromSeconds(0.00000006).ticks(), 1);
  EXPECT_EQ(TimeSpan::fromSeconds(-0.00000006).ticks(), -1);
  EXPECT_EQ(TimeSpan::fromSeconds(std::numeric_limits<double>::quiet_NaN()).ticks(), 0);
  EXPECT_EQ(TimeSpan::fromSeconds(1e300).ticks(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(TimeSpan::fromSeconds(-1e300).ticks(), std::numeric_limits<int64_t>::min());
}

TEST(TimeSpanTest, ArithmeticSaturates) {
  const TimeSpan max(std::numeric_limits<int64_t>::max());
  const TimeSpan min(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(max + TimeSpan(1), max);
  EXPECT_EQ(min - TimeSpan(1), min);
  EXPECT_EQ(min + TimeSpan(-1), min);
  EXPECT_EQ(max - TimeSpan(-1), max);
  // The negative range is one longer, so the true result would be max + 1 and is cut to max.
  EXPECT_EQ(-min, max);
  EXPECT_EQ(TimeSpan::fromHours(24) - TimeSpan::fromHours(1), TimeSpan::fromHours(23));
  TimeSpan span = TimeSpan::fromDays(1);
  span -= TimeSpan::fromDays(2);
  EXPECT_EQ(span, TimeSpan::fromDays(-1));
}

}  // namespace
}  // namespace ww
