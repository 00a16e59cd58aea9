/*
 * Turns an animation's play time into a draw scale.
 */
#include "platform/Animator.h"

#include <cmath>

#include "platform/World.h"

namespace ww {

namespace {
constexpr double kPopSeconds = 0.3;
constexpr double kPopOvershoot = 0.25;
constexpr double kScaleInSeconds = 0.25;
constexpr double kScaleInFrom = 0.8;
// Ease-out with a slight overshoot (the "back" easing's usual constant).
constexpr double kBack = 1.70158;

// Half a sine wave: 1 at both ends, 1.25 at t = 0.5.
double popAt(double t) { return 1.0 + kPopOvershoot * std::sin(t * 3.14159265358979); }

// u runs from -1 to 0, taking eased from 0 to 1 and the scale from 0.8 to 1, passing slightly
// above 1 before the end.
double scaleInAt(double t) {
  const double u = t - 1;
  const double eased = 1 + (kBack + 1) * u * u * u + kBack * u * u;
  return kScaleInFrom + (1 - kScaleInFrom) * eased;
}
}  // namespace

float Animator::popScale() const {
  const double seconds = curve == Curve::Pop ? kPopSeconds : kScaleInSeconds;
  // Negative time is a replayAfter hold, drawn at full size even for ScaleIn.
  if (!isLive() || world().reducedMotion() || playTime_ < 0 || playTime_ >= seconds) return 1.0f;
  const double t = playTime_ / seconds;
  return static_cast<float>(curve == Curve::Pop ? popAt(t) : scaleInAt(t));
}

}  // namespace ww
