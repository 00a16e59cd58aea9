#include "platform/Animator.h"

#include <cmath>

namespace ww {

namespace {
constexpr double kPopSeconds = 0.3;
constexpr double kPopOvershoot = 0.25;
}  // namespace

float Animator::popScale() const {
  if (!isLive() || playTime_ >= kPopSeconds) return 1.0f;
  const double t = playTime_ / kPopSeconds;
  return static_cast<float>(1.0 + kPopOvershoot * std::sin(t * 3.14159265358979));
}

}  // namespace ww
