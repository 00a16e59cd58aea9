/*
 * Measures both texts anew on each call of place() and moves the two label boxes so that the texts
 * meet around one space; nothing moves unless both objects have a Label.
 */
#include "scenes/effects/CentredPair.h"

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/TextMetrics.h"

namespace ww {

void CentredPair::place() {
  GameObject* left = first.get();
  GameObject* right = second.get();
  const Label* leftText = left ? left->get<Label>() : nullptr;
  const Label* rightText = right ? right->get<Label>() : nullptr;
  if (!leftText || !rightText) return;
  const float leftWidth = TextMetrics::width(*leftText);
  const float rightWidth = TextMetrics::width(*rightText);
  const float space = TextMetrics::width(world(), " ", leftText->fontSize, leftText->bold);
  // Where the first label's text ends: the pair's left edge plus the first text.
  const float meet = centreX - (leftWidth + space + rightWidth) / 2 + leftWidth;
  Vec3 at = left->localPosition();
  // With centreX 0 and widths 200, 20 and 60, meet is -140 + 200 = 60: the first box ends at 60,
  // the second starts at 80.
  at.x = meet - left->size().x / 2;
  left->setLocalPosition(at);
  at = right->localPosition();
  at.x = meet + space + right->size().x / 2;
  right->setLocalPosition(at);
}

}  // namespace ww
