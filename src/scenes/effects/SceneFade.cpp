/*
 * The first frame stores the image's two alphas, and each frame then scales both by a falling
 * opacity until the object is switched off.
 */
#include "scenes/effects/SceneFade.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Image.h"

namespace ww {

void SceneFade::onFirstFrame() {
  if (const Image* image = object().get<Image>()) {
    topAlpha_ = image->color.a;
    bottomAlpha_ = image->gradientBottom.a;
  }
}

void SceneFade::setVeil(float opacity) {
  if (Image* image = object().get<Image>()) {
    image->color.a = topAlpha_ * opacity;
    image->gradientBottom.a = bottomAlpha_ * opacity;
  }
}

void SceneFade::onFrame() {
  elapsed_ += frameTime();
  const double t = std::clamp(elapsed_ / kSeconds, 0.0, 1.0);
  // Squaring clears the veil quickly at first: at half time the opacity is 0.5 * 0.5 = 0.25.
  setVeil(static_cast<float>((1 - t) * (1 - t)));
  if (t >= 1) object().setActive(false);
}

}  // namespace ww
