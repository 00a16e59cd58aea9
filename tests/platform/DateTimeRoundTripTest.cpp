/*
 * Pins the text form of DateTime and the arithmetic behind it. A value is an instant in UTC ticks
 * of 100 nanoseconds plus an offset in minutes; the writer shows local digits followed by the
 * offset, and the parser takes that form back, with Z as a second spelling of zero offset. Tables
 * cover valid texts, rejected ones and the ends of the range. Random edits and a foreign locale
 * then check that nothing else gets in and that the output does not depend on the environment.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <random>
#include <string>

namespace ww {
namespace {

// Builds a value from local digits, with the fraction in ten-millionths of a second and the offset
// in minutes east of UTC. Bad fields are reported as a failure, and a default value is returned so
// that an empty optional is not read.
DateTime at(int year, int month, int day, int hour, int minute, int second, int64_t fraction, int offset) {
  std::optional<DateTime> when = DateTime::fromLocalFields(year, month, day, hour, minute, second, fraction, offset);
  EXPECT_TRUE(when.has_value());
  return when.value_or(DateTime());
}

struct RoundTripCase {
  const char* name;
  DateTime when;
  const char* text;
};

TEST(DateTimeRoundTripTest, FormatsLocalDigitsWithTheOffsetAndParsesBack) {
  // The sign belongs to the whole offset: -570 minutes is 9 hours 30 west and is written -09:30,
  // and 345 minutes is written +05:45.
  const RoundTripCase cases[] = {
      {"positive offset", at(2026, 12, 23, 2, 21, 36, 1234567, 60), "2026-12-23T02:21:36.1234567+01:00"},
      {"negative offset", at(2026, 12, 22, 21, 21, 36, 1234567, -300), "2026-12-22T21:21:36.1234567-05:00"},
      {"zero offset", at(2026, 12, 23, 1, 21, 36, 1234567, 0), "2026-12-23T01:21:36.1234567+00:00"},
      {"odd minutes", at(2024, 2, 29, 23, 59, 59, 9999999, 345), "2024-02-29T23:59:59.9999999+05:45"},
      {"half hour west", at(2000, 1, 1, 0, 0, 0, 0, -570), "2000-01-01T00:00:00.0000000-09:30"},
      {"first instant", DateTime::minValue(), "0001-01-01T00:00:00.0000000+00:00"},
      {"last instant", DateTime(DateTime::kMaxTicks, 0), "9999-12-31T23:59:59.9999999+00:00"},
      {"widest east", at(2026, 6, 1, 12, 0, 0, 0, 840), "2026-06-01T12:00:00.0000000+14:00"},
      {"widest west", at(2026, 6, 1, 12, 0, 0, 0, -720), "2026-06-01T12:00:00.0000000-12:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.when.formatRoundTrip(), c.text) << c.name;
    const std::optional<DateTime> back = DateTime::parseRoundTrip(c.text);
    ASSERT_TRUE(back.has_value()) << c.name;
    // Equality of two DateTime values looks only at the instant, as the next test shows, so the
    // ticks and the offset are compared one by one.
    EXPECT_EQ(back->utcTicks(), c.when.utcTicks()) << c.name;
    EXPECT_EQ(back->offsetMinutes(), c.when.offsetMinutes()) << c.name;
  }
}

TEST(DateTimeRoundTripTest, OffsetsNameTheSameInstant) {
  // Both are 01:21:36 UTC on 23 December: 02:21:36 less one hour, and 20:21:36 on the day before
  // plus five hours.
  const DateTime east = at(2026, 12, 23, 2, 21, 36, 0, 60);
  const DateTime west = at(2026, 12, 22, 20, 21, 36, 0, -300);
  EXPECT_EQ(east, west);
  EXPECT_EQ((east - west).ticks(), 0);
}

TEST(DateTimeRoundTripTest, ZuluReadsAsZeroOffset) {
  const std::optional<DateTime> zulu = DateTime::parseRoundTrip("2026-12-23T02:21:36.1234567Z");
  ASSERT_TRUE(zulu.has_value());
  EXPECT_EQ(zulu->offsetMinutes(), 0);
  EXPECT_EQ(zulu->formatRoundTrip(), "2026-12-23T02:21:36.1234567+00:00");
}

TEST(DateTimeRoundTripTest, RejectsAnythingTheWriterWouldNotWrite) {
  // Most rows break one rule and keep the rest valid. "+0100:" keeps the full length, so a check
  // of the length alone would let it pass. "-00:00" is refused because the writer puts "+00:00".
  // Two rows have valid digits but an instant out of range: midnight on the first day of year 1 at
  // +01:00 is 23:00 the day before in UTC. The text is a std::string because a C string would end
  // at the NUL.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no fraction", "2026-12-23T02:21:36+01:00"},
      {"six fraction digits", "2026-12-23T02:21:36.123456+01:00"},
      {"eight fraction digits", "2026-12-23T02:21:36.12345678+01:00"},
      {"no offset", "2026-12-23T02:21:36.1234567"},
      {"trailing space", "2026-12-23T02:21:36.1234567+01:00 "},
      {"leading space", " 2026-12-23T02:21:36.1234567+01:00"},
      {"space for T", "2026-12-23 02:21:36.1234567+01:00"},
      {"lower z", "2026-12-23T02:21:36.1234567z"},
      {"comma decimal", "2026-12-23T02:21:36,1234567+01:00"},
      {"letter in year", "2O26-12-23T02:21:36.1234567+01:00"},
      {"sign in month", "2026-+2-23T02:21:36.1234567+01:00"},
      {"month 13", "2026-13-23T02:21:36.1234567+01:00"},
      {"month 0", "2026-00-23T02:21:36.1234567+01:00"},
      {"day 0", "2026-12-00T02:21:36.1234567+01:00"},
      {"Feb 30", "2024-02-30T02:21:36.1234567+01:00"},
      {"Feb 29 in a common year", "2025-02-29T02:21:36.1234567+01:00"},
      {"Feb 29 in 1900", "1900-02-29T00:00:00.0000000+00:00"},
      {"Apr 31", "2026-04-31T02:21:36.1234567+01:00"},
      {"hour 24", "2026-12-23T24:00:00.0000000+01:00"},
      {"minute 60", "2026-12-23T02:60:36.1234567+01:00"},
      {"second 60", "2026-12-23T02:21:60.1234567+01:00"},
      {"offset beyond 14:00", "2026-12-23T02:21:36.1234567+14:01"},
      {"offset minutes 60", "2026-12-23T02:21:36.1234567+01:60"},
      {"offset without colon", "2026-12-23T02:21:36.1234567+0100:"},
      {"minus zero offset", "2026-12-23T02:21:36.1234567-00:00"},
      {"year 0", "0000-12-23T02:21:36.1234567+00:00"},
      {"before year 1 in UTC", "0001-01-01T00:00:00.0000000+01:00"},
      {"after year 9999 in UTC", "9999-12-31T23:59:59.9999999-00:01"},
      {"NUL inside", std::string("2026-12-23T02:21:36.1234567+01:00").replace(5, 1, 1, '\0')},
  };
  for (const auto& c : cases) EXPECT_FALSE(DateTime::parseRoundTrip(c.text).has_value()) << c.name;
}

TEST(DateTimeRoundTripTest, LeapDaysFollowTheGregorianRules) {
  // 1600 and 2000 are divisible by 400 and so keep their leap day, while 1900, refused in the
  // table above, is divisible by 100 only.
  for (const char* text : {"2000-02-29T00:00:00.0000000+00:00", "2024-02-29T00:00:00.0000000+00:00",
                           "1600-02-29T00:00:00.0000000+00:00"})
    EXPECT_TRUE(DateTime::parseRoundTrip(text).has_value()) << text;
  const DateTime dayBefore = at(2024, 2, 28, 12, 0, 0, 0, 0);
  EXPECT_EQ((dayBefore + TimeSpan::fromDays(1)).formatRoundTrip(), "2024-02-29T12:00:00.0000000+00:00");
  EXPECT_EQ((dayBefore + TimeSpan::fromDays(2)).formatRoundTrip(), "2024-03-01T12:00:00.0000000+00:00");
}

TEST(DateTimeRoundTripTest, UnixSecondsMatchTheEpoch) {
  EXPECT_EQ(DateTime::fromUnixSeconds(0, 0).formatRoundTrip(), "1970-01-01T00:00:00.0000000+00:00");
  // The seconds count the UTC instant, 02:21:36, and the offset of 60 only moves the written
  // digits to 03:21:36.
  EXPECT_EQ(DateTime::fromUnixSeconds(1'798'078'896, 60).formatRoundTrip(), "2026-12-24T03:21:36.0000000+01:00");
  EXPECT_EQ(DateTime::fromUnixSeconds(-1, 0).formatRoundTrip(), "1969-12-31T23:59:59.0000000+00:00");
  // Half a second before the epoch is -0.5 seconds and must round down to -1. Division that
  // truncates toward zero would give 0.
  EXPECT_EQ(at(1969, 12, 31, 23, 59, 59, 5'000'000, 0).unixSeconds(), -1);
}

TEST(DateTimeRoundTripTest, ArithmeticSaturatesAtTheRange) {
  // Results past either end stop at that end and do not wrap round, even for a span larger than
  // the whole range.
  EXPECT_EQ((DateTime::minValue() - TimeSpan::fromDays(1)).utcTicks(), DateTime::kMinTicks);
  EXPECT_EQ((DateTime(DateTime::kMaxTicks, 0) + TimeSpan::fromDays(1)).utcTicks(), DateTime::kMaxTicks);
  EXPECT_EQ((DateTime::minValue() + TimeSpan(INT64_MAX)).utcTicks(), DateTime::kMaxTicks);
  // Raw ticks beyond the range read as its ends.
  EXPECT_EQ(DateTime(INT64_MIN, 0).unixSeconds(), DateTime::minValue().unixSeconds());
  // The offset of 900 minutes is cut to 840, written +14:00. The local digits stop at the last
  // moment of year 9999 too, since adding 14 hours would need a five-digit year.
  EXPECT_EQ(DateTime(INT64_MAX, 900).formatRoundTrip(), "9999-12-31T23:59:59.9999999+14:00");
}

TEST(DateTimeRoundTripTest, EveryAcceptedMutationWritesBackTheSameText) {
  const std::string valid = "2026-12-23T02:21:36.1234567+01:00";
  const std::string alphabet = "0123456789+-:.TZ 9";
  // The fixed seed gives the same 20000 texts on each run, so a failure can be repeated.
  std::mt19937 random(20261223);
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text = valid;
    const int edits = 1 + static_cast<int>(random() % 3);
    // Characters are replaced and not inserted or removed, so the length stays at 33. The shorter
    // form ending in Z, which is written back as "+00:00", therefore cannot arise and break the
    // comparison below.
    for (int e = 0; e < edits; ++e) text[random() % text.size()] = alphabet[random() % alphabet.size()];
    const std::optional<DateTime> parsed = DateTime::parseRoundTrip(text);
    if (!parsed) continue;
    ++accepted;
    EXPECT_EQ(parsed->formatRoundTrip(), text) << text;
  }
  // Without this a parser that refused everything would pass, because refused texts are skipped.
  EXPECT_GT(accepted, 0);
}

// Restores the global C and C++ locales whatever a test sets.
class ForeignLocaleTest : public ::testing::Test {
 protected:
  // Takes the first listed locale that both libraries accept: setlocale returns null for one that
  // is not installed, and the std::locale constructor throws. If none can be used the test is
  // skipped, since passing under the default locale would prove nothing.
  void SetUp() override {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8"}) {
      if (std::setlocale(LC_ALL, name)) {
        try {
          std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
          continue;
        }
        changed_ = true;
        return;
      }
    }
    GTEST_SKIP() << "no non-English locale is installed";
  }
  void TearDown() override {
    if (!changed_) return;
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
  }
  bool changed_ = false;
};

TEST_F(ForeignLocaleTest, RoundTripIsTheSameInAnyLocale) {
  const DateTime when = at(2026, 12, 23, 2, 21, 36, 1234567, -330);
  EXPECT_EQ(when.formatRoundTrip(), "2026-12-23T02:21:36.1234567-05:30");
  const std::optional<DateTime> back = DateTime::parseRoundTrip("2026-12-23T02:21:36.1234567-05:30");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->utcTicks(), when.utcTicks());
  EXPECT_EQ(back->offsetMinutes(), -330);
  // German and French write decimals with a comma, so a parser that followed the locale could
  // accept this text. The check on the written text above covers the other direction.
  EXPECT_FALSE(DateTime::parseRoundTrip("2026-12-23T02:21:36,1234567-05:30").has_value());
}

}  // namespace
}  // namespace ww
