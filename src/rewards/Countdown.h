#pragma once
// The reward countdowns' text: the hours component (0 to 23), minutes and seconds of a span, two
// digits each: "07:05:09".
#include <string>

#include "platform/TimeSpan.h"

namespace ww {

std::string formatCountdown(TimeSpan left);

}  // namespace ww
