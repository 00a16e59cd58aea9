/*
 * Finds the hint cover lying at the glow's own position and sizes the glow to that cover's parent
 * box. This happens on enabling and again on each frame, so the glow follows a change of box,
 * while shownFor_ drives the pulse of the outline.
 */
#include "scenes/effects/GlowFit.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/World.h"
#include "play/LevelHandler.h"

namespace ww {

namespace {
bool near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; }

// Covers are matched by place, within half a unit on each axis; the first match wins.
const GameObject* coverAt(const std::vector<Handle<GameObject>>& covers, Vec3 at) {
  for (const auto& cover : covers)
    if (const GameObject* c = cover.get(); c && near(c->position(), at)) return c;
  return nullptr;
}
}  // namespace

void GlowFit::onEnable() {
  shownFor_ = 0;
  fit();
}

void GlowFit::fit() {
  const LevelHandler* handler = level.get();
  if (!handler) return;
  const Vec3 at = object().position();
  const GameObject* cover = coverAt(handler->sixhint, at);
  if (!cover) cover = coverAt(handler->hintboxes, at);
  const GameObject* box = cover ? cover->parent() : nullptr;
  if (!box) return;
  // Sizes in the glow's own units: it sits on the canvas at scale 1.
  const Vec2 drawn = box->worldSize();
  object().setSize({drawn.x + 2 * kMargin, drawn.y + 2 * kMargin});
  // The radius is scaled as the box is drawn, then widened by the margin so the ring's corners run
  // parallel to the box's.
  if (Image* image = object().get<Image>(); image && box->get<Image>())
    image->cornerRadius = box->get<Image>()->cornerRadius * std::abs(box->worldScale().x) + kMargin;
}

void GlowFit::onFrame() {
  shownFor_ += frameTime();
  fit();
  if (Image* image = object().get<Image>()) {
    // Opacity starts at 1, falls to 0.55 after kBreathSeconds and is back at 1 after twice that.
    const double breath =
        world().reducedMotion() ? 1.0 : 0.5 + 0.5 * std::cos(shownFor_ / kBreathSeconds * std::numbers::pi);
    image->outlineColor.a = static_cast<float>(0.55 + 0.45 * breath);
  }
}

}  // namespace ww
