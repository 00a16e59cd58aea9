#pragma once
// A point in time with the UTC offset of the place it was read in.
//
//   DateTime now = clock.now();
//   std::string s = now.formatRoundTrip();          // 2026-12-23T02:21:36.1234567+01:00
//   std::optional<DateTime> back = DateTime::parseRoundTrip(s);
//
// Differences are taken between instants (UTC), so an offset change never fakes elapsed time.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/TimeSpan.h"

namespace ww {

class DateTime {
 public:
  // Ticks of 100 ns since 0001-01-01T00:00:00 UTC.
  static constexpr int64_t kMinTicks = 0;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

  constexpr DateTime() = default;
  constexpr DateTime(int64_t utcTicks, int offsetMinutes) : utcTicks_(utcTicks), offsetMinutes_(offsetMinutes) {}

  static DateTime minValue() { return DateTime(kMinTicks, 0); }
  // Civil local time fields plus the offset of that local time from UTC.
  static std::optional<DateTime> fromLocalFields(int year, int month, int day, int hour, int minute, int second,
                                                 int64_t subSecondTicks, int offsetMinutes);
  static DateTime fromUnixSeconds(int64_t seconds, int offsetMinutes);

  int64_t utcTicks() const { return utcTicks_; }
  int offsetMinutes() const { return offsetMinutes_; }
  int64_t unixSeconds() const;

  // The civil fields of the local time (UTC shifted by the offset).
  struct LocalFields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t subSecondTicks = 0;
  };
  int64_t localTicks() const;
  LocalFields localFields() const;

  // The "O" round-trip format: yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm, in local time, in every locale.
  std::string formatRoundTrip() const;
  // Accepts exactly what formatRoundTrip writes, and "Z" for a zero offset; nullopt otherwise.
  static std::optional<DateTime> parseRoundTrip(const std::string& text);
  // Reads the leading "yyyy-MM-ddTHH:mm:ss" (and ".fffffff" when withFraction) of text as a valid
  // civil date and time; what follows is the caller's business.
  static std::optional<LocalFields> parseLocalFields(const std::string& text, bool withFraction);

  // Saturating at the representable range.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + (-span); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(utcTicks_ - other.utcTicks_); }
  bool operator==(const DateTime& other) const { return utcTicks_ == other.utcTicks_; }
  auto operator<=>(const DateTime& other) const { return utcTicks_ <=> other.utcTicks_; }

 private:
  int64_t utcTicks_ = 0;
  int offsetMinutes_ = 0;
};

}  // namespace ww
