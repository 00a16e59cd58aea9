/*
 * Converts between UTC ticks, civil date fields and fixed-width text. Parsing checks the layout
 * first, then hands the numbers to fromLocalFields, which checks their ranges and subtracts the
 * offset. Formatting goes the other way: localTicks adds the offset and localFields splits the sum
 * into fields. Raw ticks and offsets are not checked by the constructor, so the reading methods
 * clamp them to the representable range.
 */
#include "platform/DateTime.h"

#include <algorithm>

namespace ww {

namespace {
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr int64_t kTicksPerMinute = TimeSpan::kTicksPerMinute;
constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
// 1970-01-01T00:00:00 in ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int kMaxOffsetMinutes = 14 * 60;
// "2026-12-23T02:21:36.1234567+01:00" and "2026-12-23T02:21:36.1234567Z"
constexpr size_t kLengthWithOffset = 33;
constexpr size_t kLengthWithZ = 28;

// Rounds toward negative infinity where plain division truncates toward zero: floorDiv(-1, 400) is
// -1, while -1 / 400 is 0.
constexpr int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool isLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be known to be 1 to 12, since it indexes the table.
int daysInMonth(int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 to a proleptic Gregorian date, counting in 400-year eras that start on
// 1 March so the leap day falls at the end of each shifted year.
int64_t daysFromCivil(int64_t year, int month, int day) {
  // January and February belong to the shifted year that began the previous March.
  year -= month <= 2;
  const int64_t era = floorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  const int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
  // The fraction gives the days before each shifted month: 0 for March, 155 / 5 = 31 for April,
  // 308 / 5 = 61 for May.
  const int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  constexpr int64_t kDaysFrom0000March1To0001January1 = 306;
  // For 0001-01-01 the shifted year is 0 and dayOfEra is 306, so the result is 0.
  return era * 146'097 + dayOfEra - kDaysFrom0000March1To0001January1;
}

struct CivilDate {
  int64_t year;
  int month;
  int day;
};

// The inverse of daysFromCivil, working in the same March-based years.
CivilDate civilFromDays(int64_t daysSince0001) {
  const int64_t days = daysSince0001 + 306;
  const int64_t era = floorDiv(days, 146'097);
  const int64_t dayOfEra = days - era * 146'097;
  // Takes out the leap days so that dividing by 365 gives the year. The last term matters on the
  // final day of an era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give
  // 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  // January and February return to the next calendar year, undoing the shift.
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// Fills from the right and pads with zeros, so 7 at width 2 becomes "07". The value must not be
// negative, and the width must not exceed the buffer's 20 characters.
void appendDigits(std::string& out, int64_t value, int width) {
  char buffer[20];
  for (int i = width - 1; i >= 0; --i) {
    buffer[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(buffer, static_cast<size_t>(width));
}

// Reads exactly `width` ASCII digits at `pos`; false on anything else.
bool readDigits(const std::string& text, size_t pos, int width, int64_t& value) {
  value = 0;
  for (int i = 0; i < width; ++i) {
    // There is no length check here; callers check the text's size before reading.
    const char c = text[pos + static_cast<size_t>(i)];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// Reads the six characters of "+hh:mm" at pos, and sets offsetMinutes only on success.
bool readOffset(const std::string& text, size_t pos, int& offsetMinutes) {
  const char sign = text[pos];
  if (sign != '+' && sign != '-') return false;
  int64_t hours = 0, minutes = 0;
  if (!readDigits(text, pos + 1, 2, hours) || text[pos + 3] != ':' || !readDigits(text, pos + 4, 2, minutes))
    return false;
  if (minutes > 59) return false;
  const int64_t total = hours * 60 + minutes;
  // "+14:00" is 840 minutes and passes; "+14:01" does not.
  if (total > kMaxOffsetMinutes) return false;
  // The writer puts a zero offset as "+00:00".
  if (sign == '-' && total == 0) return false;
  offsetMinutes = static_cast<int>(sign == '-' ? -total : total);
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::fromLocalFields(int year, int month, int day, int hour, int minute, int second,
                                                  int64_t subSecondTicks, int offsetMinutes) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  // Needs the month check above, because daysInMonth does not check its index.
  if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (subSecondTicks < 0 || subSecondTicks >= kTicksPerSecond) return std::nullopt;
  if (offsetMinutes < -kMaxOffsetMinutes || offsetMinutes > kMaxOffsetMinutes) return std::nullopt;
  const int64_t localTicks = daysFromCivil(year, month, day) * kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                             minute * kTicksPerMinute + second * kTicksPerSecond + subSecondTicks;
  // Local time is UTC plus the offset, so 02:21 at +60 minutes is 01:21 UTC.
  const int64_t utcTicks = localTicks - offsetMinutes * kTicksPerMinute;
  // Valid fields can still leave the range once shifted: 0001-01-01T00:00:00 at +60 minutes falls
  // an hour before the first tick.
  if (utcTicks < kMinTicks || utcTicks > kMaxTicks) return std::nullopt;
  return DateTime(utcTicks, offsetMinutes);
}

DateTime DateTime::fromUnixSeconds(int64_t seconds, int offsetMinutes) {
  constexpr int64_t kMinSeconds = (kMinTicks - kUnixEpochTicks) / kTicksPerSecond;
  constexpr int64_t kMaxSeconds = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
  // Clamping comes before the multiplication, which could overflow on extreme seconds.
  const int64_t clamped = std::clamp(seconds, kMinSeconds, kMaxSeconds);
  return DateTime(kUnixEpochTicks + clamped * kTicksPerSecond, offsetMinutes);
}

// Both read through a clamp so a DateTime built from raw out-of-range ticks cannot overflow.
int64_t DateTime::unixSeconds() const {
  // Flooring puts the tick just before 1970 in second -1, not in second 0.
  return floorDiv(std::clamp(utcTicks_, kMinTicks, kMaxTicks) - kUnixEpochTicks, kTicksPerSecond);
}

int64_t DateTime::localTicks() const {
  const int64_t offset = std::clamp(offsetMinutes_, -kMaxOffsetMinutes, kMaxOffsetMinutes) * kTicksPerMinute;
  // The sum is clamped again because the offset can carry an instant near either end out of range.
  return std::clamp(std::clamp(utcTicks_, kMinTicks, kMaxTicks) + offset, kMinTicks, kMaxTicks);
}

DateTime::LocalFields DateTime::localFields() const {
  const int64_t local = localTicks();
  // localTicks is never negative, so plain division and remainder split it correctly.
  const int64_t days = local / kTicksPerDay;
  const int64_t ticksOfDay = local % kTicksPerDay;
  const CivilDate date = civilFromDays(days);
  LocalFields fields;
  fields.year = static_cast<int>(date.year);
  fields.month = date.month;
  fields.day = date.day;
  fields.hour = static_cast<int>(ticksOfDay / TimeSpan::kTicksPerHour);
  fields.minute = static_cast<int>(ticksOfDay / kTicksPerMinute % 60);
  fields.second = static_cast<int>(ticksOfDay / kTicksPerSecond % 60);
  fields.subSecondTicks = ticksOfDay % kTicksPerSecond;
  return fields;
}

std::string DateTime::formatRoundTrip() const {
  const LocalFields f = localFields();
  // The same clamp as in localTicks, so the offset written is the one the digits were shifted by.
  const int offset = std::clamp(offsetMinutes_, -kMaxOffsetMinutes, kMaxOffsetMinutes);
  // The sign is written separately: -90 becomes "-01:30", and appendDigits never sees a negative
  // number.
  const int absOffset = offset < 0 ? -offset : offset;
  std::string out;
  out.reserve(kLengthWithOffset);
  appendDigits(out, f.year, 4);
  out += '-';
  appendDigits(out, f.month, 2);
  out += '-';
  appendDigits(out, f.day, 2);
  out += 'T';
  appendDigits(out, f.hour, 2);
  out += ':';
  appendDigits(out, f.minute, 2);
  out += ':';
  appendDigits(out, f.second, 2);
  out += '.';
  appendDigits(out, f.subSecondTicks, 7);
  out += offset < 0 ? '-' : '+';
  appendDigits(out, absOffset / 60, 2);
  out += ':';
  appendDigits(out, absOffset % 60, 2);
  return out;
}

std::optional<DateTime> DateTime::parseRoundTrip(const std::string& text) {
  // The length decides the form, and guarantees that the zone text starting at index 27 is all
  // there.
  if (text.size() != kLengthWithOffset && text.size() != kLengthWithZ) return std::nullopt;
  const std::optional<LocalFields> f = parseLocalFields(text, true);
  if (!f) return std::nullopt;
  int offsetMinutes = 0;
  if (text.size() == kLengthWithZ) {
    if (text[27] != 'Z') return std::nullopt;
  } else if (!readOffset(text, 27, offsetMinutes)) {
    return std::nullopt;
  }
  // The second pass through fromLocalFields applies the real offset, and can still fail at the
  // ends of the range.
  return fromLocalFields(f->year, f->month, f->day, f->hour, f->minute, f->second, f->subSecondTicks, offsetMinutes);
}

std::optional<DateTime::LocalFields> DateTime::parseLocalFields(const std::string& text, bool withFraction) {
  // With this many characters present, the fixed positions read below all exist.
  const size_t needed = withFraction ? 27 : 19;
  if (text.size() < needed) return std::nullopt;
  int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
  if (!readDigits(text, 0, 4, year) || text[4] != '-' || !readDigits(text, 5, 2, month) || text[7] != '-' ||
      !readDigits(text, 8, 2, day) || text[10] != 'T' || !readDigits(text, 11, 2, hour) || text[13] != ':' ||
      !readDigits(text, 14, 2, minute) || text[16] != ':' || !readDigits(text, 17, 2, second))
    return std::nullopt;
  if (withFraction && (text[19] != '.' || !readDigits(text, 20, 7, fraction))) return std::nullopt;
  // Validated as a zero-offset time, which every valid civil date and time is.
  const std::optional<DateTime> valid =
      fromLocalFields(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), static_cast<int>(hour),
                      static_cast<int>(minute), static_cast<int>(second), fraction, 0);
  if (!valid) return std::nullopt;
  return valid->localFields();
}

DateTime DateTime::operator+(TimeSpan span) const {
  int64_t sum = 0;
  // A sum overflows only when both operands have the same sign, so the span's sign tells which end
  // was passed.
  if (__builtin_add_overflow(utcTicks_, span.ticks(), &sum)) sum = span.ticks() > 0 ? kMaxTicks : kMinTicks;
  // The offset is carried over unchanged, even if the zone's offset differs at the new instant.
  return DateTime(std::clamp(sum, kMinTicks, kMaxTicks), offsetMinutes_);
}

}  // namespace ww
