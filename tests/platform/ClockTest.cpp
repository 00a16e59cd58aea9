/*
 * Checks the lookup of the local offset and the two clocks built on DateTime. The system clock
 * reads real time, so only its offset and a lower bound can be tested. The manual clock moves only
 * when told to, so its exact text is compared.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include "platform/TimeZoneScope.h"

namespace ww {
namespace {

// Keeps whatever offset the text carries, not just Z. A malformed literal makes value() throw,
// which fails the test that used it.
DateTime utc(const char* text) { return DateTime::parseRoundTrip(text).value(); }

TEST(ClockTest, LocalOffsetFollowsTheZoneRules) {
  TimeZoneScope zone(kBerlinRules);
  EXPECT_EQ(localOffsetMinutesAt(utc("2026-12-23T02:21:36.0000000Z").unixSeconds()), 60);
  EXPECT_EQ(localOffsetMinutesAt(utc("2026-07-01T12:00:00.0000000Z").unixSeconds()), 120);
}

TEST(ClockTest, SystemClockCarriesTheZoneOffsetOfItsInstant) {
  TimeZoneScope zone(kNewYorkRules);
  const DateTime now = SystemClock().now();
  EXPECT_EQ(now.offsetMinutes(), localOffsetMinutesAt(now.unixSeconds()));
  // The test may run at any time of year, so both the winter offset of -300 minutes and the summer
  // one of -240 are accepted.
  EXPECT_TRUE(now.offsetMinutes() == -300 || now.offsetMinutes() == -240) << now.offsetMinutes();
  EXPECT_GT(now, utc("2020-01-01T00:00:00.0000000Z"));
}

TEST(ClockTest, ManualClockStandsStillUntilMoved) {
  ManualClock clock(utc("2026-12-23T02:21:36.1234567+01:00"));
  EXPECT_EQ(clock.now().formatRoundTrip(), "2026-12-23T02:21:36.1234567+01:00");
  EXPECT_EQ(clock.now(), clock.now());
  clock.advance(TimeSpan::fromHours(25));
  EXPECT_EQ(clock.now().formatRoundTrip(), "2026-12-24T03:21:36.1234567+01:00");
  clock.set(utc("2027-01-01T00:00:00.0000000-05:00"));
  EXPECT_EQ(clock.now().formatRoundTrip(), "2027-01-01T00:00:00.0000000-05:00");
}

TEST(ClockTest, ManualClockWithoutFixedOffsetTakesTheZoneOffset) {
  TimeZoneScope zone(kBerlinRules);
  // The false makes the offset follow the zone and not the start value. 00:30 UTC reads as 01:30
  // in Berlin; summer time begins at 01:00 UTC, so one hour later 01:30 UTC reads as 03:30 at
  // +02:00.
  ManualClock clock(utc("2026-03-29T00:30:00.0000000Z"), false);
  EXPECT_EQ(clock.now().formatRoundTrip(), "2026-03-29T01:30:00.0000000+01:00");
  clock.advance(TimeSpan::fromHours(1));
  // Summer time began: the wall clock jumps two hours, the instant moved one.
  EXPECT_EQ(clock.now().formatRoundTrip(), "2026-03-29T03:30:00.0000000+02:00");
}

}  // namespace
}  // namespace ww
