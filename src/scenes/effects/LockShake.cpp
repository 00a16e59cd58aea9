/*
 * Turns a press on a disabled button into a short, fading sideways swing of its lock. One lock
 * shakes at a time: lock_ holds it, rest_ its place before the shake and t_ the time since the
 * press.
 */
#include "scenes/effects/LockShake.h"

#include <cmath>
#include <numbers>

#include "platform/Button.h"
#include "platform/DrawOrder.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "state/GameNames.h"

namespace ww {

float LockShake::offsetAt(double t) {
  if (t <= 0 || t >= kSeconds) return 0;
  // At t = 0.1 the fade is 0.75 and the sine about 0.95, giving an offset of about 10 units.
  const double fade = 1 - t / kSeconds;
  return static_cast<float>(kAmplitude * fade * std::sin(2 * std::numbers::pi * kShakesPerSecond * t));
}

void LockShake::onFrame() {
  if (world().pointer().pressed) {
    const GameObject* target = DrawOrder(world().roots(), world().viewport()).topmostUiTarget(world().pointer().position);
    const Button* button = target ? target->get<Button>() : nullptr;
    GameObject* lock = button && !button->enabled() ? target->findChild(names::kLock) : nullptr;
    if (lock && lock->activeInHierarchy()) start(*lock);
  }
  GameObject* lock = lock_.get();
  if (!lock) return;
  // Menus keep no game time of their own to hold: the shake runs on the frame's own time.
  t_ += world().unscaledFrameTime();
  if (t_ >= kSeconds || !lock->activeInHierarchy()) {
    stop();
    return;
  }
  lock->setLocalPosition(rest_ + Vec3{world().reducedMotion() ? 0.0f : offsetAt(t_), 0, 0});
}

void LockShake::start(GameObject& lock) {
  // A second press on the shaking lock only restarts the time; reading rest_ again here would
  // record a shifted position as its rest.
  if (lock_.get() == &lock) {
    t_ = 0;
    return;
  }
  // Puts the previous lock back before rest_ is overwritten.
  stop();
  lock_ = &lock;
  rest_ = lock.localPosition();
  t_ = 0;
}

void LockShake::stop() {
  if (GameObject* lock = lock_.get()) lock->setLocalPosition(rest_);
  lock_ = nullptr;
  t_ = 0;
}

}  // namespace ww
