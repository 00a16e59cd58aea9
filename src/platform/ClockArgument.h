#pragma once
// Reads the time given to --clock.
//
//   parseClockArgument("2026-12-23T02:21:36.1234567+01:00");  // an exact instant and offset
//   parseClockArgument("2026-12-23T02:21:36");                // local time in the machine's zone
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace ww {

// nullopt for anything else, including a local time that does not fit the representable range.
std::optional<DateTime> parseClockArgument(const std::string& text);

}  // namespace ww
