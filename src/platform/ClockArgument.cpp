#include "platform/ClockArgument.h"

#include "platform/Clock.h"

namespace ww {

namespace {
constexpr size_t kLocalLength = 19;  // "2026-12-23T02:21:36"

// The zone's offset for a local wall time: guess with the offset at the same digits read as UTC,
// then take the offset at the instant that guess gives, which settles across a DST change.
std::optional<DateTime> fromLocalWallTime(const DateTime::LocalFields& f) {
  const std::optional<DateTime> asUtc =
      DateTime::fromLocalFields(f.year, f.month, f.day, f.hour, f.minute, f.second, 0, 0);
  if (!asUtc) return std::nullopt;
  int offset = localOffsetMinutesAt(asUtc->unixSeconds());
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int64_t guessSeconds = asUtc->unixSeconds() - int64_t{offset} * 60;
    const int next = localOffsetMinutesAt(guessSeconds);
    if (next == offset) break;
    offset = next;
  }
  return DateTime::fromLocalFields(f.year, f.month, f.day, f.hour, f.minute, f.second, 0, offset);
}
}  // namespace

std::optional<DateTime> parseClockArgument(const std::string& text) {
  if (text.size() == kLocalLength) {
    const std::optional<DateTime::LocalFields> fields = DateTime::parseLocalFields(text, false);
    if (!fields) return std::nullopt;
    return fromLocalWallTime(*fields);
  }
  return DateTime::parseRoundTrip(text);
}

}  // namespace ww
