// The "O" date parser and the --clock argument, on any text: nothing crashes, and whatever the
// round-trip parser accepts is written back exactly as it was read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ClockArgument.h"
#include "platform/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<ww::DateTime> parsed = ww::DateTime::parseRoundTrip(text)) {
    const std::string written = parsed->formatRoundTrip();
    const std::string expected = text.ends_with('Z') ? text.substr(0, text.size() - 1) + "+00:00" : text;
    if (written != expected) std::abort();
    const std::optional<ww::DateTime> again = ww::DateTime::parseRoundTrip(written);
    if (!again || *again != *parsed || again->offsetMinutes() != parsed->offsetMinutes()) std::abort();
  }
  if (const std::optional<ww::DateTime> clock = ww::parseClockArgument(text)) {
    if (clock->utcTicks() < ww::DateTime::kMinTicks || clock->utcTicks() > ww::DateTime::kMaxTicks) std::abort();
    (void)clock->formatRoundTrip();
  }
  (void)ww::DateTime::parseLocalFields(text, true);
  (void)ww::DateTime::parseLocalFields(text, false);
  return 0;
}
