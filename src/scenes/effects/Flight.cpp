/*
 * Moves and scales its object from the time in elapsed_, then runs the callback and destroys the
 * object once delay and flight have both passed.
 */
#include "scenes/effects/Flight.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace ww {

namespace {
double easeOut(double t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

Vec3 Flight::positionAt(double elapsed) const {
  const double t = seconds > 0 ? std::clamp((elapsed - delay) / seconds, 0.0, 1.0) : 1.0;
  const float e = static_cast<float>(easeOut(t));
  // The bow is zero at both ends and equals arc at t = 0.5, where 4 * 0.5 * 0.5 = 1.
  const float bow = arc * static_cast<float>(4 * t * (1 - t));
  return {from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e + bow, from.z};
}

void Flight::place() {
  object().setPosition(positionAt(elapsed_));
  const double t = seconds > 0 ? std::clamp((elapsed_ - delay) / seconds, 0.0, 1.0) : 1.0;
  const float s = startScale + (endScale - startScale) * static_cast<float>(easeOut(t));
  object().setLocalScale({s, s, 1});
}

void Flight::onFirstFrame() { place(); }

void Flight::onFrame() {
  if (landed_) return;
  // With reduced motion one step covers the whole flight, so it lands on its first onFrame.
  elapsed_ += world().reducedMotion() ? delay + seconds : frameTime();
  place();
  if (elapsed_ < delay + seconds) return;
  landed_ = true;
  if (arrived) arrived();
  world().destroy(object());
}

}  // namespace ww
