/*
 * Prints only the hours component, so 25 hours come out as 01:00:00.
 */
#include "rewards/Countdown.h"

#include <cstdio>

namespace ww {

std::string formatCountdown(TimeSpan left) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.hours(), left.minutes(), left.seconds());
  return text;
}

}  // namespace ww
