#include "play/FloatingAmount.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/World.h"

namespace ww {

void FloatingAmount::onCreate() { rest_ = object().localPosition(); }

void FloatingAmount::onEnable() {
  shownFor_ = 0;
  object().setLocalPosition(rest_);
}

void FloatingAmount::onFrame() {
  shownFor_ += frameTime();
  // With motion turned down the amount stays where it appeared, as it is, until it goes.
  const float progress = world().reducedMotion() ? 0.0f : static_cast<float>(std::min(shownFor_ / kSeconds, 1.0));
  object().setLocalPosition(rest_ + Vec3{0, kRise * progress, 0});
  for (Label* label : object().getInChildren<Label>()) label->color.a = 1.0f - progress * progress;
  if (shownFor_ >= kSeconds) {
    object().setLocalPosition(rest_);
    for (Label* label : object().getInChildren<Label>()) label->color.a = 1.0f;
    object().setActive(false);
  }
}

}  // namespace ww
