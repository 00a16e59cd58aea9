/*
 * Eases closed_ towards 0 or gap depending on whether the row is active, and lays the card out
 * again from the heights recorded in onCreate.
 */
#include "scenes/effects/ClosingGap.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace ww {

void ClosingGap::onCreate() {
  cardHeight_ = object().size().y;
  if (const GameObject* r = row.get()) rowY_ = r->localPosition().y;
  for (const auto& child : object().children())
    if (child.get() != row.get()) rests_.push_back({child.get(), child->localPosition().y});
}

void ClosingGap::place() {
  Vec2 size = object().size();
  size.y = cardHeight_ - closed_;
  object().setSize(size);
  // The card shrinks about its centre: rows above the gap come down half of it, rows below go up half.
  for (const Rest& rest : rests_)
    if (GameObject* child = rest.child.get()) {
      Vec3 at = child->localPosition();
      // Offsets start from the recorded rest, not the current place, so repeated frames add no
      // drift. With closed_ at 60, rows above sit 30 lower and rows below 30 higher.
      at.y = rest.y + (rest.y > rowY_ ? -closed_ / 2 : closed_ / 2);
      child->setLocalPosition(at);
    }
}

void ClosingGap::onFrame() {
  const GameObject* r = row.get();
  const float target = r && r->activeSelf() ? 0 : gap;
  // The min and max below land exactly on the target, so this equality ends the work.
  if (closed_ == target) return;
  const float step = world().reducedMotion() ? gap : static_cast<float>(gap * frameTime() / kSeconds);
  closed_ = closed_ < target ? std::min(target, closed_ + step) : std::max(target, closed_ - step);
  place();
}

}  // namespace ww
