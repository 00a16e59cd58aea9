/*
 * Measures, once on the first frame, the horizontal world span of the active boxes that have an
 * image, then shifts the panel by the middle of that span.
 */
#include "scenes/effects/CentreOnShownBoxes.h"

#include <algorithm>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Image.h"

namespace ww {

void CentreOnShownBoxes::onFirstFrame() {
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  // Answer boxes are the panel's grandchildren's children: panel / half / row / box.
  for (const auto& half : object().children())
    for (const auto& row : half->children())
      for (const auto& box : row->children()) {
        if (!box->activeInHierarchy() || !box->get<Image>()) continue;
        const float halfWidth = box->worldSize().x / 2;
        left = std::min(left, box->position().x - halfWidth);
        right = std::max(right, box->position().x + halfWidth);
      }
  // With no box counted, the limits keep their reversed starting values and the panel stays put.
  if (left > right) return;
  Vec3 at = object().localPosition();
  // A span from -300 to 200 has its middle at -50, so the panel moves 50 right.
  at.x -= (left + right) / 2;
  object().setLocalPosition(at);
}

}  // namespace ww
