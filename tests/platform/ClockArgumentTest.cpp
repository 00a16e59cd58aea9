/*
 * Checks how a time given as text is turned into a DateTime. Two forms are accepted: the full
 * round-trip form, which keeps the offset it was written with, and a plain local time to the
 * second, which takes the offset of the machine's zone at that time. TimeZoneScope sets the zone
 * for the length of a test or case, so the results do not depend on where the tests run.
 */
#include "platform/ClockArgument.h"

#include <gtest/gtest.h>

#include "platform/TimeZoneScope.h"

namespace ww {
namespace {

TEST(ClockArgumentTest, TakesTheRoundTripFormatAsGiven) {
  // New York is at -05:00 in December, so the +01:00 in the result can come only from the text and
  // not from the zone.
  TimeZoneScope zone(kNewYorkRules);
  const std::optional<DateTime> when = parseClockArgument("2026-12-23T02:21:36.1234567+01:00");
  ASSERT_TRUE(when.has_value());
  EXPECT_EQ(when->formatRoundTrip(), "2026-12-23T02:21:36.1234567+01:00");
  ASSERT_TRUE(parseClockArgument("2026-12-23T02:21:36.1234567Z").has_value());
}

TEST(ClockArgumentTest, ReadsAPlainLocalTimeInTheMachineZone) {
  const struct {
    const char* zone;
    const char* text;
    const char* expected;
  } cases[] = {
      {kBerlinRules, "2026-12-23T02:21:36", "2026-12-23T02:21:36.0000000+01:00"},
      {kBerlinRules, "2026-07-01T12:00:00", "2026-07-01T12:00:00.0000000+02:00"},
      {kNewYorkRules, "2026-12-23T02:21:36", "2026-12-23T02:21:36.0000000-05:00"},
      {kNewYorkRules, "2026-11-01T00:30:00", "2026-11-01T00:30:00.0000000-04:00"},
      {"UTC0", "2026-12-23T02:21:36", "2026-12-23T02:21:36.0000000+00:00"},
  };
  // Half past midnight on 2026-11-01 is the hard case: New York leaves summer time later that
  // night, so the offset is still -04:00. It must be looked up for the exact time and not for the
  // day.
  for (const auto& c : cases) {
    TimeZoneScope zone(c.zone);
    const std::optional<DateTime> when = parseClockArgument(c.text);
    ASSERT_TRUE(when.has_value()) << c.zone << " " << c.text;
    EXPECT_EQ(when->formatRoundTrip(), c.expected) << c.zone << " " << c.text;
  }
}

TEST(ClockArgumentTest, RejectsMalformedTimes) {
  TimeZoneScope zone(kBerlinRules);
  // A fraction and an offset must come together: "Z" or "+01:00" straight after the seconds fits
  // neither form. The time in year 1 is well formed, but taking off Berlin's offset moves it
  // before the earliest instant a DateTime can hold.
  for (const char* text : {"", "now", "2026-12-23", "2026-12-23T02:21", "2026-12-23 02:21:36", "2026-02-30T00:00:00",
                           "2026-12-23T02:21:36Z", "2026-12-23T02:21:36+01:00", "2026-12-23T25:00:00",
                           "0001-01-01T00:30:00", "+026-12-23T02:21:36"})
    EXPECT_FALSE(parseClockArgument(text).has_value()) << text;
}

}  // namespace
}  // namespace ww
